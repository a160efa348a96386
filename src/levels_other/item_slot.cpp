/*
 * Receives a dropped item and lets the level script that matches type decide whether it fits.
 * OnDrop gathers the slot number, the item's number and the drop position, then calls one of four
 * judges. The shadow and half judges compare numbers, while the set and sort judges go by object
 * names. An accepted drop changes the slot or moves the item and then notifies the level; a
 * rejected one ends in FailedAni, though the sort judge ignores some drops silently.
 */
#include "levels_other/item_slot.h"

#include "levels_other/bonus_level_manager1.h"
#include "levels_other/bonus_level_manager2.h"
#include "levels_other/drag_drop.h"
#include "levels_other/image_crossfade.h"
#include "levels_other/half_level_manager.h"
#include "levels_other/shadow_level_manager.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/services/haptics.h"
#include "platform/tween/shortcuts.h"

namespace smile {

namespace {

constexpr float kCrossSize = 150;

// "Slot3" gives 3 and an empty name -1; only the last character counts, so a name ending in "10"
// gives 0.
int LastDigit(const std::string& name) { return name.empty() ? -1 : name.back() - '0'; }

}  // namespace

int ItemSlot::SlotNumber() const { return LastDigit(gameObject()->name); }

void ItemSlot::OnDrop(PointerEventData& eventData) {
    GameObject* dragged = eventData.pointerDrag;
    if (!dragged) return;
    const auto* drag = dragged->GetComponent<DragDrop>();
    // Dropped where the copy under the finger was; the item itself waits at home.
    const Vector3 at = drag && drag->clone ? drag->clone->transform()->position() : dragged->transform()->position();
    // The number comes from the item's holder, not from the item; without a holder it is -1.
    const int y = dragged->parent() ? LastDigit(dragged->parent()->name) : -1;
    Haptics::LightTap();
    switch (type) {
        case '4': JudgeShadow(SlotNumber(), y, at); break;
        case '5': JudgeHalf(SlotNumber(), y, at); break;
        case '3': JudgeSet(*dragged, at); break;
        default: JudgeSort(*dragged, at); break;
    }
}

void ItemSlot::JudgeShadow(int x, int y, Vector3 at) {
    // A missing level script counts as a wrong drop.
    if (!shadowScript || !shadowScript->Check(x, y)) return FailedAni(at);
    gameObject()->GetComponent<Image>()->color = Color::white();  // the shadow becomes the emoji
    shadowScript->Found(y);
}

void ItemSlot::JudgeHalf(int x, int y, Vector3 at) {
    if (!halfScript || !halfScript->Check(x, y)) return FailedAni(at);
    // The picture is looked up by slot number, while Found is told the item's number.
    gameObject()->GetComponent<Image>()->sprite = halfScript->Replacement(x);
    halfScript->Found(y);
}

// Bonus level 2: the candidate that completes the set is copied into the slot.
void ItemSlot::JudgeSet(GameObject& dragged, Vector3 at) {
    if (!bonusScript2 || !bonusScript2->CheckName(dragged.name)) return FailedAni(at);
    GameObject* copy = GameObject::Instantiate(dragged, gameObject());
    if (auto* drag = copy->GetComponent<DragDrop>()) GameObject::Destroy(drag);  // it stays where it is put
    if (auto* group = copy->GetComponent<CanvasGroup>()) {
        group->SetAlpha(1);
        // The copy must not catch pointer events meant for what lies beneath it.
        group->blocksRaycasts = false;
    }
    copy->transform()->SetLocalScale(Vector3::one());
    copy->transform()->SetPosition(bonusScript2->bonusField->GetChild(BonusLevelManager2::kTutorTarget)->transform()->position());
    bonusScript2->UpdateItemSlot();
}

// Bonus level 1: an emoji from the item slot goes into the zone of its group.
void ItemSlot::JudgeSort(GameObject& dragged, Vector3 at) {
    GameObject* zone = gameObject();
    const GameObject* parent = dragged.parent();
    const GameObject* grandparent = parent ? parent->parent() : nullptr;
    if (!bonusScript) return;
    // A zone holds as many emojis as its group has; zones not named "P2" use the first group's
    // size.
    const std::size_t group = zone->name == "P2" ? bonusScript->emojies2.size() : bonusScript->emojies1.size();
    if (BonusLevelManager1::Held(*zone) >= static_cast<int>(group)) return;
    // An emoji already in this zone, or not coming straight from "ItemSlot", is left alone without
    // a cross.
    if ((grandparent && grandparent->name == zone->name) || !parent || parent->name != "ItemSlot") return;
    const char first = dragged.name.empty() ? ' ' : dragged.name[0];
    // The first letter of the name tells the group: "f" belongs in P1 and "s" in P2, so "s1"
    // dropped on P1 shows the cross.
    if ((zone->name == "P1" && first != 'f') || (zone->name == "P2" && first != 's')) return FailedAni(at);
    // Here the item itself moves into the zone, unlike in JudgeSet, which leaves the original and
    // places a copy.
    dragged.SetParent(zone);
    if (auto* drag = dragged.GetComponent<DragDrop>()) drag->stoped = true;
    bonusScript->UpdateItemSlot();
}

void ItemSlot::FailedAni(Vector3 p) {
    GameObject* cross = GameObject::Create("failed", gameObject()->parent());
    cross->AddComponent<RectTransform>()->sizeDelta = {kCrossSize, kCrossSize};
    auto* image = cross->AddComponent<Image>();
    image->sprite = failedSprite;
    image->color = kFailedColor;
    image->preserveAspect = true;
    // The cross lies over the drop point, so it must let the next drop through.
    image->raycastTarget = false;
    cross->transform()->SetPosition(p);
    cross->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
    ObjectRef<GameObject> ref(cross);
    ObjectRef<Image> img(image);
    // The cross grows from 0.7 to 0.9 in 0.4 s, then fades in 0.1 s, and the fade destroys it.
    // Both references are checked because the cross may vanish earlier along with its parent.
    cross->transform()->DOScale(0.9f, 0.4f).OnComplete([ref, img] {
        if (img) ImageCrossfade::FadeOutImage(*img, 0.1f, ref, 0);
    });
}

}  // namespace smile
