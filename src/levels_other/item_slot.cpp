#include "levels_other/item_slot.h"

#include "levels_other/drag_drop.h"
#include "levels_other/half_level_manager.h"
#include "levels_other/shadow_level_manager.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/services/haptics.h"
#include "platform/tween/shortcuts.h"

namespace smile {

namespace {

constexpr float kCrossSize = 150;

int LastDigit(const std::string& name) { return name.empty() ? -1 : name.back() - '0'; }

}  // namespace

int ItemSlot::SlotNumber() const { return LastDigit(gameObject()->name); }

void ItemSlot::OnDrop(PointerEventData& eventData) {
    GameObject* dragged = eventData.pointerDrag;
    if (!dragged) return;
    const auto* drag = dragged->GetComponent<DragDrop>();
    // Dropped where the copy under the finger was; the item itself waits at home.
    const Vector3 at = drag && drag->clone ? drag->clone->transform()->position() : dragged->transform()->position();
    const int y = dragged->parent() ? LastDigit(dragged->parent()->name) : -1;
    Haptics::LightTap();
    switch (type) {
        case '4': JudgeShadow(SlotNumber(), y, at); break;
        case '5': JudgeHalf(SlotNumber(), y, at); break;
        default: break;
    }
}

void ItemSlot::JudgeShadow(int x, int y, Vector3 at) {
    if (!shadowScript || !shadowScript->Check(x, y)) return FailedAni(at);
    gameObject()->GetComponent<Image>()->color = Color::white();  // the shadow becomes the emoji
    shadowScript->Found(y);
}

void ItemSlot::JudgeHalf(int x, int y, Vector3 at) {
    if (!halfScript || !halfScript->Check(x, y)) return FailedAni(at);
    gameObject()->GetComponent<Image>()->sprite = halfScript->Replacement(x);
    halfScript->Found(y);
}

void ItemSlot::FailedAni(Vector3 p) {
    GameObject* cross = GameObject::Create("failed", gameObject()->parent());
    cross->AddComponent<RectTransform>()->sizeDelta = {kCrossSize, kCrossSize};
    auto* image = cross->AddComponent<Image>();
    image->sprite = failedSprite;
    image->color = kFailedColor;
    image->preserveAspect = true;
    image->raycastTarget = false;
    cross->transform()->SetPosition(p);
    cross->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
    ObjectRef<GameObject> ref(cross);
    ObjectRef<Image> img(image);
    cross->transform()->DOScale(0.9f, 0.4f).OnComplete([ref, img] {
        if (!img) return;
        DOFade(*img, 0, 0.1f).OnComplete([ref] {
            if (ref) GameObject::Destroy(ref);
        });
    });
}

}  // namespace smile
