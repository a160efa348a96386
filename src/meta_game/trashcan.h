#pragma once
// The trash slot beside the board: a piece dropped on it is gone.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/transform.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SingleDragableObject;

class Trashcan : public ComponentOf<Trashcan, Behaviour> {
public:
    ENGINE_COMPONENT(Trashcan)

    ObjectRef<Transform> BallPlace;

    void TakePlace(SingleDragableObject& character);
    Vector3 GetPlaceSitPosition() const;

private:
    ObjectRef<SingleDragableObject> _currentObject;
};

}  // namespace smile::ZindleMetaGame
