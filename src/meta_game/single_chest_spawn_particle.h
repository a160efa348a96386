#pragma once
// A chest on its way from a cup to the cell kept for it: it follows the straight way in a
// fixed number of physics steps, raised along an arc, and lands there as a level-1 chest.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/render/particle_system.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SinglePlace;
class SingleCup;
class SpawnController;

class SingleChestSpawnParticle : public ComponentOf<SingleChestSpawnParticle, Behaviour> {
public:
    ENGINE_COMPONENT(SingleChestSpawnParticle)

    // Height over the straight way by the share of the way still to go: 1 at the cup, 0 at
    // the cell, a little over 1 early on, so the chest leaps out before it falls.
    static float Arc(float remaining) { return remaining * (1 + 1.2f * (1 - remaining)); }

    float _movementSpeed = 40;  // physics steps per flight
    float _hight = 2.2f;
    float (*_hightCurve)(float) = &Arc;
    ObjectRef<ParticleSystem> _particle;
    ObjectRef<SpawnController> _spawnController;

    bool IsPlaying() const { return _isPlaying; }
    bool IsFinished() const { return _isFinished; }
    SinglePlace* Target() const;

    void Hide(Vector3 hidePosition);
    void StartMoveToSinglePlace(SinglePlace& place, const SingleCup& cup);
    void Move();
    // The board closes mid-flight: the chest is already saved on its cell.
    void Cancel(Vector3 hidePosition);

private:
    ObjectRef<SinglePlace> _selectedPlace;
    Vector3 _movementVector;
    float _startDistance = 0, _currentSpeed = 0;
    bool _isPlaying = false, _isFinished = false;
};

}  // namespace smile::ZindleMetaGame
