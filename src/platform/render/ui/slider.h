#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object_ref.h"
#include "platform/input/ui_events.h"

namespace engine {

class RectTransform;

// A horizontal value bar: `fillRect` is stretched from the left to the value (its x
// anchors become 0..normalizedValue) and `handleRect` sits at the value; dragging sets the
// value when interactable. Most sliders in the game are progress bars, hence the default.
class Slider : public ComponentOf<Slider, Behaviour>,
               public IPointerDownHandler,
               public IDragHandler,
               public ISelectable {
public:
    ENGINE_COMPONENT(Slider)

    float minValue = 0, maxValue = 1;
    bool interactable = false;
    ObjectRef<RectTransform> fillRect;
    ObjectRef<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to [minValue, maxValue]; onValueChanged runs only when the value changes.
    void SetValue(float v);
    float normalizedValue() const;
    bool IsInteractable() const override;  // own flag and the canvas groups above

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // Keeps the fill in step with the value (ranges and rects may change after SetValue).
    void LateUpdate() override;

private:
    void SetFromPointer(const PointerEventData& e);
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace engine
