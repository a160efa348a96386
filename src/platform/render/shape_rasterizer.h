#pragma once
// Generated shapes: white, anti-aliased RGBA pictures (tinted when drawn), built once per
// set of parameters for the texture cache.
#include "platform/render/sprite.h"
#include "platform/render/surface_ops.h"

namespace engine {

struct ShapeParams {
    ShapeKind kind = ShapeKind::Rect;
    float radius = 0;     // RoundedRect/SoftShadow corner radius, fraction of the shorter side
    float thickness = 0;  // Ring: fraction of the radius; SoftShadow: blur, fraction of the shorter side
    float aspect = 1;     // width / height

    // Rounded to steps the eye cannot tell apart, so near-equal sprites share a texture.
    static ShapeParams Of(const Sprite& sprite);
    bool operator==(const ShapeParams&) const = default;
};

class ShapeRasterizer {
public:
    static constexpr int kShortSide = 256;  // texels on the shorter side
    // A soft shadow is all blur: a quarter of the texels looks the same however big it is drawn.
    static constexpr int kSoftShadowShortSide = 128;
    static constexpr int kLongSideMax = 2048;

    // Texels on the shorter side of the full-size picture.
    static int FullShortSide(const ShapeParams& params) {
        return params.kind == ShapeKind::SoftShadow ? kSoftShadowShortSide : kShortSide;
    }
    // `shortSide` texels on the shorter side (smaller for shapes drawn small); 0: full size.
    static SurfacePtr Rasterize(const ShapeParams& params, int shortSide = 0);
    // Texels on the longer side of the full-size picture.
    static int LongSide(const ShapeParams& params);
};

}  // namespace engine
