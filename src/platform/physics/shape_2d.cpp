/*
 * Implements containment, overlap and ray casts for circles and polygons. Overlaps chooses the
 * test by kind and swaps the operands when only this shape is a circle, so OverlapsPolygon gets
 * two polygons. The polygon code walks its edges through edgeCount, which lets segments and full
 * outlines share the same loops. A small tolerance makes boundary contact count despite rounding.
 */
#include "platform/physics/shape_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// An absolute length in the shape's own units; it does not grow with the shape.
constexpr float kEpsilon = 1e-5f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Projects p onto the line and clamps to the segment's ends. For a = (0,0), b = (4,0), p = (6,0),
// t is 1.5, clamped to 1, and the distance is 2. A zero-length segment uses t = 0 instead of
// dividing by zero.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = Vector2::Dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return Vector2::Distance(p, a + ab * t);
}

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // A proper crossing has c and d strictly on opposite sides of ab, and a and b on opposite
    // sides of cd.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Touching or collinear: an end lies on the other segment.
    return SegmentDistance(c, a, b) <= kEpsilon || SegmentDistance(d, a, b) <= kEpsilon ||
           SegmentDistance(a, c, d) <= kEpsilon || SegmentDistance(b, c, d) <= kEpsilon;
}

// Ray parameter where o + t·dir crosses segment ab, if it does at t ≥ 0.
std::optional<float> RayHitsSegment(Vector2 o, Vector2 dir, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float denom = Cross(dir, ab);
    if (std::fabs(denom) < 1e-9f) return std::nullopt;  // parallel: the neighbouring edges catch it
    // From (0,0) along (1,0) to the edge (2,-1)-(2,3), denom is 4, t = 8/4 = 2 and u = 1/4, a
    // quarter of the way up the edge.
    const float t = Cross(a - o, ab) / denom;
    const float u = Cross(a - o, dir) / denom;
    if (t < 0 || u < -kEpsilon || u > 1 + kEpsilon) return std::nullopt;
    return t;
}

}  // namespace

Shape2D Shape2D::Circle(Vector2 center, float radius) {
    Shape2D s;
    s.circle_ = true;
    s.center_ = center;
    // The distance tests add and compare radii, so the radius must not be negative.
    s.radius_ = std::fabs(radius);
    return s;
}

Shape2D Shape2D::Polygon(std::vector<Vector2> points) {
    Shape2D s;
    s.points_ = std::move(points);
    return s;
}

// Two points form one edge, not the same segment there and back. A single point has none, so
// callers treat it apart.
std::size_t Shape2D::edgeCount() const {
    const std::size_t n = points_.size();
    return n < 2 ? 0 : (n == 2 ? 1 : n);
}

bool Shape2D::Contains(Vector2 p) const {
    if (circle_) return Vector2::Distance(p, center_) <= radius_ + kEpsilon;
    if (points_.size() == 1) return Vector2::Distance(p, points_[0]) <= kEpsilon;
    bool inside = false;
    for (std::size_t i = 0; i < edgeCount(); ++i) {
        const Vector2 a = edgeStart(i), b = edgeEnd(i);
        if (SegmentDistance(p, a, b) <= kEpsilon) return true;
        // Counts the edges crossed going from p towards +x. The paired strict comparisons count a
        // shared vertex once and skip horizontal edges, so b.y - a.y is not zero in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    // A lone edge can flip the flag too, hence the check for three points.
    return points_.size() >= 3 && inside;
}

bool Shape2D::OverlapsCircle(Vector2 c, float r) const {
    if (circle_) return Vector2::Distance(c, center_) <= r + radius_ + kEpsilon;
    if (points_.empty()) return false;
    // Catches a small circle deep inside, out of reach of the edges.
    if (Contains(c)) return true;
    if (points_.size() == 1) return Vector2::Distance(c, points_[0]) <= r + kEpsilon;
    for (std::size_t i = 0; i < edgeCount(); ++i)
        if (SegmentDistance(c, edgeStart(i), edgeEnd(i)) <= r + kEpsilon) return true;
    return false;
}

bool Shape2D::OverlapsPolygon(const Shape2D& poly) const {
    if (points_.empty() || poly.points_.empty()) return false;
    // A one-point polygon has no edges and is settled by the containment tests below.
    for (std::size_t i = 0; i < edgeCount(); ++i)
        for (std::size_t j = 0; j < poly.edgeCount(); ++j)
            if (SegmentsIntersect(edgeStart(i), edgeEnd(i), poly.edgeStart(j), poly.edgeEnd(j))) return true;
    // No edges cross: either one lies wholly inside the other, or they are apart.
    return Contains(poly.points_[0]) || poly.Contains(points_[0]);
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (other.circle_) return OverlapsCircle(other.center_, other.radius_);
    if (circle_) return other.OverlapsCircle(center_, radius_);
    return OverlapsPolygon(other);
}

std::optional<float> Shape2D::Cast(Vector2 origin, Vector2 direction, float maxDistance) const {
    // Must come before the direction check, so a zero direction still hits a shape around the
    // origin.
    if (Contains(origin)) return 0.f;
    if (direction.magnitude() < 1e-6f) return std::nullopt;
    std::optional<float> best;
    if (circle_) {
        const Vector2 oc = origin - center_;
        const float b = Vector2::Dot(oc, direction);
        // Solves for the distance with a unit direction. From (-5,0) along (1,0) to radius 2 at
        // (0,0), b is -5 and disc is 4, so the near crossing is at 5 - 2 = 3.
        const float disc = b * b - (Vector2::Dot(oc, oc) - radius_ * radius_);
        if (disc >= 0 && -b - std::sqrt(disc) >= 0) best = -b - std::sqrt(disc);
    } else {
        for (std::size_t i = 0; i < edgeCount(); ++i)
            if (auto t = RayHitsSegment(origin, direction, edgeStart(i), edgeEnd(i)); t && (!best || *t < *best))
                best = t;
    }
    if (best && *best > maxDistance) return std::nullopt;
    return best;
}

Shape2D Shape2D::Transformed(const Matrix4x4& m) const {
    if (circle_) {
        const float scale = std::max(m.MultiplyVector({1, 0, 0}).magnitude(), m.MultiplyVector({0, 1, 0}).magnitude());
        return Circle(m.MultiplyPoint(center_), radius_ * scale);
    }
    std::vector<Vector2> world;
    world.reserve(points_.size());
    // The result's z is dropped, so a tilted object gives a foreshortened outline.
    for (Vector2 p : points_) world.push_back(m.MultiplyPoint(p));
    return Polygon(std::move(world));
}

}  // namespace engine
