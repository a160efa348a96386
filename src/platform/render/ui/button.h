#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object_ref.h"
#include "platform/input/ui_events.h"

namespace engine {

class Graphic;

// Clicks when pressed and released over it while active and interactable (a parent canvas
// group's interactable counts). While held, its target graphic dims slightly.
class Button : public ComponentOf<Button, Behaviour>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public ISelectable {
public:
    ENGINE_COMPONENT(Button)

    bool interactable = true;
    Event<> onClick;
    // The graphic that shows the pressed state; the object's own graphic when unset.
    ObjectRef<Graphic> targetGraphic;

    bool IsInteractable() const override;  // own flag and the canvas groups above
    // For tools and tests: what a click does, without the pointer.
    void Click();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDisable() override;

private:
    Graphic* target() const;
    void SetPressed(bool pressed);
    bool pressed_ = false;
};

}  // namespace engine
