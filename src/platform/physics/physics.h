#pragma once
// 3D picking: a ray meets each collider where it crosses the collider's plane (from the
// object's world matrix), and hits when that point lies inside the shape. Serves the
// level field seen straight on and the meta board's flat cells under a tilted camera
// alike; 2D colliders count too, so one camera ray picks either.
#include <limits>
#include <vector>

#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"

namespace engine {

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance (ties: the collider enabled first). A plane seen
    // edge-on is not hit; a hit needs distance ≥ 0, so colliders behind the origin are missed.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity);
};

}  // namespace engine
