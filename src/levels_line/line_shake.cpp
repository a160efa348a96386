/*
 * Swings a line sideways on a sine that fades evenly to nothing. Each frame's offset is added to
 * the pose stored by Start, so the offsets never pile up.
 */
#include "levels_line/line_shake.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/line_renderer.h"
#include "platform/time/time.h"

namespace smile {

namespace {
constexpr float kTwoPi = 6.2831853f;
}

void LineShake::Start() {
    if (auto* line = gameObject()->GetComponent<LineRenderer>()) rest_ = line->positions();
    restPosition_ = transform()->localPosition();
}

void LineShake::Update() {
    elapsed_ += Time::deltaTime();
    if (elapsed_ >= duration) {
        // The exact rest pose goes back before the component, not its object, is destroyed.
        Offset(0);
        GameObject::Destroy(this);
        return;
    }
    const float fade = 1 - elapsed_ / duration;
    // With the defaults, at 0.3 s fade is 0.5, so the swing stays within 0.06.
    Offset(amplitude * fade * std::sin(kTwoPi * frequency * elapsed_));
}

// Points are in world space, so they move by themselves; the transform carries the cross.
void LineShake::Offset(float x) {
    if (auto* line = gameObject()->GetComponent<LineRenderer>()) {
        std::vector<Vector3> moved = rest_;
        for (Vector3& p : moved) p.x += x;
        line->SetPositions(moved);
    }
    transform()->SetLocalPosition({restPosition_.x + x, restPosition_.y, restPosition_.z});
}

}  // namespace smile
