/*
 * Answers questions about touch phases from the engine's touch list, with the left mouse button as
 * the fallback, and refuses input that belongs to the UI. Whether a press began over UI is read
 * once, on its first frame, and kept in a shared record for the rest of that press. Update
 * separately sends the frame's touches to OnTouch, phase by phase, with no UI check.
 */
#include "game_flow/input_controller.h"

#include "game_flow/game_events.h"
#include "platform/core/game_object.h"
#include "platform/core/statics.h"
#include "platform/input/event_system.h"
#include "platform/time/time.h"

namespace smile {

Event<TouchPhase, int, Vector2> InputController::OnTouch;

namespace {
struct Press {
    int frame = -1;  // the frame the press began on
    bool overUI = false;
};
Press g_press;
// Both are static, so a reset has to drop the listeners and the remembered press by hand.
const bool kResetOnTouch = Statics::OnReset([] {
    InputController::OnTouch.Clear();
    g_press = {};
});
}  // namespace

bool InputController::IsTouchOnScreen(TouchPhase touchPhase, bool includeUI, int touchIndex) {
    if (!includeUI && IsTouchUI()) return false;
    const auto& touches = Input::touches();
    // -1 means any touch; another value is a place in the touch list. When no touch matches, the
    // mouse is asked.
    if (touchIndex == -1) {
        for (const Touch& t : touches)
            if (t.phase == touchPhase) return true;
    } else if (touchIndex >= 0 && touchIndex < static_cast<int>(touches.size()) &&
               touches[static_cast<std::size_t>(touchIndex)].phase == touchPhase) {
        return true;
    }
    return MouseInPhase(touchPhase);
}

bool InputController::MouseInPhase(TouchPhase touchPhase) {
    switch (touchPhase) {
        case TouchPhase::Began: return Input::GetMouseButtonDown(0);
        // A held button cannot tell moving from resting, so it answers to both phases.
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return Input::GetMouseButton(0);
        case TouchPhase::Ended:
        case TouchPhase::Canceled: return Input::GetMouseButtonUp(0);
    }
    return false;
}

std::vector<int> InputController::GetTouchIndexes(TouchPhase touchPhase) {
    std::vector<int> ids;
    for (const Touch& t : Input::touches())
        if (t.phase == touchPhase) ids.push_back(t.fingerId);
    return ids;
}

int InputController::GetTouchIndex(TouchPhase touchPhase) {
    for (const Touch& t : Input::touches())
        if (t.phase == touchPhase) return t.fingerId;
    return -1;
}

Vector2 InputController::GetPosition(int index) {
    // The lower bound is tested here because IsHasTouch checks the upper one alone; the -1 of
    // GetTouchIndex therefore gives the mouse position.
    if (index >= 0 && IsHasTouch(index)) return Input::GetTouch(index).position;
    return Input::mousePosition();
}

bool InputController::IsHasTouch(int index) { return index < Input::touchCount(); }

bool InputController::IsTouchUI() {
    EventSystem* events = EventSystem::current();
    return events && (events->currentSelectedGameObject() || PressBeganOverUI());
}

bool InputController::PressBeganOverUI() {
    const EventSystem* events = EventSystem::current();
    // The frame number lets several queries in one frame share the first answer.
    if (Input::GetMouseButtonDown(0) && g_press.frame != Time::frameCount())
        g_press = {Time::frameCount(), events && events->IsPointerOverGameObject()};
    // The release counts as well, so letting go of a press that began on a panel is refused like
    // the press itself.
    return g_press.overUI && (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0));
}

bool InputController::IsTouchUIObject(const GameObject* obj) {
    // IsTouchUI goes first because it also proves that an event system exists.
    return IsTouchUI() && EventSystem::current()->currentSelectedGameObject() == obj;
}

bool InputController::IsEscapeClicked() {
#ifdef __ANDROID__
    return Input::GetKeyDown("escape");
#else
    return false;
#endif
}

void InputController::Update() {
    static constexpr TouchPhase kOrder[] = {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                            TouchPhase::Ended, TouchPhase::Canceled};
    for (TouchPhase phase : kOrder)
        for (int id : GetTouchIndexes(phase))
            // The finger id doubles as the place in the touch list, as it always has here.
            if (id >= 0) GameEvents::Send(OnTouch, phase, id, GetPosition(id));
}

}  // namespace smile
