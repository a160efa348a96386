/*
 * Carries one drag from press to release through a temporary copy. OnBeginDrag makes the copy and
 * hides the item by its alpha, OnDrag moves the copy, and OnEndDrag or OnDisable destroys it. A
 * drag refused at the start leaves clone null, and FollowPointer then does nothing.
 */
#include "levels_other/drag_drop.h"

#include "game_flow/main_manager.h"
#include "platform/core/transform.h"
#include "platform/services/haptics.h"

namespace smile {

void DragDrop::Awake() { canvasGroup = gameObject()->GetComponent<CanvasGroup>(); }

// The copy hangs under the holder's parent, not under the item, so hiding the holder would leave
// it on screen without this.
void DragDrop::OnDisable() {
    if (clone) GameObject::Destroy(clone);
    clone = nullptr;
}

bool DragDrop::FlowShowsFail() {
    MainManager* mm = MainManager::_instance;
    return mm && mm->IsFail;
}

void DragDrop::OnBeginDrag(PointerEventData& eventData) {
    if (FlowShowsFail() || stoped) return;
    Haptics::LightTap();
    if (MainManager* mm = MainManager::_instance; mm && mm->canvasFinger) mm->canvasFinger->SetActive(false);
    GameObject* item = gameObject();
    GameObject* home = item->parent() ? item->parent()->parent() : nullptr;
    GameObject* copy = GameObject::Instantiate(*item, home);
    // Without its own DragDrop the copy cannot start a drag and make a further copy.
    if (auto* own = copy->GetComponent<DragDrop>()) GameObject::Destroy(own);
    // Last under the field, so it draws over the slots and the other items.
    copy->transform()->SetPosition(item->transform()->position());
    rectTransform = copy->GetComponent<RectTransform>();
    if (rectTransform) rectTransform->sizeDelta = item->GetComponent<RectTransform>()->size();
    if (auto* group = copy->GetComponent<CanvasGroup>()) {
        group->blocksRaycasts = false;
        group->SetAlpha(1);
    }
    clone = copy;
    if (canvasGroup) canvasGroup->SetAlpha(0);
    FollowPointer(eventData.position);
}

void DragDrop::OnDrag(PointerEventData& eventData) {
    if (FlowShowsFail() || stoped) return;
    FollowPointer(eventData.position);
}

void DragDrop::OnEndDrag(PointerEventData&) {
    // stoped is not tested here, so a drag already running when it is set is still cleaned up.
    // While a fail shows, the copy stays until OnDisable.
    if (FlowShowsFail()) return;
    if (clone) GameObject::Destroy(clone);
    clone = nullptr;
    if (canvasGroup) canvasGroup->SetAlpha(1);
}

void DragDrop::FollowPointer(Vector2 screenPoint) {
    MainManager* mm = MainManager::_instance;
    if (!clone || !mm || !mm->canvas) return;
    const Vector2 p = mm->canvas->ScreenToCanvas(screenPoint);
    clone->transform()->SetPosition(mm->canvas->transform()->TransformPoint({p.x, p.y, 0}));
}

}  // namespace smile
