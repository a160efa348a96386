#pragma once
// The tween library's entry points: generic tweens of a value through a getter and a
// setter, sequences, and control by target or id. The target is the object the tween
// belongs to: it is checked before every update and a destroyed target kills its tweens
// quietly (the getter and setter are never called again), so they may capture it.
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"

namespace engine::DOTween {

// Tweens from the getter's value when the tween starts (after its delay) to `endValue`
// over `duration` seconds (default ease OutQuad). Zero duration ends on the next update.
Tween To(const Object& target, std::function<float()> getter, std::function<void(float)> setter,
         float endValue, float duration);
Tween To(const Object& target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
         Vector2 endValue, float duration);
Tween To(const Object& target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
         Vector3 endValue, float duration);
Tween To(const Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
         Color endValue, float duration);

// An empty sequence (default ease Linear), optionally belonging to `target`.
engine::Sequence Sequence(const Object* target = nullptr);

// Kills the tweens and sequences whose target is exactly `target` (not its components or
// children); with `complete` they jump to their end first. Returns how many.
int Kill(const Object& target, bool complete = false);
// The same for tweens given this id with SetId.
int Kill(const std::string& id, bool complete = false);
int KillAll(bool complete = false);
// True while a tween or sequence of `target` is alive, paused or not.
bool IsTweening(const Object& target);
// Live tweens and sequences that are not paused.
int TotalPlaying();

}  // namespace engine::DOTween
