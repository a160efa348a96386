/*
 * Turns a sprite, its rect and its fill state into a convex or centre-based outline in local
 * space, then into screen vertices with matching uv. DrawGraphic runs the chain: choose a texture
 * by on-screen size, fit the picture, cut the fill, transform, emit. The order matters, because
 * the fit needs the texture's proportions and the uv is measured against the fitted picture, not
 * the cut one. Outlines that are rectangles leave as one quad, the rest as a triangle fan around
 * their first point.
 */
#include "platform/render/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/render_device.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"

namespace engine {
namespace {

// Runs bottom-left, top-left, top-right, bottom-right; DrawAsQuad recognises a rectangle by this
// order.
std::vector<Vector2> Corners(Rect r) {
    return {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
}

// Where a ray from the centre at `degrees` leaves the rect.
Vector2 EdgePoint(Rect r, float degrees) {
    const Vector2 d{std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)};
    const float hw = r.width / 2, hh = r.height / 2;
    // A ray parallel to a pair of sides never meets them, so a huge distance lets the other axis
    // win the min below.
    const float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f;
    return r.center() + d * std::min(tx, ty);
}

std::vector<Vector2> RadialFan(Rect r, int origin, float amount) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360;
    // Steps along the clockwise sweep; the rect's corners must be vertices of the fan.
    std::vector<float> steps{0, sweep};
    const float a = std::atan2(r.height, r.width) * Rad2Deg;
    for (float corner : {a, 180 - a, 180 + a, 360 - a}) {
        // Clockwise distance from the start, wrapped into 0..360. Starting at the top (90) of a
        // square, the corner at 45 gives 45 and the one at 135 gives 315, so a quarter fill (sweep
        // 90) picks up only the first.
        const float k = std::fmod(std::fmod(start - corner, 360.f) + 360.f, 360.f);
        if (k > 0 && k < sweep) steps.push_back(k);
    }
    // Wrapping leaves the corners out of sweep order, and the fan would fold over itself unsorted.
    std::sort(steps.begin(), steps.end());
    std::vector<Vector2> fan{r.center()};
    for (float k : steps) fan.push_back(EdgePoint(r, start - k));
    return fan;
}

// A rectangle goes to the device as one quad: a software renderer fills or copies it as a
// rectangle, where two triangles would each blend their whole bounding box.
bool DrawAsQuad(RenderDevice& device, const Texture* texture, const std::vector<Vector2>& fan,
                const std::vector<Vertex>& vertices) {
    // Tested in local space with exact equality, so a rotated image still qualifies.
    if (fan.size() != 4 || fan[0].x != fan[1].x || fan[1].y != fan[2].y || fan[2].x != fan[3].x || fan[3].y != fan[0].y)
        return false;
    // Corners by their place in the picture: top-left, top-right, bottom-right, bottom-left.
    Vector2 lo = vertices[0].uv, hi = vertices[0].uv;
    for (const Vertex& v : vertices) {
        lo = {std::min(lo.x, v.uv.x), std::min(lo.y, v.uv.y)};
        hi = {std::max(hi.x, v.uv.x), std::max(hi.y, v.uv.y)};
    }
    // Without extent in uv the four corners cannot be told apart; the caller then draws triangles.
    if (hi.x == lo.x || hi.y == lo.y) return false;
    Vector2 corners[4];
    for (const Vertex& v : vertices) {
        const bool right = v.uv.x == hi.x, bottom = v.uv.y == hi.y;
        corners[bottom ? (right ? 2 : 3) : (right ? 1 : 0)] = v.position;
    }
    device.DrawQuad(texture, corners, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, vertices[0].color);
    return true;
}

}  // namespace

// Fits by the cropped sprite's proportions and shares out the spare room by the pivot. With aspect
// 2, a 300×100 rect and pivot x 0.5, the picture is 200 wide and moves right by 50.
Rect Image::PictureRect(Rect r, const Texture* texture) const {
    if (!preserveAspect || !texture || texture->height == 0 || r.width <= 0 || r.height <= 0) return r;
    const float aspect = (texture->width * sprite.uv.width) / (texture->height * sprite.uv.height);
    const Vector2 pv = rectTransform()->pivot;
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * pv.x, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * pv.y, r.width, h};
}

std::vector<Vector2> Image::VisibleFan(Rect r) const {
    const float f = fillAmount_;
    if (!filled || f >= 1) return Corners(r);
    // An empty outline makes DrawGraphic stop before drawing.
    if (f <= 0) return {};
    switch (fillMethod) {
    case FillMethod::Horizontal:
        // Origin 1 keeps the right end: width 200 at 0.25 starts 150 in and is 50 wide.
        return Corners({fillOrigin == 1 ? r.x + r.width * (1 - f) : r.x, r.y, r.width * f, r.height});
    case FillMethod::Vertical:
        return Corners({r.x, fillOrigin == 1 ? r.y + r.height * (1 - f) : r.y, r.width, r.height * f});
    case FillMethod::Radial360:
        return RadialFan(r, fillOrigin, f);
    }
    return {};
}

// Dividing by the crop gives the whole texture's size: a sprite using a quarter of the width,
// drawn 50 pixels wide, needs 200. The more demanding axis decides.
float Image::LaidOutPixels(const Canvas& canvas, Rect r) const {
    return canvas.scaleFactor() * std::max(r.width / std::max(sprite.uv.width, 1e-3f), r.height / std::max(sprite.uv.height, 1e-3f));
}

float Image::DrawnPixels(const Canvas& canvas, Rect r) const {
    const Vector2 local[3] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}};
    Vector2 screen[3];
    ToDevice(canvas, local, screen, 3);
    const float across = Vector2::Distance(screen[0], screen[1]) / std::max(sprite.uv.width, 1e-3f);
    const float down = Vector2::Distance(screen[0], screen[2]) / std::max(sprite.uv.height, 1e-3f);
    // Never below the laid-out size: a panel that scales in would otherwise make a copy at
    // every halving it grows through.
    return std::max({across, down, LaidOutPixels(canvas, r)});
}

void Image::Prepare(RenderDevice& device) const {
    if (sprite.empty()) return;
    const Canvas* canvas = Canvas::RootOf(*gameObject());
    const RectTransform* rt = rectTransform();
    device.Prepare(sprite, canvas && rt ? LaidOutPixels(*canvas, rt->rect()) : 0);
}

void Image::DrawGraphic(RenderDevice& device, const Canvas& canvas, float alpha) const {
    const RectTransform* rt = rectTransform();
    const Color tint = DrawColor(alpha);
    if (!rt || tint.a <= 0) return;
    const Texture* texture = sprite.empty() ? nullptr : device.SpriteTextureAt(sprite, DrawnPixels(canvas, rt->rect()));
    // A sprite whose texture is unavailable draws nothing, rather than a plain coloured rectangle.
    if (!sprite.empty() && !texture) return;
    const Rect pic = PictureRect(rt->rect(), texture);
    const std::vector<Vector2> fan = VisibleFan(pic);
    // Also guards the divisions by the picture's size below.
    if (fan.size() < 3 || pic.width == 0 || pic.height == 0) return;

    std::vector<Vector2> screen(fan.size());
    ToDevice(canvas, fan.data(), screen.data(), static_cast<int>(fan.size()));
    // Sprite uv is bottom-up; texture uv is top-down.
    const Rect uv = sprite.uv;
    std::vector<Vertex> vertices;
    vertices.reserve(fan.size());
    for (std::size_t i = 0; i < fan.size(); ++i) {
        // Fractions of the full picture, so a fill crops the image instead of squeezing it.
        const float fx = (fan[i].x - pic.x) / pic.width, fy = (fan[i].y - pic.y) / pic.height;
        vertices.push_back({screen[i], tint, {uv.x + fx * uv.width, 1 - (uv.y + fy * uv.height)}});
    }
    if (DrawAsQuad(device, texture, fan, vertices)) return;
    std::vector<int> indices;
    // Five points give triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    device.DrawGeometry(texture, vertices, indices);
}

}  // namespace engine
