/*
 * Builds sprite descriptions and crops them without touching pixels. Each factory fills in the
 * fields its kind uses and leaves the rest at their defaults, and those fields count when sprites
 * are compared.
 */
#include "platform/render/sprite.h"

namespace engine {

namespace {

const char* ShapeName(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::None: return "None";
        case ShapeKind::Rect: return "Rect";
        case ShapeKind::RoundedRect: return "RoundedRect";
        case ShapeKind::Circle: return "Circle";
        case ShapeKind::Ring: return "Ring";
        case ShapeKind::Star: return "Star";
        case ShapeKind::Heart: return "Heart";
        case ShapeKind::StarOutline: return "StarOutline";
        case ShapeKind::SoftShadow: return "SoftShadow";
    }
    return "None";
}

}  // namespace

Sprite Sprite::Emoji(const std::string& utf8, float worldSize) {
    Sprite s;
    s.kind = Kind::Emoji;
    s.emoji = utf8;
    s.size = {worldSize, worldSize};
    return s;
}

// The radius is stored for every kind; thickness keeps its default until the caller changes it.
Sprite Sprite::Shape(ShapeKind kind, Vector2 worldSize, float radius) {
    Sprite s;
    s.kind = Kind::Shape;
    s.shape = kind;
    s.size = worldSize;
    s.radius = radius;
    return s;
}

Sprite Sprite::Picture(const std::string& pictureName, Vector2 worldSize) {
    Sprite s;
    s.kind = Kind::Picture;
    s.picture = pictureName;
    s.size = worldSize;
    return s;
}

Sprite Sprite::Sub(Rect r) const {
    // Crops within the current crop, and the world size shrinks with it, so half an emoji
    // drawn beside the other half makes the whole one.
    Sprite s = *this;
    // Offsets and sizes are scaled by the current crop: taking the right half of a left half gives
    // x 0.25 and width 0.25, and a world width of 1.3 has become 0.325.
    s.uv = {uv.x + r.x * uv.width, uv.y + r.y * uv.height, r.width * uv.width, r.height * uv.height};
    s.size = {size.x * r.width, size.y * r.height};
    return s;
}

std::string Sprite::DisplayName() const {
    if (kind == Kind::Emoji) return emoji;
    if (kind == Kind::Shape) return ShapeName(shape);
    // An empty sprite ends here too, normally giving an empty name.
    return picture;
}

}  // namespace engine
