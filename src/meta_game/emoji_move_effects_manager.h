#pragma once
// The flight of a newly discovered piece: it leaps from its cell through the hoop over the
// board, drops to a bounce point and comes back to its cell, trailing sparkles, its shadow
// following on the ground. One flight at a time; a new one lands the last at once.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SingleDragableObject;

class EmojiMoveEffectsManager : public ComponentOf<EmojiMoveEffectsManager, Behaviour> {
public:
    ENGINE_COMPONENT(EmojiMoveEffectsManager)

    static ObjectRef<EmojiMoveEffectsManager> current;
    static EmojiMoveEffectsManager* Current() { return current.get(); }

    // Height over the straight way by progress 0…1: a hump.
    static float Hump(float t) { return 4 * t * (1 - t); }

    ObjectRef<Transform> _hoopPointTransform, _bouncePointTransform;
    ObjectRef<GameObject> _hoopAnimator;  // the hoop: shown during a flight, it pops as the piece goes through
    ObjectRef<ParticleSystem> _trailParticle;
    float (*_bounceCurve)(float) = &Hump;
    float _toHoopTime = 0.45f, _toBounceTime = 0.2f, _toFinishTime = 0.45f;  // seconds
    float _hoopHieght = 1.2f, _bounceHieght = 0.6f;
    float _hoopWaitTime = 0.1f, _bounceWaitTime = 0.06f;
    Vector3 _yTransform{0.05f, -0.5f, 0};  // the shadow's offset from the ground point

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void MakeHoopEffect(SingleDragableObject& dragableObject, Transform& rigTransform, Transform* shadowTransform);
    bool IsFlying() const { return _stepConter < 4; }

private:
    void Begin(Vector3 to, float seconds, float wait, int step);
    // Moves along the current stretch; true on arrival.
    bool Advance(float height);
    void Finish();

    ObjectRef<SingleDragableObject> _piece;
    ObjectRef<Transform> _rig, _shadow;
    Vector3 _start, _current, _target;
    float _distance = 0, _speed = 0, _wait = 0;
    int _stepConter = 4;
    bool _hoopPoped = false;
};

}  // namespace smile::ZindleMetaGame
