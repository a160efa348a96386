#include "platform/render/line_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

Vector2 Normal(Vector2 d) { return {-d.y, d.x}; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Angle(Vector2 v) { return std::atan2(v.y, v.x); }

}  // namespace

void LineMesh::Clear() {
    vertices.clear();
    indices.clear();
}

int LineMesh::Add(Vector2 position, Color color, float u) {
    vertices.push_back({position, color, {u, 0.5f}});
    return static_cast<int>(vertices.size()) - 1;
}

void LineMesh::Quad(int l0, int r0, int l1, int r1) {
    indices.insert(indices.end(), {l0, r0, r1, l0, r1, l1});
}

void LineMesh::Fan(const StrokePoint& p, float from, float sweep, int segments) {
    const int centre = Add(p.position, p.color, 0.5f);
    int previous = -1;
    for (int j = 0; j <= segments; ++j) {
        const float a = from + sweep * static_cast<float>(j) / static_cast<float>(segments);
        const int v = Add(p.position + Vector2{std::cos(a), std::sin(a)} * p.halfWidth, p.color, 0);
        if (previous >= 0) indices.insert(indices.end(), {centre, previous, v});
        previous = v;
    }
}

void LineMesh::Cap(const StrokePoint& p, Vector2 normal, int extra) {
    // Half a circle from `normal` round the back (the side `normal` turns to when rotated +90°).
    if (extra > 0) Fan(p, Angle(normal), kPi, extra + 1);
}

void LineMesh::AppendDot(const StrokePoint& p, int segments) { Fan(p, 0, 2 * kPi, std::max(segments, 8)); }

void LineMesh::Corner(const StrokePoint& p, Vector2 d0, Vector2 d1, float reach, int extra, int& left, int& right) {
    const Vector2 n0 = Normal(d0), n1 = Normal(d1);
    const float side = Cross(d0, d1) > 0 ? 1.f : -1.f;  // the inner side of the turn, along +n
    const Vector2 miter = (n0 + n1).normalized();
    const float miterLength = std::min(p.halfWidth / std::max(Vector2::Dot(miter, n0), 0.05f), reach);
    const float innerU = side > 0 ? 0.f : 1.f, outerU = 1 - innerU;
    const int inner = Add(p.position + miter * (side * miterLength), p.color, innerU);
    const int outer0 = Add(p.position - n0 * (side * p.halfWidth), p.color, outerU);
    const int outer1 = Add(p.position - n1 * (side * p.halfWidth), p.color, outerU);
    if (side > 0) Quad(left, right, inner, outer0);
    else Quad(left, right, outer0, inner);
    // Fill between the two segments' ends: two triangles to the centre, then the outer arc.
    const int centre = Add(p.position, p.color, 0.5f);
    indices.insert(indices.end(), {inner, outer0, centre, inner, centre, outer1});
    const float from = Angle(n0 * -side);
    float sweep = Angle(n1 * -side) - from;
    while (sweep > kPi) sweep -= 2 * kPi;
    while (sweep < -kPi) sweep += 2 * kPi;
    Fan(p, from, sweep, extra + 1);
    left = side > 0 ? inner : outer1;
    right = side > 0 ? outer1 : inner;
}

void LineMesh::AppendStroke(const std::vector<StrokePoint>& pts, int capVertices, int cornerVertices) {
    if (pts.empty()) return;
    if (pts.size() == 1) {
        if (capVertices > 0) AppendDot(pts[0], 2 * capVertices + 2);
        return;
    }
    Vector2 d = (pts[1].position - pts[0].position).normalized();
    Cap(pts[0], Normal(d), capVertices);
    int left = Add(pts[0].position + Normal(d) * pts[0].halfWidth, pts[0].color, 0);
    int right = Add(pts[0].position - Normal(d) * pts[0].halfWidth, pts[0].color, 1);
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
        const StrokePoint& p = pts[i];
        const Vector2 next = (pts[i + 1].position - p.position).normalized();
        const float cross = Cross(d, next), dot = Vector2::Dot(d, next);
        if (std::abs(cross) < 1e-3f && dot > 0) {
            // Straight on: one shared pair.
            const int l = Add(p.position + Normal(next) * p.halfWidth, p.color, 0);
            const int r = Add(p.position - Normal(next) * p.halfWidth, p.color, 1);
            Quad(left, right, l, r);
            left = l;
            right = r;
        } else if (dot < -0.9f) {
            // Doubling back: close this stroke and open a new one, caps meeting.
            const int l = Add(p.position + Normal(d) * p.halfWidth, p.color, 0);
            const int r = Add(p.position - Normal(d) * p.halfWidth, p.color, 1);
            Quad(left, right, l, r);
            Cap(p, -Normal(d), std::max(capVertices, cornerVertices));
            Cap(p, Normal(next), std::max(capVertices, cornerVertices));
            left = Add(p.position + Normal(next) * p.halfWidth, p.color, 0);
            right = Add(p.position - Normal(next) * p.halfWidth, p.color, 1);
        } else {
            const float reach = std::min(Vector2::Distance(p.position, pts[i - 1].position),
                                         Vector2::Distance(p.position, pts[i + 1].position));
            Corner(p, d, next, std::max(reach, p.halfWidth), cornerVertices, left, right);
        }
        d = next;
    }
    const StrokePoint& last = pts.back();
    const int l = Add(last.position + Normal(d) * last.halfWidth, last.color, 0);
    const int r = Add(last.position - Normal(d) * last.halfWidth, last.color, 1);
    Quad(left, right, l, r);
    Cap(last, -Normal(d), capVertices);
}

}  // namespace engine
