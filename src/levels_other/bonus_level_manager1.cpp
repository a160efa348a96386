/*
 * Runs a sorting round: emojis of two groups are dealt one at a time into a slot, to be dragged
 * into the zone of their group. Init puts one sample in each zone, shuffles the remaining names
 * and deals the first; each UpdateItemSlot call deals the next. Update waits until both zones hold
 * as many emojis as their groups have, then Check judges them by the first letter of their names.
 * Clear empties the board and hides the field, so it has to come before the field is shown.
 */
#include "levels_other/bonus_level_manager1.h"

#include "game_flow/main_manager.h"
#include "levels_line/canvas_finger_go.h"
#include "levels_other/drag_drop.h"
#include "levels_other/item_slot.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/time/random.h"

namespace smile {

namespace {

void DestroyChildren(GameObject* g) {
    if (!g) return;
    for (const auto& child : g->children())
        if (!child->isDestroying()) GameObject::Destroy(child.get());
}

// "f1", "s2": appended, since GCC 12 at -O3 takes a prepend to a temporary string for an overflow.
std::string EmojiName(char column, std::size_t index) {
    std::string name(1, column);
    return name += std::to_string(index);
}

}  // namespace

void BonusLevelManager1::OnEnable() {
    // The order of the field's children matters: first zone, second zone, then the dealing slot.
    BonusField = MainManager::_instance->bonusField1;
    place1 = BonusField->GetChild(0);
    place2 = BonusField->GetChild(1);
    itemSlot = BonusField->GetChild(2);
    Clear();
    BonusField->SetActive(true);
    Init();
}

void BonusLevelManager1::OnDisable() {
    Clear();
    tutor = false;
}

void BonusLevelManager1::Restart() {
    Clear();
    BonusField->SetActive(true);
    Init();
}

void BonusLevelManager1::Init() {
    // Update stays idle until the zones are filled and the first emoji is dealt.
    end = true;
    perm.clear();
    // Index 0 of each group is left out because it becomes the zone's sample. With three sprites
    // in each group, perm gets f1, f2, s1 and s2.
    for (std::size_t i = 1; i < emojies1.size(); ++i) perm.push_back(EmojiName('f', i));
    for (std::size_t i = 1; i < emojies2.size(); ++i) perm.push_back(EmojiName('s', i));
    // Every entry leaves its place.
    for (int i = static_cast<int>(perm.size()) - 1; i >= 1; --i) std::swap(perm[i], perm[Random::Range(0, i)]);
    curIdx = 0;
    NewEmoji("f1", emojies1[0], place1)->transform()->SetLocalScale(Vector3::one());
    NewEmoji("s1", emojies2[0], place2)->transform()->SetLocalScale(Vector3::one());
    Arrange(*place1);
    Arrange(*place2);
    UpdateItemSlot();
    place1->GetComponent<ItemSlot>()->bonusScript = this;
    place2->GetComponent<ItemSlot>()->bonusScript = this;
    end = false;
    // Comes after UpdateItemSlot, which hides the finger. The flag outlives Restart, so a replay
    // shows the tutorial again; OnDisable drops it.
    if (tutor || MainManager::_instance->bonusLevelNumer == 1) {
        DoTutor();
        tutor = true;
    }
}

GameObject* BonusLevelManager1::NewEmoji(const std::string& name, const Sprite& sprite, GameObject* parent) const {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>()->sizeDelta = {kEmojiSize, kEmojiSize};
    auto* image = g->AddComponent<Image>();
    image->sprite = sprite;
    image->preserveAspect = true;
    return g;
}

void BonusLevelManager1::UpdateItemSlot() {
    if (GameObject* finger = MainManager::_instance->canvasFinger) finger->SetActive(false);
    if (curIdx >= static_cast<int>(perm.size())) return;
    const std::string& name = perm[static_cast<std::size_t>(curIdx)];
    const std::vector<Sprite>& group = name[0] == 'f' ? emojies1 : emojies2;
    // Only one digit of the name is read, so a group can have at most ten sprites, 0 to 9.
    GameObject* emoji = NewEmoji(name, group[static_cast<std::size_t>(name[1] - '0')], itemSlot);
    // An empty text wider than the picture: the finger need not land on the emoji itself.
    GameObject* grab = GameObject::Create("grab", emoji);
    grab->AddComponent<RectTransform>()->sizeDelta = {kGrabSize, kGrabSize};
    grab->AddComponent<Text>();
    emoji->AddComponent<CanvasGroup>();
    emoji->AddComponent<DragDrop>();
    emoji->transform()->SetLocalPosition(Vector3::zero());
    emoji->transform()->SetLocalScale(Vector3::one());
    curIdx += 1;
    Arrange(*place1);
    Arrange(*place2);
}

// Children being destroyed can still be in the list; counting them would let leftovers of the last
// round pass for placed emojis.
int BonusLevelManager1::Held(const GameObject& zone) {
    int n = 0;
    for (const auto& child : zone.children()) n += !child->isDestroying();
    return n;
}

void BonusLevelManager1::Arrange(GameObject& zone) {
    int i = 0;
    for (const auto& child : zone.children()) {
        if (child->isDestroying()) continue;
        // Fills two columns from the top row down: child 0 sits at (-0.5, 0.5) cells, child 3 at
        // (0.5, -0.5).
        const float x = (i % 2 == 0 ? -0.5f : 0.5f) * kZoneCell, y = (0.5f - static_cast<float>(i / 2)) * kZoneCell;
        child->transform()->SetLocalPosition({x, y, 0});
        ++i;
    }
}

void BonusLevelManager1::Update() {
    if (end) return;
    // The group sizes include the samples, so both counts match only once everything in perm has
    // been placed.
    if (Held(*place1) == static_cast<int>(emojies1.size()) && Held(*place2) == static_cast<int>(emojies2.size())) {
        end = true;
        Check();
    }
}

void BonusLevelManager1::Check() {
    MainManager* mm = MainManager::_instance;
    for (const auto& child : place1->children()) {
        // A renamed child shows that this zone was already judged, so a repeated call reports no
        // second result.
        if (child->name == "checked") return;
        const bool own = !child->name.empty() && child->name[0] == 'f';
        child->name = "checked";
        if (!own) {
            mm->Fail();
            return;
        }
    }
    for (const auto& child : place2->children())
        if (child->name.empty() || child->name[0] != 's') {
            mm->Fail();
            return;
        }
    mm->Win(1, false);
}

void BonusLevelManager1::DoTutor() {
    MainManager* mm = MainManager::_instance;
    GameObject* finger = mm->canvasFinger;
    if (!finger || perm.empty()) return;
    finger->SetActive(true);
    auto* go = finger->GetComponent<CanvasFingerGo>();
    go->Kill();
    go->f = 1;
    // perm[0] is the emoji now lying in the slot, so the finger moves from there to the zone that
    // takes its letter.
    const GameObject* target = perm[0][0] == 's' ? place2.get() : place1.get();
    go->SetPoint(itemSlot->transform()->position(), target->transform()->position());
}

void BonusLevelManager1::Clear() {
    DestroyChildren(place1);
    DestroyChildren(place2);
    DestroyChildren(itemSlot);
    perm.clear();
    if (BonusField) BonusField->SetActive(false);
}

}  // namespace smile
