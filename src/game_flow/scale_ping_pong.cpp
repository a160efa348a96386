/*
 * Works out the object's scale each frame from the game time alone, so no phase is kept between
 * frames.
 */
#include "game_flow/scale_ping_pong.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/time/time.h"

namespace smile {

void ScalePingPong::Awake() { initScale = transform()->localScale().x; }

void ScalePingPong::Update() {
    // With x at 0, 0.4 s gives t = 0.1 and p = 0.1, full size; at 0.8 s p is back to 0.
    const float t = (Time::time() + x) * 0.25f;
    const float p = 0.1f - std::abs(std::fmod(t, 0.2f) - 0.1f);  // triangle wave, 0 to 0.1
    transform()->SetLocalScale(Vector3{1, 1, 1} * (initScale * (0.9f + p)));
}

}  // namespace smile
