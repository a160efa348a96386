/*
 * Projects a line's points to device pixels, spreads width and colour along its length and
 * triangulates the result as a solid stroke, dashes or dots, sent to the device in one call. Order
 * in the mesh is drawing order, so the glow is appended before the line and the shadow's triangles
 * are moved ahead of both. The working buffers are one static set shared by all lines, and
 * material looks sit in a static table looked up by name at each draw.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/line_mesh.h"

namespace engine {

namespace {

constexpr float kDashOn = 0.5f;  // share of a pattern period that is drawn

// Scratch reused by every line each frame.
struct Scratch {
    std::vector<StrokePoint> points, piece;
    std::vector<float> distance;  // along the line, pixels
    LineMesh mesh;
};

// The contents hold only for the Draw in progress, and two lines can't be drawn at the same time
// from different threads.
Scratch& Buffers() {
    static Scratch s;
    return s;
}

// Needs at least two points. With distances 0, 10 and 30, along = 15 finds i = 2 and t = 0.25. The
// clamp keeps both i - 1 and i valid when `along` is at the very start or end.
StrokePoint At(const Scratch& s, float along) {
    const auto it = std::upper_bound(s.distance.begin(), s.distance.end(), along);
    const std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(it - s.distance.begin()), 1, s.points.size() - 1);
    const float span = s.distance[i] - s.distance[i - 1];
    const float t = span > 0 ? (along - s.distance[i - 1]) / span : 0;
    const StrokePoint& a = s.points[i - 1];
    const StrokePoint& b = s.points[i];
    return {Vector2::Lerp(a.position, b.position, t), a.halfWidth + (b.halfWidth - a.halfWidth) * Clamp01(t),
            Color::Lerp(a.color, b.color, t)};
}

// The stretch [from, to] of the line as its own polyline.
void Piece(Scratch& s, float from, float to) {
    s.piece.clear();
    s.piece.push_back(At(s, from));
    // The comparisons are strict because a point exactly at `from` or `to` is already added by At,
    // and a repeat would make a segment without direction.
    for (std::size_t i = 0; i < s.points.size(); ++i)
        if (s.distance[i] > from && s.distance[i] < to) s.piece.push_back(s.points[i]);
    // An empty stretch stays a single point, which AppendStroke turns into a dot when caps are on.
    if (to > from) s.piece.push_back(At(s, to));
}

// The mesh again, shifted and in the shadow's colour, ahead of the line so it draws under it.
void AddShadow(LineMesh& mesh, Color shadow, Vector2 offsetPixels) {
    const std::size_t count = mesh.vertices.size();
    mesh.vertices.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        Vertex v = mesh.vertices[i];
        v.position = v.position + offsetPixels;
        // Multiplying by the vertex's own alpha keeps the feathered edge transparent in the shadow
        // too.
        v.color = {shadow.r, shadow.g, shadow.b, shadow.a * v.color.a};
        mesh.vertices.push_back(v);
    }
    const std::size_t indexCount = mesh.indices.size();
    std::vector<int> indices;
    indices.reserve(2 * indexCount);
    // With 100 vertices, triangle 0, 1, 2 gets a shadow triangle 100, 101, 102, listed before it.
    for (std::size_t i = 0; i < indexCount; ++i) indices.push_back(mesh.indices[i] + static_cast<int>(count));
    indices.insert(indices.end(), mesh.indices.begin(), mesh.indices.end());
    mesh.indices = std::move(indices);
}

// The whole line widened and in the glow's colour, first so it draws under the line.
void AppendGlow(Scratch& s, Color glow, float widthFactor, int capVertices, int cornerVertices) {
    // Borrows `piece` as a widened copy, since `points` is still needed for the line. The dashes
    // refill `piece`, so the glow has to be finished before them.
    s.piece = s.points;
    for (StrokePoint& p : s.piece) {
        p.halfWidth *= widthFactor;
        p.color = {glow.r, glow.g, glow.b, glow.a * p.color.a};
    }
    s.mesh.AppendStroke(s.piece, capVertices, cornerVertices);
}

}  // namespace

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) points_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)] : Vector3{};
}

std::vector<Vector3> LineRenderer::worldPositions() const {
    if (useWorldSpace) return points_;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (Vector3 p : points_) out.push_back(m.MultiplyPoint(p));
    return out;
}

// The middle of the points' bounding box, taken in the space the points are stored in and then
// moved to world space; without points it is the object's position.
Vector3 LineRenderer::boundsCenter() const {
    if (points_.empty()) return transform()->position();
    Vector3 lo = points_[0], hi = points_[0];
    for (Vector3 p : points_) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const Vector3 mid = (lo + hi) * 0.5f;
    return useWorldSpace ? mid : transform()->TransformPoint(mid);
}

// A radius around boundsCenter, measured in world space so that the object's scale counts, plus
// the larger end width.
float LineRenderer::boundsExtent() const {
    const Vector3 centre = boundsCenter();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    float reach = 0;
    for (Vector3 p : points_) reach = std::max(reach, Vector3::Distance(useWorldSpace ? p : m.MultiplyPoint(p), centre));
    return reach + widthMultiplier * std::max(startWidth, endWidth);
}

namespace {
// Built on first use, so materials can be registered during static initialisation. Map entries
// don't move, so a pointer from FindMaterial outlives later additions, and redefining a name
// changes the look it points to.
std::map<std::string, LineMaterialLook>& Materials() {
    static std::map<std::string, LineMaterialLook> materials;
    return materials;
}
Color WithMaterial(Color own, const LineMaterialLook* look) { return look && own == Color::white() ? look->color : own; }
Color EndWithMaterial(Color own, const LineMaterialLook* look) {
    // A white end takes the gradient's end colour if there is one, otherwise the material's main
    // colour, so the line is then uniform.
    return look && own == Color::white() && look->endColor.a > 0 ? look->endColor : WithMaterial(own, look);
}
}  // namespace

void LineRenderer::DefineMaterial(const std::string& name, LineMaterialLook look) { Materials()[name] = look; }

const LineMaterialLook* LineRenderer::FindMaterial(const std::string& name) {
    auto it = Materials().find(name);
    return it == Materials().end() ? nullptr : &it->second;
}

void LineRenderer::Draw(RenderDevice& device, const Camera& camera) const {
    if (points_.empty()) return;
    const LineMaterialLook* look = materialName.empty() ? nullptr : FindMaterial(materialName);
    const Color fromColor = WithMaterial(startColor, look), toColor = EndWithMaterial(endColor, look);
    // A material's pattern replaces the line's own even when it is Solid.
    const LinePattern drawnPattern = look ? look->pattern : pattern;
    Scratch& s = Buffers();
    const Camera::View view = camera.view();
    const Matrix4x4 toWorld = useWorldSpace ? Matrix4x4::Identity() : transform()->localToWorldMatrix();
    s.points.clear();
    s.distance.clear();
    for (Vector3 p : points_) {
        const Vector2 screen = view.ToDevice(toWorld.MultiplyPoint(p));
        // Points closer than 0.01 px to the last kept one are dropped, as the mesh couldn't get a
        // direction from them. The first is always kept, so `distance` isn't empty below.
        if (!s.points.empty() && Vector2::Distance(screen, s.points.back().position) < 0.01f) continue;
        s.distance.push_back(s.points.empty() ? 0 : s.distance.back() + Vector2::Distance(screen, s.points.back().position));
        s.points.push_back({screen, 0, {}});
    }
    // Widths and colours run from start to end by length along the line, as Unity does.
    const float total = s.distance.back(), ppu = view.pixelsPerUnit();
    float widest = 0;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        const float t = total > 0 ? s.distance[i] / total : 0;
        const float width = (look ? look->widthScale : 1.f) * widthMultiplier * Lerp(startWidth, endWidth, t) * ppu;
        // Thin lines are drawn at least 1 px wide: a width of 0.3 still gets a half width of 0.5.
        // `widest` keeps the unclamped value, so a line of zero width is skipped rather than drawn
        // as a hairline.
        s.points[i].halfWidth = std::max(width, 1.f) * 0.5f;
        s.points[i].color = Color::Lerp(fromColor, toColor, t);
        widest = std::max(widest, width);
    }
    if (widest <= 0 || (fromColor.a <= 0 && toColor.a <= 0)) return;

    s.mesh.Clear();
    if (look && look->glow.a > 0) AppendGlow(s, look->glow, look->glowWidth, numCapVertices, numCornerVertices);
    const float period = patternLength * ppu;
    // A pattern of a pixel or less can't be seen, and a period of zero or below would keep the
    // loops from advancing.
    if (drawnPattern == LinePattern::Solid || period <= 1) {
        s.mesh.AppendStroke(s.points, numCapVertices, numCornerVertices);
    } else if (drawnPattern == LinePattern::Dashed) {
        // Round caps stick out by half the width: pull the dash ends in to keep the rhythm.
        const float inset = numCapVertices > 0 ? widest * 0.5f : 0;
        // A line reduced to one point has total 0, so neither pattern loop runs and At isn't
        // called with too few points.
        for (float start = 0; start < total; start += period) {
            // With a period of 40 and a width of 8 the first dash is 0 to 20; it is cut to 4 to 16
            // and its caps fill it out again.
            const float from = start + inset, to = std::min(start + period * kDashOn, total) - inset;
            // When the caps use up the whole dash, `to` falls below `from` and the piece becomes
            // one dot.
            Piece(s, from, std::max(from, to));
            s.mesh.AppendStroke(s.piece, numCapVertices, numCornerVertices);
        }
    } else {
        // Dots sit in the middle of their periods: a period of 40 on a 100 px line puts them at
        // 20, 60 and 100.
        for (float at = period * 0.5f; at <= total; at += period) s.mesh.AppendDot(At(s, at), 2 * numCapVertices + 2);
    }
    // Has to come last, as it copies whatever the mesh holds, glow included. World y points the
    // other way from device y, hence the minus.
    if (shadowColor.a > 0) AddShadow(s.mesh, shadowColor, Vector2{shadowOffset.x, -shadowOffset.y} * ppu);
    device.DrawGeometry(nullptr, s.mesh.vertices, s.mesh.indices);
}

}  // namespace engine
