#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/input/ui_events.h"

namespace engine {

class Graphic;

// Clicks when pressed and released over it while active and interactable (a parent canvas
// group's interactable counts). Pressed, it dims its target graphic slightly and pops.
class Button : public ComponentOf<Button, Behaviour>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    ENGINE_COMPONENT(Button)

    bool interactable = true;
    Event<> onClick;

    bool IsInteractable() const;  // own flag and the canvas groups above
    // For tools and tests: what a click does, without the pointer.
    void Click();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

private:
    bool pressed_ = false;
};

}  // namespace engine
