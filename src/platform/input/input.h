#pragma once
// Touches, the mouse and keys as the frame sees them. The window loop (SDL events) and the
// automation port feed raw events in; BeginFrame turns them into this frame's state.
// The primary touch drives the mouse (button 0), and in the window the mouse acts as a
// finger (touch id 0), so game code written for either works with both.
//
// Who calls BeginFrame: the current EventSystem, from World::onFrameStart, right before it
// processes UI events — so every scene with an EventSystem needs nothing else. A world
// without an EventSystem (a test of plain input) calls BeginFrame once per frame itself.
//
// Coordinates: screen pixels of the drawable (Screen::width() × Screen::height()), origin
// bottom-left. The window loop converts SDL's top-left window points: scale by drawable /
// window size on high-DPI, then Screen::FromTopLeft.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, bottom-left origin
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // ---- read by game code ----
    static int touchCount();
    // Out of range gives a default Touch.
    static Touch GetTouch(int index);
    // This frame's touches, ended and canceled ones included (they go next frame).
    static const std::vector<Touch>& touches();
    static Vector2 mousePosition();            // bottom-left origin; the primary touch, else the last hover
    static bool GetMouseButton(int button);     // held (button 0 only)
    static bool GetMouseButtonDown(int button); // went down this frame
    static bool GetMouseButtonUp(int button);   // went up this frame (or was canceled)
    // Keys by SDL-style name ("s", "escape", "space", "return"), case-insensitive.
    static bool GetKeyDown(const std::string& key);
    static bool GetKey(const std::string& key);
    static bool anyTouchOrClickThisFrame();

    // ---- fed by the window loop and the automation port (screen pixels, bottom-left) ----
    static void PointerDown(int fingerId, Vector2 position);
    // A move of a finger that is not down (the window's mouse hovering) moves only the mouse.
    static void PointerMove(int fingerId, Vector2 position);
    static void PointerUp(int fingerId, Vector2 position);
    // The system took the touch away (focus lost): phase Canceled, never a click.
    static void PointerCancel(int fingerId);
    static void KeyDown(const std::string& key);
    static void KeyUp(const std::string& key);
    // Applies the events queued since the last frame (one press and one release never
    // land in the same frame: a release queued behind a press waits a frame).
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
