#pragma once
// Turns the primary touch into picking up, dragging and dropping board pieces.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/render/camera.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SingleDragableObject;

class DragController : public ComponentOf<DragController, Behaviour> {
public:
    ENGINE_COMPONENT(DragController)

    Vector3 Diffrence{0, 0.35f, 0};  // the held piece sits a little above the finger
    ObjectRef<Camera> DragCamera;
    bool HasLight = true;  // a soft light follows the held piece
    Event<> onBallPickUp;

    void Update() override;
    bool IsDraging() const { return _isDraging; }
    SingleDragableObject* Held() const;
    void StopDraging();
    void EnableDragableCollider(bool state);
    // The board is closing: a held piece goes back to its cell's saved state.
    void DropHeld();

private:
    void TryPickUp();
    void DragHeld();

    ObjectRef<SingleDragableObject> _selectedCharater;
    bool _isInputTaken = false;
    bool _isDraging = false;
};

}  // namespace smile::ZindleMetaGame
