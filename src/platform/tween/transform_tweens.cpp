// Transform's tween shortcuts (declared in platform/core/transform.h).
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/transform.h"
#include "platform/tween/dotween.h"
#include "platform/tween/offset_tweener.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tweener.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kShakeVibrato = 10;  // direction changes over a shake

// The same angle as `to`, taken the short way from `from` (within ±180°).
float ShortWay(float from, float to) {
    // std::remainder measures from the nearest whole turn: from 350 to 10 the difference -340
    // becomes 20 and the result is 370, so results can lie outside 0 to 360. A whole turn counts
    // as no distance: 0 to 360 gives 0.
    const float d = std::remainder(to - from, 360.f);
    return from + d;
}

// Each axis takes its own short way, independently of the others.
Vector3 ShortWay(Vector3 from, Vector3 to) {
    return {ShortWay(from.x, to.x), ShortWay(from.y, to.y), ShortWay(from.z, to.z)};
}

// Gives the driver a function besides the end value, because the short way depends on start angles
// that are read only when the tween starts.
Tween Rotate(Transform& t, ValueTweener<Vector3>::Getter get, ValueTweener<Vector3>::Setter set, Vector3 end,
             float duration) {
    auto driver = std::make_unique<ValueTweener<Vector3>>(
        std::move(get), std::move(set), end, [](Vector3 from, Vector3 to) { return ShortWay(from, to); });
    return Tween(TweenManager::Instance().CreateTween(t.handle(), std::move(driver), duration));
}

// Calls CreateTween directly because DOTween::To builds drivers with an end value. Here the shape
// gives an offset, which OffsetTweener adds to the value it read at the start.
Tween Offset(Transform& t, OffsetTweener::Getter get, OffsetTweener::Setter set, OffsetTweener::Shape shape,
             float duration) {
    auto driver = std::make_unique<OffsetTweener>(std::move(get), std::move(set), std::move(shape));
    // The shape already eases in and out; a curve on top would bunch the swings up.
    return Tween(TweenManager::Instance().CreateTween(t.handle(), std::move(driver), duration))
        .SetEase(Ease::Linear);
}

// A sine swinging `vibrato` half cycles, fading out linearly; swings back past the start
// are scaled by `elasticity`.
Vector3 PunchOffset(Vector3 punch, int vibrato, float elasticity, float t) {
    // With vibrato 10 and elasticity 0.5, t = 0.05 gives 0.95 times the punch, and t = 0.15 swings
    // back to -0.425 times it (-1 * 0.5 * 0.85).
    float wave = std::sin(kPi * static_cast<float>(vibrato) * t);
    if (wave < 0) wave *= elasticity;
    // The factor 1 - t reaches 0 at the end, so the value lands on the start although the float
    // sine there is not exactly 0.
    return punch * (wave * (1 - t));
}

// Waypoints in random directions, each weaker than the last, then back to the start;
// the offset runs straight from one to the next.
std::vector<Vector3> ShakePoints(float strength, unsigned seed) {
    std::minstd_rand rng(seed);
    std::uniform_real_distribution<float> angle(0, 2 * kPi);
    std::vector<Vector3> points{Vector3{}};
    // Nine random points between two zeros make 11 points, and so 10 straight runs.
    for (int i = 1; i < kShakeVibrato; ++i) {
        const float a = angle(rng);
        // Falls from full strength at i = 1 to 0.2 of it at i = 9. z stays 0, so the offset keeps
        // to the x-y plane.
        const float size = strength * (1 - static_cast<float>(i - 1) / kShakeVibrato);
        points.push_back({std::cos(a) * size, std::sin(a) * size, 0});
    }
    points.push_back(Vector3{});
    return points;
}

Vector3 AlongPoints(const std::vector<Vector3>& points, float t) {
    const float at = std::clamp(t, 0.f, 1.f) * static_cast<float>(points.size() - 1);
    // At t = 1 this stays on the last run with a lerp factor of 1; without the limit, points[i +
    // 1] would read past the end.
    const std::size_t i = std::min(static_cast<std::size_t>(at), points.size() - 2);
    return Vector3::LerpUnclamped(points[i], points[i + 1], at - static_cast<float>(i));
}

}  // namespace

// The lambdas hold a raw `this`, so the target has to be this same Transform: the manager's check
// of the target is what keeps them from running on a destroyed one.
Tween Transform::DOMove(Vector3 end, float duration) {
    return DOTween::To(*this, [this] { return position(); }, [this](Vector3 v) { SetPosition(v); }, end, duration);
}

Tween Transform::DOLocalMove(Vector3 end, float duration) {
    return DOTween::To(
        *this, [this] { return localPosition(); }, [this](Vector3 v) { SetLocalPosition(v); }, end, duration);
}

Tween Transform::DOMoveX(float end, float duration) {
    return DOTween::To(
        *this, [this] { return position().x; },
        [this](float v) {
            // Read afresh on each call, so y and z keep what other tweens or code gave them
            // meanwhile.
            Vector3 p = position();
            p.x = v;
            SetPosition(p);
        },
        end, duration);
}

Tween Transform::DOMoveY(float end, float duration) {
    return DOTween::To(
        *this, [this] { return position().y; },
        [this](float v) {
            Vector3 p = position();
            p.y = v;
            SetPosition(p);
        },
        end, duration);
}

Tween Transform::DOMoveZ(float end, float duration) {
    return DOTween::To(
        *this, [this] { return position().z; },
        [this](float v) {
            Vector3 p = position();
            p.z = v;
            SetPosition(p);
        },
        end, duration);
}

// Like DOMoveX but in local space; y and z are likewise read at the moment of writing.
Tween Transform::DOLocalMoveX(float end, float duration) {
    return DOTween::To(
        *this, [this] { return localPosition().x; },
        [this](float v) { SetLocalPosition({v, localPosition().y, localPosition().z}); }, end, duration);
}

Tween Transform::DOLocalMoveY(float end, float duration) {
    return DOTween::To(
        *this, [this] { return localPosition().y; },
        [this](float v) { SetLocalPosition({localPosition().x, v, localPosition().z}); }, end, duration);
}

Tween Transform::DOLocalMoveZ(float end, float duration) {
    return DOTween::To(
        *this, [this] { return localPosition().z; },
        [this](float v) { SetLocalPosition({localPosition().x, localPosition().y, v}); }, end, duration);
}

Tween Transform::DOScale(Vector3 end, float duration) {
    return DOTween::To(*this, [this] { return localScale(); }, [this](Vector3 v) { SetLocalScale(v); }, end, duration);
}

// All three axes end equal, even from an uneven start.
Tween Transform::DOScale(float end, float duration) { return DOScale(Vector3{end, end, end}, duration); }

Tween Transform::DOScaleX(float end, float duration) {
    return DOTween::To(
        *this, [this] { return localScale().x; },
        [this](float v) { SetLocalScale({v, localScale().y, localScale().z}); }, end, duration);
}

Tween Transform::DOScaleY(float end, float duration) {
    return DOTween::To(
        *this, [this] { return localScale().y; },
        [this](float v) { SetLocalScale({localScale().x, v, localScale().z}); }, end, duration);
}

Tween Transform::DORotate(Vector3 endEuler, float duration) {
    return Rotate(*this, [this] { return eulerAngles(); }, [this](Vector3 v) { SetEulerAngles(v); }, endEuler,
                  duration);
}

Tween Transform::DOLocalRotate(Vector3 endEuler, float duration) {
    return Rotate(*this, [this] { return localEulerAngles(); }, [this](Vector3 v) { SetLocalEulerAngles(v); },
                  endEuler, duration);
}

// The start scale is read when the tween begins, so a punch begun during another returns to the
// scale it found, not to the resting one.
Tween Transform::DOPunchScale(Vector3 punch, float duration, int vibrato, float elasticity) {
    // Zero half cycles would keep the sine at 0 throughout. Both limits must come before the shape
    // lambda copies the values.
    vibrato = std::max(vibrato, 1);
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    return Offset(
        *this, [this] { return localScale(); }, [this](Vector3 v) { SetLocalScale(v); },
        [=](float t) { return PunchOffset(punch, vibrato, elasticity, t); }, duration);
}

// Each update writes start plus offset over the whole world position, so other movement of this
// Transform during the shake is overwritten.
Tween Transform::DOShakePosition(float duration, float strength) {
    // Seeded by the instance id, so repeated shakes of one Transform follow the same path, scaled
    // by strength.
    auto points = ShakePoints(strength, static_cast<unsigned>(GetInstanceID()));
    return Offset(
        *this, [this] { return position(); }, [this](Vector3 v) { SetPosition(v); },
        [points = std::move(points)](float t) { return AlongPoints(points, t); }, duration);
}

// Reaches tweens from all the shortcuts here, since each has this Transform as its target.
int Transform::DOKill(bool complete) { return DOTween::Kill(*this, complete); }

}  // namespace engine
