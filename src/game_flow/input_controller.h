#pragma once
// The game's touch front. Levels ask it, once per frame, whether a touch (or the mouse on
// desktop) is in a phase; a touch that lands while a UI control is selected, or that began
// over any UI that catches rays (an open panel, its card, its dimmer), is refused, so a tap
// or a drag on the UI never also draws a line in the level behind it.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/input/input.h"

namespace smile {
using namespace engine;

class InputController : public ComponentOf<InputController, Behaviour> {
public:
    ENGINE_COMPONENT(InputController)

    // Every touch of every frame: (phase, finger id, screen position). Nobody in the game
    // listens yet; it is there for whoever needs raw touches.
    static Event<TouchPhase, int, Vector2> OnTouch;

    static bool IsTouchOnScreen(TouchPhase touchPhase, bool includeUI, int touchIndex);
    // Finger ids of the current touches in that phase, in the engine's touch order.
    static std::vector<int> GetTouchIndexes(TouchPhase touchPhase);
    // Finger id of the first touch in that phase; -1 when there is none (the mouse never counts).
    static int GetTouchIndex(TouchPhase touchPhase);
    // The touch at that place of the touch list, or the mouse when there is no such touch.
    static Vector2 GetPosition(int index);
    static bool IsHasTouch(int index);
    static bool IsTouchUI();
    static bool IsTouchUIObject(const GameObject* obj);
    // The Android back key; false everywhere else.
    static bool IsEscapeClicked();

    void Update() override;

private:
    static bool MouseInPhase(TouchPhase touchPhase);
    // Whether the press under way began over UI; read at its first frame.
    static bool PressBeganOverUI();
};

}  // namespace smile
