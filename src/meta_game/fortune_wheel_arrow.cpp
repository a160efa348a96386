/*
 * Remembers the price zone that entered the trigger last, for GetSelectedPrice to hand out, and
 * tilts the pointer by 18 degrees when a star enters during a spin.
 */
#include "meta_game/fortune_wheel_arrow.h"

#include "meta_game/single_fortune_wheel_star.h"
#include "meta_game/single_price_zone.h"
#include "meta_game/spin_wheel.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/dotween.h"

namespace smile::ZindleMetaGame {

namespace {
constexpr float kSkipAngle = 18, kSkipSeconds = 0.18f;
}

void FortuneWheelArrow::OnTriggerEnter2D(Collider2D& other) {
    GameObject* g = other.gameObject();
    if (auto* zone = g->GetComponent<SinglePriceZone>()) _selectedPriceZone = zone;
    if (g->GetComponent<SingleFortuneWheelStar>() && spinWheel && spinWheel->IsSpinning()) Skip();
}

// The pointer flicks against the turn and falls back.
void FortuneWheelArrow::Skip() {
    Transform* t = transform();
    // Stars can follow each other within the 0.18 s fall, and two rotations must not pull the
    // pointer at once.
    DOTween::Kill(*t);
    t->SetLocalEulerAngles({0, 0, kSkipAngle});
    t->DOLocalRotate({0, 0, 0}, kSkipSeconds);
}

}  // namespace smile::ZindleMetaGame
