/*
 * Turns a polyline with a width and colour at each point into an indexed triangle list.
 * AppendStroke walks the points carrying the current Section, four vertex indices across the
 * stroke, and Quad joins it to the next one; straight points, bends and reversals differ only in
 * how that next section is made. Strokes append to the same two vectors, so several can share a
 * mesh until Clear, and later ones draw over earlier ones.
 */
#include "platform/render/line_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kSliceLength = 24;  // pixels
constexpr float kFeather = 0.5f;    // pixels each side of the true edge

Vector2 Normal(Vector2 d) { return {-d.y, d.x}; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Angle(Vector2 v) { return std::atan2(v.y, v.x); }
Color Transparent(Color c) { return {c.r, c.g, c.b, 0}; }
// A half width of 3 is solid out to 2.5 and fades to nothing at 3.5. Below 0.5 the core stays at 0
// instead of turning negative, which would swap its left and right edges.
float CoreRadius(const StrokePoint& p) { return std::max(p.halfWidth - kFeather, 0.f); }
float OuterRadius(const StrokePoint& p) { return p.halfWidth + kFeather; }

}  // namespace

void LineMesh::Clear() {
    vertices.clear();
    indices.clear();
}

int LineMesh::Add(Vector2 position, Color color) {
    vertices.push_back({position, color, {}});
    return static_cast<int>(vertices.size()) - 1;
}

LineMesh::Section LineMesh::Across(const StrokePoint& p, Vector2 n) {
    return {Add(p.position + n * OuterRadius(p), Transparent(p.color)), Add(p.position + n * CoreRadius(p), p.color),
            Add(p.position - n * CoreRadius(p), p.color), Add(p.position - n * OuterRadius(p), Transparent(p.color))};
}

LineMesh::Section LineMesh::Lerp(const Section& a, const Section& b, float t) {
    const auto mix = [&](int i, int j) {
        const Vertex u = vertices[static_cast<std::size_t>(i)], v = vertices[static_cast<std::size_t>(j)];
        return Add(Vector2::Lerp(u.position, v.position, t), Color::Lerp(u.color, v.color, t));
    };
    return {mix(a.outerLeft, b.outerLeft), mix(a.left, b.left), mix(a.right, b.right),
            mix(a.outerRight, b.outerRight)};
}

void LineMesh::Band(int a0, int a1, int b0, int b1) { indices.insert(indices.end(), {a0, a1, b1, a0, b1, b0}); }

void LineMesh::CoreBand(const Section& a, const Section& b, int aCentre, int bCentre) {
    // The convex outline a.left → a.right → b.right → b.left with the centres on their edges.
    int ring[6], n = 0;
    // At most six corners: four section ends plus two centres. A centre goes between the right and
    // left vertex of its own end, so the ring stays in outline order.
    if (aCentre >= 0) ring[n++] = aCentre;
    ring[n++] = a.right;
    ring[n++] = b.right;
    if (bCentre >= 0) ring[n++] = bCentre;
    ring[n++] = b.left;
    ring[n++] = a.left;
    // Fan from a centre when there is one; a plain quad otherwise.
    const int start = aCentre >= 0 ? 0 : bCentre >= 0 ? n - 3 : n - 1;
    for (int k = 1; k + 1 < n; ++k)
        indices.insert(indices.end(), {ring[start], ring[(start + k) % n], ring[(start + k + 1) % n]});
}

void LineMesh::Quad(const Section& from, const Section& to, int fromCentre, int toCentre) {
    // Long quads go in short slices: a software rasteriser walks each triangle's bounding
    // box, which for a long diagonal stroke is mostly empty.
    const auto at = [&](int i) { return vertices[static_cast<std::size_t>(i)].position; };
    const float length = Vector2::Distance((at(from.left) + at(from.right)) * 0.5f, (at(to.left) + at(to.right)) * 0.5f);
    // A 100 px quad gets 4 slices of 25 px, and anything under 48 px stays whole. The upper limit
    // bounds the vertex count of very long lines.
    const int slices = std::clamp(static_cast<int>(length / kSliceLength), 1, 256);
    Section a = from;
    for (int k = 1; k <= slices; ++k) {
        // The last slice ends on `to` itself rather than on an interpolated copy, so the next quad
        // shares its vertices and no seam opens.
        const Section b = k < slices ? Lerp(from, to, static_cast<float>(k) / static_cast<float>(slices)) : to;
        Band(a.outerLeft, a.left, b.outerLeft, b.left);
        // Cap centres lie only on the two real ends; the cuts between slices have none.
        CoreBand(a, b, k == 1 ? fromCentre : -1, k == slices ? toCentre : -1);
        Band(a.right, a.outerRight, b.right, b.outerRight);
        a = b;
    }
}

// `segments` must be at least 1, since it divides the sweep. It adds segments + 1 rim directions,
// each with a core and a feather vertex.
int LineMesh::Fan(const StrokePoint& p, float from, float sweep, int segments) {
    const int centre = Add(p.position, p.color);
    int core = -1, outer = -1;
    for (int j = 0; j <= segments; ++j) {
        const float a = from + sweep * static_cast<float>(j) / static_cast<float>(segments);
        const Vector2 dir{std::cos(a), std::sin(a)};
        const int c = Add(p.position + dir * CoreRadius(p), p.color);
        const int o = Add(p.position + dir * OuterRadius(p), Transparent(p.color));
        // The first direction has no predecessor, so it only sets the rim that the next one
        // connects to.
        if (core >= 0) {
            indices.insert(indices.end(), {centre, core, c});
            Band(core, outer, c, o);
        }
        core = c;
        outer = o;
    }
    return centre;
}

int LineMesh::Cap(const StrokePoint& p, Vector2 normal, int extra) {
    // Half a circle from `normal` round the back (the side `normal` turns to when rotated +90°).
    return extra > 0 ? Fan(p, Angle(normal), kPi, extra + 1) : -1;
}

// At least 8 segments, so a dot stays roundish even when the caller asks for few or none.
void LineMesh::AppendDot(const StrokePoint& p, int segments) { Fan(p, 0, 2 * kPi, std::max(segments, 8)); }

LineMesh::Section LineMesh::Corner(const StrokePoint& p, Vector2 d0, Vector2 d1, float reach, int extra,
                                   const Section& arriving, int arrivingCentre) {
    const Vector2 n0 = Normal(d0), n1 = Normal(d1);
    // Cross(d0, d1) is positive when the path turns towards +n, so the inner edge is then the left
    // one.
    const float side = Cross(d0, d1) > 0 ? 1.f : -1.f;  // the inner side of the turn, along +n
    const Vector2 miter = (n0 + n1).normalized() * side;
    // The inner edges meet at radius / cos(half the turn). For a 90° turn that is radius / 0.707,
    // so a core of 2.5 meets 3.54 px from p. The floor keeps the division finite in sharp turns.
    const float cosHalf = std::max(Vector2::Dot(miter * side, n0), 0.05f);
    const Color clear = Transparent(p.color);
    // `reach` stops the inner point from running past the end of a short neighbouring segment.
    const int inner = Add(p.position + miter * std::min(CoreRadius(p) / cosHalf, reach), p.color);
    const int innerFeather = Add(p.position + miter * std::min(OuterRadius(p) / cosHalf, reach + 2 * kFeather), clear);
    const auto outer = [&](Vector2 n, float r, Color c) { return Add(p.position - n * (side * r), c); };
    const int out0 = outer(n0, CoreRadius(p), p.color), out0Feather = outer(n0, OuterRadius(p), clear);
    const int out1 = outer(n1, CoreRadius(p), p.color), out1Feather = outer(n1, OuterRadius(p), clear);
    // The inner pair serves both the arriving and the leaving section, while each has its own
    // outer pair; the gap between those is what gets filled below.
    Quad(arriving, side > 0 ? Section{innerFeather, inner, out0, out0Feather} : Section{out0Feather, out0, inner, innerFeather},
         arrivingCentre);
    // Fill between the two segments' ends: two triangles to the centre, then the outer arc.
    const int centre = Add(p.position, p.color);
    indices.insert(indices.end(), {inner, out0, centre, inner, centre, out1});
    const float from = Angle(n0 * -side);
    // The difference of two angles can be nearly a full turn, so it is wrapped to the short way
    // round: from 170° to -170° gives -340°, which becomes 20°.
    float sweep = Angle(n1 * -side) - from;
    while (sweep > kPi) sweep -= 2 * kPi;
    while (sweep < -kPi) sweep += 2 * kPi;
    // With no extra vertices this is a single segment, the bevel.
    Fan(p, from, sweep, extra + 1);
    return side > 0 ? Section{innerFeather, inner, out1, out1Feather} : Section{out1Feather, out1, inner, innerFeather};
}

void LineMesh::AppendStroke(const std::vector<StrokePoint>& pts, int capVertices, int cornerVertices) {
    if (pts.empty()) return;
    if (pts.size() == 1) {
        // 6 cap vertices give 14 segments, the same as two caps of 7.
        if (capVertices > 0) AppendDot(pts[0], 2 * capVertices + 2);
        return;
    }
    // Neighbouring points need distinct positions, since the direction comes from their
    // difference.
    Vector2 d = (pts[1].position - pts[0].position).normalized();
    int centre = Cap(pts[0], Normal(d), capVertices);  // a cap's centre on `current`'s edge
    Section current = Across(pts[0], Normal(d));
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
        const StrokePoint& p = pts[i];
        const Vector2 next = (pts[i + 1].position - p.position).normalized();
        const float cross = Cross(d, next), dot = Vector2::Dot(d, next);
        // Nearly straight: a plain section is enough, with no arc to fill. The dot test matters
        // because the cross product is also near zero when the line doubles back.
        if (std::abs(cross) < 1e-3f && dot > 0) {
            const Section straight = Across(p, Normal(next));
            Quad(current, straight, centre);
            current = straight;
        } else if (dot < -0.9f) {
            // Doubling back: close this stroke and open a new one, caps meeting.
            const int extra = std::max(capVertices, cornerVertices);
            const Section end = Across(p, Normal(d));
            Quad(current, end, centre, Cap(p, -Normal(d), extra));
            centre = Cap(p, Normal(next), extra);
            current = Across(p, Normal(next));
            d = next;
            // Skips the reset of `centre` below, because the cap just opened must still reach the
            // next Quad.
            continue;
        } else {
            const float reach = std::min(Vector2::Distance(p.position, pts[i - 1].position),
                                         Vector2::Distance(p.position, pts[i + 1].position));
            // Never less than the half width, so a very short segment doesn't pull the inner
            // corner inside the stroke.
            current = Corner(p, d, next, std::max(reach, p.halfWidth), cornerVertices, current, centre);
        }
        centre = -1;
        d = next;
    }
    const Section end = Across(pts.back(), Normal(d));
    Quad(current, end, centre, Cap(pts.back(), -Normal(d), capVertices));
}

}  // namespace engine
