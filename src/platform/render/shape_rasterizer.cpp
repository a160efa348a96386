/*
 * Builds each shape as a white picture whose alpha alone carries the form. Sprite values are first
 * rounded into parameters, which give the picture's width and height; every texel centre is then
 * measured as a signed distance to the shape's border, negative inside, and that distance becomes
 * coverage. Star and heart outlines are laid out once per picture, before the texel loop reads
 * them. Nothing is kept between calls, so equal parameters and size give equal pixels.
 */
#include "platform/render/shape_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Rounds to the nearest 1/steps: 0.2 at 256 steps is 51.2, so it becomes 51/256.
float Quantize(float v, float steps) { return std::round(v * steps) / steps; }

// Needs a and b to differ, since their difference is the divisor.
float SmoothStep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// Signed distance (negative inside) of a rounded box centred at the origin.
float RoundedBox(Vector2 p, Vector2 half, float r) {
    // Folds the point into one quadrant, relative to the centre of the corner's arc. With half
    // {10, 5} and r 2, the point {10, 0} gives q {2, -3} and a distance of 2 + 0 - 2 = 0, on the
    // border.
    const Vector2 q{std::abs(p.x) - half.x + r, std::abs(p.y) - half.y + r};
    const Vector2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return outside.magnitude() + std::min(std::max(q.x, q.y), 0.f) - r;
}

// Signed distance of a closed polygon (even-odd inside test).
float Polygon(Vector2 p, const std::vector<Vector2>& poly) {
    float best = 1e30f;
    bool inside = false;
    // j starts at the last point, so the closing edge is measured too.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[j], b = poly[i], e = b - a, w = p - a;
        // Clamping keeps the nearest point on the edge itself. Consecutive points must differ, or
        // this divides zero by zero.
        const float t = std::clamp(Vector2::Dot(w, e) / Vector2::Dot(e, e), 0.f, 1.f);
        best = std::min(best, (w - e * t).magnitude());
        // An edge counts only when its ends lie on different sides of p.y, which also rules out
        // e.y being 0 in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * e.x / e.y) inside = !inside;
    }
    return inside ? -best : best;
}

// Fits points (y up) into a w×h box with a margin, turning them y-down around the centre.
std::vector<Vector2> Fit(std::vector<Vector2> pts, float w, float h) {
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The smaller scale keeps the proportions, and the 2 leaves one texel free on each side for
    // the soft edge. The points must spread in both directions.
    const float scale = std::min((w - 2) / (hi.x - lo.x), (h - 2) / (hi.y - lo.y));
    const Vector2 mid = (lo + hi) * 0.5f;
    for (Vector2& p : pts) p = {w / 2 + (p.x - mid.x) * scale, h / 2 - (p.y - mid.y) * scale};
    return pts;
}

std::vector<Vector2> StarPoints(float w, float h) {
    std::vector<Vector2> pts;
    for (int k = 0; k < 10; ++k) {
        // Starts at the top and turns 36 degrees a step, alternating tips at radius 1 with notches
        // at 0.5.
        const float a = kPi / 2 + k * kPi / 5, r = k % 2 == 0 ? 1.f : 0.5f;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return Fit(std::move(pts), w, h);
}

std::vector<Vector2> HeartPoints(float w, float h) {
    std::vector<Vector2> pts;
    // Stops one step short of the full turn: repeating the first point would make a zero-length
    // edge, which Polygon cannot take.
    for (int k = 0; k < 96; ++k) {
        const float t = 2 * kPi * k / 96;
        const float s = std::sin(t);
        pts.push_back({16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)});
    }
    return Fit(std::move(pts), w, h);
}

// One picture's measurements in texels; polygon must be filled beforehand for the star and heart
// kinds and stays empty for the others.
struct Field {
    ShapeParams params;
    float w, h;
    std::vector<Vector2> polygon;

    // Coverage 0..1 of the texel whose centre is p (texel units, y down).
    float Coverage(Vector2 p) const {
        const Vector2 c{w / 2, h / 2}, half{w / 2, h / 2};
        const float shortSide = std::min(w, h);
        // Spreads the border over one texel: distance -0.5 is full, 0 is half and 0.5 is empty.
        const auto edge = [](float d) { return std::clamp(0.5f - d, 0.f, 1.f); };
        switch (params.kind) {
            case ShapeKind::None:
            case ShapeKind::Rect: return 1;
            case ShapeKind::RoundedRect:
                return edge(RoundedBox(p - c, half, std::clamp(params.radius, 0.f, 0.5f) * shortSide));
            case ShapeKind::Circle: return edge(Ellipse(p));
            case ShapeKind::Ring: {
                const float outer = Ellipse(p);
                // Distance to the hole's border. Thickness 0.25 on a short side of 256 puts it 32
                // texels inside the outer one.
                const float inner = outer + std::clamp(params.thickness, 0.f, 1.f) * shortSide / 2;
                return edge(std::max(outer, -inner));
            }
            case ShapeKind::Star:
            case ShapeKind::Heart: return edge(Polygon(p, polygon));
            case ShapeKind::StarOutline: {
                const float d = Polygon(p, polygon);
                // Keeps the band between the border and a line further in. Thickness is a share of
                // the whole short side here, so the same number is twice as many texels as for a
                // ring.
                return edge(std::max(d, -(d + std::clamp(params.thickness, 0.f, 0.5f) * shortSide)));
            }
            case ShapeKind::SoftShadow: {
                // Fades from nothing at the border to full 2·blur inside it.
                const float blur = std::max(1.f, std::clamp(params.thickness, 0.f, 0.25f) * shortSide);
                const float r = std::clamp(params.radius, 0.f, 0.5f) * shortSide;
                return 1 - SmoothStep(-2 * blur, 0, RoundedBox(p - c, half, r));
            }
        }
        return 0;
    }
    // Approximate distance to the inscribed ellipse, exact for circles.
    float Ellipse(Vector2 p) const {
        // Scaled by the short side, so on a 200 by 100 ellipse a point 10 texels beyond the right
        // end measures 5.
        const Vector2 n{(p.x - w / 2) / (w / 2), (p.y - h / 2) / (h / 2)};
        return (n.magnitude() - 1) * std::min(w, h) / 2;
    }
};

}  // namespace

ShapeParams ShapeParams::Of(const Sprite& sprite) {
    ShapeParams p;
    p.kind = sprite.shape;
    p.radius = Quantize(sprite.radius, 256);
    p.thickness = Quantize(sprite.thickness, 256);
    const float aspect = sprite.size.y > 0 ? std::abs(sprite.size.x / sprite.size.y) : 1.f;
    // A plain rectangle is solid at any proportion, so all of them share aspect 1. The lower clamp
    // also catches ratios that round to 0, which PictureSize would divide by.
    p.aspect = p.kind == ShapeKind::Rect ? 1.f : std::clamp(Quantize(aspect, 32), 1.f / 32, 32.f);
    return p;
}

namespace {

// Width and height of the picture with `shortSide` texels on its shorter side.
std::pair<int, int> PictureSize(float aspect, int shortSide) {
    const float side = static_cast<float>(shortSide);
    // Aspect 4 at 256 gives 1024 by 256; aspect 16 would give 4096 and is cut to 2048, so the
    // picture is then less elongated than the sprite.
    const int longSide =
        std::min(ShapeRasterizer::kLongSideMax, static_cast<int>(std::lround(aspect >= 1 ? side * aspect : side / aspect)));
    return aspect >= 1 ? std::pair{longSide, shortSide} : std::pair{shortSide, longSide};
}

}  // namespace

int ShapeRasterizer::LongSide(const ShapeParams& params) {
    const auto [w, h] = PictureSize(params.aspect, FullShortSide(params));
    return std::max(w, h);
}

SurfacePtr ShapeRasterizer::Rasterize(const ShapeParams& params, int shortSide) {
    // Zero or less means full size. The floor of 4 keeps Fit's box positive after its margin.
    const auto [w, h] = PictureSize(params.aspect, std::max(shortSide > 0 ? shortSide : FullShortSide(params), 4));
    SurfacePtr surface = NewRgbaSurface(w, h);
    if (!surface) return nullptr;
    Field field{params, static_cast<float>(w), static_cast<float>(h), {}};
    if (params.kind == ShapeKind::Star || params.kind == ShapeKind::StarOutline) field.polygon = StarPoints(field.w, field.h);
    if (params.kind == ShapeKind::Heart) field.polygon = HeartPoints(field.w, field.h);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, which may be larger than w * 4.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            const float alpha = field.Coverage({x + 0.5f, y + 0.5f});
            // Colour stays white even where alpha is 0, so filtering does not pull a dark fringe
            // into the edges.
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    }
    return surface;
}

}  // namespace engine
