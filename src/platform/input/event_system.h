#pragma once
// The UI event system: each frame, for the primary pointer it raycasts the topmost
// interactable UI graphic, tracks the selected object, and sends pointer down/up/click,
// begin-drag/drag/end-drag and drop to the handlers on the object hit (or its parents).
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/input/ui_events.h"

namespace engine {

class EventSystem : public ComponentOf<EventSystem, Behaviour> {
public:
    ENGINE_COMPONENT(EventSystem)

    static EventSystem* current();

    int pixelDragThreshold = 10;

    // The selected object (a pressed button stays selected until a press elsewhere).
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* g) { selected_ = g; }
    // Is the pointer over a UI graphic that catches rays?
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Topmost UI objects under a screen point, top first.
    std::vector<GameObject*> RaycastAll(Vector2 screenPoint) const;

    void Awake() override;
    void OnDestroy() override;
    // Runs at frame start after input, before any Update, so Update sees this frame's UI events.
    void Process();

private:
    ObjectRef<GameObject> selected_;
    ObjectRef<GameObject> pressed_, dragged_;
    PointerEventData data_;
    bool pointerDown_ = false;
};

}  // namespace engine
