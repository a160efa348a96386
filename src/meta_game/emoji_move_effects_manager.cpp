/*
 * Flies a piece's rig along three stretches, to the hoop, to the bounce point and home, while the
 * piece itself is not moved here and marks the place to return to. MakeHoopEffect stores the
 * references and starts the first stretch, FixedUpdate advances it and begins the next, and Finish
 * puts the rig back and drops the references. _stepConter carries the state: 0 to 2 are the
 * stretches, 3 is the landing and 4 means idle.
 */
#include "meta_game/emoji_move_effects_manager.h"

#include <algorithm>

#include "meta_game/single_dragable_object.h"
#include "platform/core/statics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"
#include "platform/tween/dotween.h"

namespace smile::ZindleMetaGame {

ObjectRef<EmojiMoveEffectsManager> EmojiMoveEffectsManager::current;
namespace {
const bool kResetCurrent = Statics::OnReset([] { EmojiMoveEffectsManager::current = {}; });
// Flights pass over every resting and held piece.
constexpr float kFlightZ = SingleDragableObject::kLiftZ - 0.6f;
constexpr int kFlightOrder = 40;

// Shifts each renderer, hidden ones included, by the same amount. The layers of the rig keep their
// order among themselves, and the negative amount restores them exactly.
void RaiseOrder(Transform& rig, int by) {
    for (SpriteRenderer* r : rig.gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) r->sortingOrder += by;
}
}  // namespace

void EmojiMoveEffectsManager::Awake() { current = this; }

void EmojiMoveEffectsManager::OnDestroy() {
    // A newer manager may already have taken the slot, and then it keeps it.
    if (current.get() == this) current = {};
}

void EmojiMoveEffectsManager::MakeHoopEffect(SingleDragableObject& dragableObject, Transform& rigTransform,
                                             Transform* shadowTransform) {
    // Landing the earlier flight first takes its raised sorting back before the references are
    // overwritten.
    if (IsFlying()) Finish();
    if (!_hoopPointTransform || !_bouncePointTransform) return;
    _piece = &dragableObject;
    _rig = &rigTransform;
    _shadow = shadowTransform;
    _hoopPoped = false;
    _current = rigTransform.position();
    RaiseOrder(rigTransform, kFlightOrder);
    if (_hoopAnimator) _hoopAnimator->SetActive(true);
    if (_trailParticle) {
        _trailParticle->transform()->SetPosition(_current);
        _trailParticle->Play();
    }
    Begin(_hoopPointTransform->position(), _toHoopTime, 0, 0);
}

void EmojiMoveEffectsManager::Begin(Vector3 to, float seconds, float wait, int step) {
    _start = _current;
    // The start's z is kept, so distance and arrival are measured in x and y only.
    _target = {to.x, to.y, _start.z};
    _distance = Vector3::Distance(_start, _target);
    // Speed is distance per fixed step. With a step of 0.02 s, 0.45 s makes 22.5 steps, so 4.5
    // units are covered at 0.2 a step. The lower bound of 1 lets a very short time finish in one
    // step.
    _speed = _distance / std::max(1.f, seconds / Time::fixedDeltaTime());
    _wait = wait;
    _stepConter = step;
}

bool EmojiMoveEffectsManager::Advance(float height) {
    _current = Vector3::MoveTowards(_current, _target, _speed);
    // A stretch of no length counts as complete, which avoids a division by zero.
    const float progress = _distance > 0 ? Vector3::Distance(_start, _current) / _distance : 1;
    // The hump is added to the rig alone, while _current stays on the straight line that decides
    // arrival. Halfway, the default curve gives 4 * 0.5 * 0.5 = 1, the full height; at both ends
    // it gives 0.
    if (Transform* rig = _rig.get()) rig->SetPosition({_current.x, _current.y + height * _bounceCurve(progress), kFlightZ});
    if (Transform* shadow = _shadow.get())
        shadow->SetPosition({_current.x + _yTransform.x, _current.y + _yTransform.y, shadow->position().z});
    if (_trailParticle) _trailParticle->transform()->SetPosition(_rig ? _rig->position() : _current);
    return (_current - _target).sqrMagnitude() < 1e-10f;
}

void EmojiMoveEffectsManager::FixedUpdate() {
    if (!IsFlying()) return;
    SingleDragableObject* piece = _piece.get();
    // A piece taken up or gone mid-flight is simply back where it belongs.
    if (!piece || !_rig || piece->IsPickedUp() || piece->gameObject()->isDestroying()) {
        Finish();
        return;
    }
    if (_wait > 0) {
        _wait -= Time::fixedDeltaTime();
        return;
    }
    switch (_stepConter) {
        case 0:
            if (Advance(_hoopHieght)) Begin(_bouncePointTransform->position(), _toBounceTime, _hoopWaitTime, 1);
            break;
        case 1:
            if (!_hoopPoped) {
                _hoopPoped = true;
                if (_hoopAnimator) _hoopAnimator->transform()->DOPunchScale({0.35f, 0.35f, 0}, 0.35f, 6);
            }
            // The way home aims at the piece's position at this moment, not at the one it had at
            // takeoff.
            if (Advance(0)) Begin(piece->transform()->position(), _toFinishTime, _bounceWaitTime, 2);
            break;
        case 2:
            if (Advance(_bounceHieght)) _stepConter = 3;
            break;
        default:
            // Finish clears _piece, so the jump goes through the local pointer, with the rig
            // already home.
            Finish();
            piece->MakeJumpEffect();
            break;
    }
}

void EmojiMoveEffectsManager::Finish() {
    if (Transform* rig = _rig.get()) {
        rig->SetLocalPosition({0, 0, 0});
        RaiseOrder(*rig, -kFlightOrder);
    }
    if (SingleDragableObject* piece = _piece.get()) piece->FastShadowPlacement();
    if (_trailParticle) _trailParticle->Stop();
    if (_hoopAnimator) _hoopAnimator->SetActive(false);
    _piece = {};
    _rig = {};
    _shadow = {};
    _stepConter = 4;
}

}  // namespace smile::ZindleMetaGame
