#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/game_object.h"
#include "platform/physics/collider_registry.h"

namespace engine {
namespace {

// A collapsed transform (a zero scale) has no plane to hit.
bool Degenerate(const Matrix4x4& m) {
    const Vector3 x = m.MultiplyVector({1, 0, 0}), y = m.MultiplyVector({0, 1, 0}), z = m.MultiplyVector({0, 0, 1});
    return std::fabs(Vector3::Dot(Vector3::Cross(x, y), z)) < 1e-12f;
}

// Distance along the unit-direction ray to where it meets the collider, if it does.
std::optional<float> Intersect(const Collider& c, const Ray& ray, float maxDistance) {
    const Matrix4x4 toWorld = c.transform()->localToWorldMatrix();
    if (Degenerate(toWorld)) return std::nullopt;
    const Matrix4x4 toLocal = toWorld.Inverse();
    // An affine map keeps the ray's parameter, so t in local space is the world distance.
    const Vector3 o = toLocal.MultiplyPoint(ray.origin);
    const Vector3 d = toLocal.MultiplyVector(ray.direction);
    if (std::fabs(d.z) < 1e-9f) return std::nullopt;
    const float t = (c.LocalPlaneZ() - o.z) / d.z;
    if (t < 0 || t > maxDistance) return std::nullopt;
    const Vector3 p = o + d * t;
    if (!c.LocalShape().Contains({p.x, p.y})) return std::nullopt;
    return t;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    const Ray unit{ray.origin, ray.direction.normalized()};
    std::vector<RaycastHit> hits;
    if (unit.direction == Vector3::zero()) return hits;
    for (const auto& ref : ColliderRegistry::all()) {
        Collider* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto t = Intersect(*c, unit, maxDistance)) hits.push_back({c, unit.GetPoint(*t), *t});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    auto hits = RaycastAll(ray, maxDistance);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) {
    return Raycast(Ray{origin, direction}, hit, maxDistance);
}

}  // namespace engine
