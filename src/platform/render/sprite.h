#pragma once
// What a sprite renderer or UI image shows: an emoji glyph, a generated shape, a picture
// made from content (see Pictures), or a sub-rectangle of any of them. Cheap to copy; the pixels live in the device's texture cache.
#include <string>

#include "platform/core/math.h"

namespace engine {

enum class ShapeKind {
    None,
    Rect,          // plain filled rectangle
    RoundedRect,   // corners of `radius` (fraction of the shorter side); the texture takes the sprite's aspect
    Circle,
    Ring,          // `thickness` as a fraction of the radius
    Star,          // five points
    StarOutline,   // the star's outline, `thickness` as a fraction of the short side
    Heart,
    SoftShadow,    // blurred rounded rectangle filling the sprite, for panel shadows (`thickness` = blur)
};

struct Sprite {
    enum class Kind { None, Emoji, Shape, Picture };
    Kind kind = Kind::None;
    std::string emoji;      // UTF-8 text of one emoji (Kind::Emoji)
    std::string picture;    // name under which Pictures makes its pixels (Kind::Picture)
    ShapeKind shape = ShapeKind::None;
    float radius = 0;       // RoundedRect corner radius, fraction of the shorter side (0..0.5)
    float thickness = 0.2f; // Ring thickness
    Rect uv{0, 0, 1, 1};    // normalized sub-rectangle of the source (halves of an emoji…)
    // Size in world units at scale 1 (pixelsPerUnit of Unity's import settings folded in).
    Vector2 size{1, 1};

    bool empty() const { return kind == Kind::None; }
    bool operator==(const Sprite& o) const {
        return kind == o.kind && emoji == o.emoji && picture == o.picture && shape == o.shape && radius == o.radius &&
               thickness == o.thickness && uv == o.uv && size == o.size;
    }

    static Sprite Emoji(const std::string& utf8, float worldSize = 1.3f);
    static Sprite Shape(ShapeKind kind, Vector2 worldSize = {1, 1}, float radius = 0.2f);
    static Sprite Picture(const std::string& pictureName, Vector2 worldSize);
    // The same picture cropped to a normalized rect (x, y from the bottom-left).
    Sprite Sub(Rect normalized) const;
    // For dumps: the emoji, the shape's name or the picture's.
    std::string DisplayName() const;
};

}  // namespace engine
