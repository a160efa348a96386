/*
 * Turns raw pointer and key events into a picture of the input for one frame. The feeding calls
 * only append to a queue; BeginFrame clears the last frame's one-frame flags, then applies the
 * queue in order until an event has to wait. Waiting keeps a press and its release in separate
 * frames, so game code that looks once per frame misses neither. The first finger down becomes the
 * primary one and moves the mouse as well.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/core/statics.h"

namespace engine {
namespace {

struct RawEvent {
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp } kind;
    int finger = 0;
    Vector2 position;
    std::string key;
};

struct State {
    std::vector<RawEvent> queue;
    std::vector<Touch> touches;
    // Stays -1 after the primary lifts, even with other fingers down; the next new finger takes
    // over.
    int primary = -1;  // finger id of the touch driving the mouse
    Vector2 mouse;
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    std::set<std::string> keysHeld, keysDown, keysUp;
};

State& S() {
    static State s;
    return s;
}

// A fresh launch (or test) starts with no fingers down and nothing queued.
[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] { S() = {}; });

std::string Lower(std::string k) {
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k;
}

Touch* Find(int finger) {
    for (Touch& t : S().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

bool Over(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

void MoveTo(Touch& t, Vector2 p) {
    if (p == t.position) return;
    // Adds up several moves in one frame: from x 0 to 10 and then 15 gives a delta of 15.
    t.deltaPosition += p - t.position;
    t.position = p;
    // Began must survive a move in the same frame, or the touch would never be seen to start and
    // its release would not be held back.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

// Applies one event; false when it has to wait for the next frame.
bool ApplyPointer(const RawEvent& e) {
    State& s = S();
    Touch* t = Find(e.finger);
    switch (e.kind) {
    case RawEvent::Kind::Down:
        // A finger that ended this frame has to be seen ended before it lands again, and the mouse
        // cannot go up and down in one frame.
        if ((t && Over(*t)) || (s.primary < 0 && s.mouseUp)) return false;
        if (t) {
            MoveTo(*t, e.position);
            break;
        }
        s.touches.push_back({e.finger, e.position, {}, TouchPhase::Began});
        if (s.primary < 0) {
            s.primary = e.finger;
            s.mouseHeld = s.mouseDown = true;
            s.mouse = e.position;
        }
        break;
    case RawEvent::Kind::Move:
        if (t && Over(*t)) return false;
        if (t) MoveTo(*t, e.position);
        if (e.finger == s.primary || (!t && s.primary < 0)) s.mouse = e.position;
        break;
    case RawEvent::Kind::Up:
    case RawEvent::Kind::Cancel:
        if (!t) break;  // never went down here
        // A quick tap shows the rule: Down and Up arrive together, frame 1 reports Began and holds
        // Up back, frame 2 reports Ended, and BeginFrame removes the touch in frame 3.
        if (t->phase == TouchPhase::Began || Over(*t)) return false;
        // A cancel brings no position, so the touch ends where it last was.
        if (e.kind == RawEvent::Kind::Up) MoveTo(*t, e.position);
        t->phase = e.kind == RawEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        if (e.finger == s.primary) {
            s.primary = -1;
            s.mouseHeld = false;
            s.mouseUp = true;
            s.mouse = t->position;
        }
        break;
    default:
        break;
    }
    return true;
}

bool ApplyKey(const RawEvent& e) {
    State& s = S();
    if (e.kind == RawEvent::Kind::KeyDown) {
        if (s.keysHeld.count(e.key)) return true;  // auto-repeat
        if (s.keysUp.count(e.key)) return false;
        s.keysHeld.insert(e.key);
        s.keysDown.insert(e.key);
    } else {
        if (s.keysDown.count(e.key)) return false;
        if (s.keysHeld.erase(e.key)) s.keysUp.insert(e.key);
    }
    return true;
}

void Queue(RawEvent e) { S().queue.push_back(std::move(e)); }

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : Touch{};
}

const std::vector<Touch>& Input::touches() { return S().touches; }
Vector2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseUp; }
bool Input::GetKeyDown(const std::string& key) { return S().keysDown.count(Lower(key)) > 0; }
bool Input::GetKey(const std::string& key) { return S().keysHeld.count(Lower(key)) > 0; }

bool Input::anyTouchOrClickThisFrame() {
    return S().mouseDown || std::any_of(S().touches.begin(), S().touches.end(),
                                        [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

void Input::PointerDown(int fingerId, Vector2 p) { Queue({RawEvent::Kind::Down, fingerId, p, {}}); }
void Input::PointerMove(int fingerId, Vector2 p) { Queue({RawEvent::Kind::Move, fingerId, p, {}}); }
void Input::PointerUp(int fingerId, Vector2 p) { Queue({RawEvent::Kind::Up, fingerId, p, {}}); }
void Input::PointerCancel(int fingerId) { Queue({RawEvent::Kind::Cancel, fingerId, {}, {}}); }
void Input::KeyDown(const std::string& key) { Queue({RawEvent::Kind::KeyDown, 0, {}, Lower(key)}); }
void Input::KeyUp(const std::string& key) { Queue({RawEvent::Kind::KeyUp, 0, {}, Lower(key)}); }

void Input::BeginFrame() {
    State& s = S();
    // This clean-up must come before the queue: it removes every condition an event can wait for,
    // so the first queued event always applies and the queue cannot get stuck.
    std::erase_if(s.touches, Over);
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.mouseDown = s.mouseUp = false;
    s.keysDown.clear();
    s.keysUp.clear();
    // Events apply in order; the first that must wait holds back the rest with it.
    std::size_t i = 0;
    for (; i < s.queue.size(); ++i) {
        const RawEvent& e = s.queue[i];
        const bool key = e.kind == RawEvent::Kind::KeyDown || e.kind == RawEvent::Kind::KeyUp;
        if (!(key ? ApplyKey(e) : ApplyPointer(e))) break;
    }
    // Drops only what was applied; the event at i and those behind it start the next frame.
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(i));
}

void Input::Reset() { S() = {}; }

}  // namespace engine
