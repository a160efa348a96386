/*
 * Turns a value into anchor positions for the fill and handle, and pointer positions back into a
 * value. Presses and drags both go through SetFromPointer, which ends in SetValue, so they are
 * clamped and reported just like values set from code. LateUpdate applies the anchors again
 * without raising the event.
 */
#include "platform/render/ui/slider.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/rect_transform.h"

namespace engine {

float Slider::normalizedValue() const {
    return maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
}

void Slider::SetValue(float v) {
    // std::clamp needs its bounds in order, so they are sorted in case minValue is above maxValue.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    // Raised last, so listeners already see the new value and the moved fill.
    if (changed) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) fill->SetAnchors({0, fill->anchorMin.y}, {n, fill->anchorMax.y});
    if (RectTransform* handle = handleRect.get()) handle->SetAnchors({n, handle->anchorMin.y}, {n, handle->anchorMax.y});
}

void Slider::LateUpdate() { UpdateVisuals(); }

void Slider::OnPointerDown(PointerEventData& e) { SetFromPointer(e); }

void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e); }

bool Slider::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(*gameObject()); }

void Slider::SetFromPointer(const PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // The value runs along the area the fill (or handle) moves in.
    RectTransform* area = gameObject()->GetComponent<RectTransform>();
    for (RectTransform* part : {fillRect.get(), handleRect.get()})
        if (part && part->gameObject()->parent())
            if (auto* p = part->gameObject()->parent()->GetComponent<RectTransform>()) {
                area = p;
                break;
            }
    const Canvas* canvas = Canvas::RootOf(*gameObject());
    if (!area || !canvas) return;
    const Vector3 local = area->localToCanvasMatrix().Inverse().MultiplyPoint(Vector3(canvas->ScreenToCanvas(e.position)));
    const Rect r = area->rect();
    if (r.width <= 0) return;
    // With a range of 0 to 10 and an area from -100 to 100, a local x of -50 gives 0.25 and so
    // 2.5.
    SetValue(minValue + (maxValue - minValue) * Clamp01((local.x - r.x) / r.width));
}

}  // namespace engine
