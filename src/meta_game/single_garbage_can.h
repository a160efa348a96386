#pragma once
// The animated garbage can: its lid opens while a piece hovers over it, and a piece thrown
// in goes with a puff of dust.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SingleGarbageCan : public ComponentOf<SingleGarbageCan, Behaviour> {
public:
    ENGINE_COMPONENT(SingleGarbageCan)

    ObjectRef<Transform> _objectPlaceTransform;
    ObjectRef<Transform> lid;
    ObjectRef<ParticleSystem> _disposeParticle;
    float _disposeDelay = 0.6f;

    void Open();
    void Close();
    void Dispose();
    void MakeDisposeParticle();
    bool IsOpen() const { return _isOpen; }
    Transform* GetPlaceTransform() const { return _objectPlaceTransform.get(); }

private:
    bool _isOpen = false;
};

}  // namespace smile::ZindleMetaGame
