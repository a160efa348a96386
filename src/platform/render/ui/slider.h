#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object_ref.h"
#include "platform/input/ui_events.h"

namespace engine {

class RectTransform;

// A horizontal value bar: `fillRect` is stretched to the value; dragging sets the value
// when interactable.
class Slider : public ComponentOf<Slider, Behaviour>, public IPointerDownHandler, public IDragHandler {
public:
    ENGINE_COMPONENT(Slider)

    float minValue = 0, maxValue = 1;
    bool interactable = false;
    ObjectRef<RectTransform> fillRect;
    ObjectRef<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    float normalizedValue() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void LateUpdate() override;

private:
    void SetFromPointer(const PointerEventData& e);
    float value_ = 0;
};

}  // namespace engine
