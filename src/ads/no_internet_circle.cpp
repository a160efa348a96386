/*
 * Turns its transform about z by a step scaled to the frame time, so the speed does not hang on
 * the frame rate, and kills the transform's tweens when enabled or disabled.
 */
#include "ads/no_internet_circle.h"

#include "platform/core/transform.h"
#include "platform/time/time.h"
#include "platform/tween/dotween.h"

namespace smile {

void NoInternetCircle::Update() {
    Vector3 e = transform()->localEulerAngles();
    e.z += kDegreesPerSecond * Time::deltaTime();
    transform()->SetLocalEulerAngles(e);
}

void NoInternetCircle::OnEnable() { DOTween::Kill(*transform()); }

void NoInternetCircle::OnDisable() { DOTween::Kill(*transform()); }

}  // namespace smile
