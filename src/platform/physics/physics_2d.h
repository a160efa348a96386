#pragma once
// 2D queries over the enabled Collider2Ds, in the world's XY plane (z ignored), and the
// trigger step that reports enter events.
#include <limits>

#include "platform/physics/collider_2d.h"
#include "platform/physics/raycast_hit_2d.h"

namespace engine {

class Physics2D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The collider containing the point; when several do, the one with the lowest world z
    // (nearest a camera looking along +z), then the one enabled first. Null when none.
    static Collider2D* OverlapPoint(Vector2 point);
    // The first collider along the ray within `distance`. A collider containing the origin
    // is hit at distance 0, so a camera ray (whose direction has no XY part) picks what lies
    // under the pointer. Ties as in OverlapPoint.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity);

    // For each enabled 2D trigger: colliders that overlap it now and did not at the last
    // step get OnTriggerEnter2D on every ITriggerHandler2D of the trigger's object. Runs at
    // the start of every frame, before FixedUpdate and Update, as the engine we mirror
    // delivers trigger events after its physics step and before Update.
    static void StepTriggers();
    // Called by colliders as they are enabled: keeps StepTriggers hooked to the current world.
    static void EnsureTriggerStep();
};

}  // namespace engine
