#pragma once
// The UI event system: each frame, for the primary pointer it raycasts the topmost
// interactable UI graphic, tracks the selected object, and sends pointer down/up/click,
// begin-drag/drag/end-drag and drop to the handlers on the object hit (or its parents).
//
// Frame wiring: Awake subscribes to World::onFrameStart and OnDestroy unsubscribes. Each
// frame start the current event system calls Input::BeginFrame and then, while it is
// active and enabled, Process — before any FixedUpdate or Update, so game code sees this
// frame's input and UI events. Only one event system works at a time (the first awake).
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/input/ui_events.h"

namespace engine {

class World;

class EventSystem : public ComponentOf<EventSystem, Behaviour> {
public:
    ENGINE_COMPONENT(EventSystem)

    static EventSystem* current();

    int pixelDragThreshold = 10;

    // The selected object (a pressed button stays selected until a press elsewhere).
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* g) { selected_ = g; }
    // Is the pointer over a UI graphic that catches rays? -1 is the mouse, else a finger id.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // UI objects under a screen point (pixels, bottom-left), topmost (drawn last) first:
    // higher canvas sorting order, then later in the hierarchy. Subtrees under a canvas
    // group that does not block rays are skipped.
    std::vector<GameObject*> RaycastAll(Vector2 screenPoint) const;

    void Awake() override;
    void OnDestroy() override;
    // Runs at frame start after input, before any Update, so Update sees this frame's UI events.
    void Process();

private:
    void OnFrameStart();
    void Press(GameObject* hit);
    void Move();
    void Release(GameObject* hit);
    void Sync();

    World* world_ = nullptr;
    ObjectRef<GameObject> selected_;
    ObjectRef<GameObject> pressed_, dragged_;
    PointerEventData data_;
    bool pointerDown_ = false;
    bool eligibleForClick_ = false;
    int layoutVersion_ = -1;  // the screen size the canvases were last laid out for
};

}  // namespace engine
