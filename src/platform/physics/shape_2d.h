#pragma once
// A planar collider shape: a circle or a closed polygon (even-odd filled, so a stroke that
// crosses itself still encloses what it loops around). Colliders describe themselves as a
// Shape2D in local coordinates and carry it into world space for 2D queries.
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Shape2D {
public:
    static Shape2D Circle(Vector2 center, float radius);
    // Fewer than three points encloses nothing but still touches along its edge.
    static Shape2D Polygon(std::vector<Vector2> points);

    // Points on the boundary count as inside.
    bool Contains(Vector2 p) const;
    // Touching counts as overlapping.
    bool Overlaps(const Shape2D& other) const;
    // Distance from `origin` along the unit `direction` to where the ray first meets the
    // shape, at most `maxDistance`; 0 when the origin is inside.
    std::optional<float> Cast(Vector2 origin, Vector2 direction, float maxDistance) const;

    // The shape carried through `m` (local → world), seen in the world's XY plane. A circle
    // keeps its roundness with the larger of the x and y scales.
    Shape2D Transformed(const Matrix4x4& m) const;

private:
    bool OverlapsCircle(Vector2 c, float r) const;
    bool OverlapsPolygon(const Shape2D& poly) const;
    std::size_t edgeCount() const;
    Vector2 edgeStart(std::size_t i) const { return points_[i]; }
    Vector2 edgeEnd(std::size_t i) const { return points_[(i + 1) % points_.size()]; }

    bool circle_ = false;
    Vector2 center_;
    float radius_ = 0;
    std::vector<Vector2> points_;
};

}  // namespace engine
