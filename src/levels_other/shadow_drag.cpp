/*
 * Drags a canvas item by hiding it and showing a world copy in its stead. The press makes the
 * copy, each drag step moves the unseen item and then places the copy from the item's position,
 * and the release tests the copy against the children of curLevel. Init has to supply pp first, as
 * a press does nothing without it. Pointer-up and end-drag share one handler, and a null wordClone
 * makes the second call harmless.
 */
#include "levels_other/shadow_drag.h"

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace smile {

void ShadowDrag::Awake() {
    rectTransform = gameObject()->GetComponent<RectTransform>();
    canvasGroup = gameObject()->GetComponent<CanvasGroup>();
}

void ShadowDrag::Init(GameObject* clone, GameObject* curL) {
    pp = clone;
    curLevel = curL;
    gameObject()->SetActive(true);
    if (place) {
        place->SetActive(true);
        transform()->SetPosition(place->transform()->position());
    }
}

void ShadowDrag::SetShown(bool shown) {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(shown ? 1 : 0);
    canvasGroup->blocksRaycasts = shown;
}

void ShadowDrag::OnPointerDown(PointerEventData&) {
    if (!pp) return;
    SetShown(false);
    // A scene root, scaled as the original looks under its parent.
    GameObject* copy = GameObject::Instantiate(*pp);
    const Vector3 own = pp->transform()->localScale();
    // Only the direct parent's scale is folded in: an own scale of 0.5 under a parent of 2 gives a
    // copy of scale 1.
    const Vector3 up = pp->parent() ? pp->parent()->transform()->localScale() : Vector3::one();
    copy->transform()->SetLocalScale({own.x * up.x, own.y * up.y, own.z * up.z});
    if (auto* renderer = copy->GetComponent<SpriteRenderer>()) renderer->sortingOrder = kCopySortingOrder;
    copy->SetActive(true);
    wordClone = copy;
    MoveCopyAbove();
}

void ShadowDrag::OnDrag(PointerEventData& eventData) {
    if (rectTransform && canvas) {
        // The pointer delta is in screen pixels, so it is divided by the canvas scale: 30 pixels
        // at a factor of 1.5 move the item 20 canvas units.
        const Vector2 step = eventData.delta / canvas->scaleFactor();
        rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + step);
    }
    MoveCopyAbove();
}

void ShadowDrag::OnPointerUp(PointerEventData& eventData) { OnEndDrag(eventData); }

void ShadowDrag::OnEndDrag(PointerEventData&) {
    if (!wordClone) return;  // the pointer-up already ended this drag
    const std::string& own = gameObject()->name;
    // The length tests here and on the child keep the reads of own[4] and name[1] in range.
    if (curLevel && own.size() >= 5)
        for (const auto& child : curLevel->children()) {
            if (child->name.size() < 2 || child->name[1] != own[4]) continue;
            // The distance is taken from the copy, not from the finger, and includes depth. It
            // must be strictly below 1.
            if (Vector3::Distance(child->transform()->position(), wordClone->transform()->position()) < kCatchDistance) {
                child->SetActive(true);
                gameObject()->SetActive(false);
                if (place) place->SetActive(false);
            }
        }
    GameObject::Destroy(wordClone);
    wordClone = nullptr;
    // Done after a catch as well: Init does not restore the alpha, so an item left hidden here
    // would still be invisible when it is used again.
    SetShown(true);
    BackHome();
}

// The world copy rides a unit above the item, at the depth of what it copies.
void ShadowDrag::MoveCopyAbove() {
    Camera* camera = Camera::main();
    if (!wordClone || !pp || !canvas || !camera) return;
    const Vector3 onCanvas = canvas->transform()->InverseTransformPoint(transform()->position());
    const Vector2 screen = canvas->CanvasToScreen({onCanvas.x, onCanvas.y});
    const Vector3 at = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    wordClone->transform()->SetPosition({at.x, at.y + 1, pp->transform()->position().z});
}

void ShadowDrag::BackHome() {
    if (place) transform()->SetPosition(place->transform()->position());
}

}  // namespace smile
