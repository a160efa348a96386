#pragma once
// The fail screen of the meta branch: a dimmer that fades in and the status panel that pops.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/math.h"
#include "platform/render/ui/image.h"

namespace smile {
using namespace engine;

class Status;

class FailScreen : public ComponentOf<FailScreen, Behaviour> {
public:
    ENGINE_COMPONENT(FailScreen)

    ObjectRef<Image> background;
    ObjectRef<Status> status;
    ObjectRef<Transform> statusPanel;
    Vector3 _statusStartScale{1, 1, 1};

    void ActivateFailScreen();
    void DeactivateFailScreen();
};

}  // namespace smile
