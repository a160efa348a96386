/*
 * Draws a label as textured quads around its object's projected position. The world height becomes
 * a pixel height, which is rounded to pick the texture, and the quad is then scaled back to the
 * exact height. An outline is four shifted copies drawn beneath the letters.
 */
#include "platform/render/text_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"

namespace engine {

namespace {
constexpr float kOutlineShare = 0.06f;
// Letters are wide; a generous guess keeps long labels from being culled at the view's edge.
constexpr float kWidthPerChar = 0.7f;
}  // namespace

// 25 pixels become 26, and 4 become 6.
float TextRenderer::TexturePixels(float pixels) { return std::max(6.f, 2 * std::round(pixels / 2)); }

Vector3 TextRenderer::boundsCenter() const { return transform()->position(); }

float TextRenderer::boundsExtent() const {
    const Vector3 s = transform()->lossyScale();
    // Counts bytes, not letters, so text outside ASCII gets a still wider estimate.
    return characterSize * std::max(std::abs(s.x), std::abs(s.y)) * kWidthPerChar * static_cast<float>(text.size() + 1);
}

void TextRenderer::Draw(RenderDevice& device, const Camera& camera) const {
    if (text.empty() || color.a <= 0 || characterSize <= 0) return;
    const Camera::View view = camera.view();
    const float pixels = characterSize * std::abs(transform()->lossyScale().y) * view.pixelsPerUnit();
    if (pixels < 1) return;
    TextStyle style;
    style.pixelSize = TexturePixels(pixels);
    style.bold = bold;
    // Undoes the rounding: letters wanted at 25 pixels but made at 26 are drawn at 25/26 of their
    // texture's size.
    const float k = pixels / style.pixelSize;
    const Vector2 centre = view.ToDevice(transform()->position());
    auto drawAt = [&](Color ink, Color tint, Vector2 offset) {
        style.color = ink;
        const Texture* texture = device.TextTexture(text, style);
        if (!texture) return;
        const float w = static_cast<float>(texture->width) * k / 2, h = static_cast<float>(texture->height) * k / 2;
        const float x = centre.x + offset.x, y = centre.y + offset.y;
        const Vector2 corners[4] = {{x - w, y - h}, {x + w, y - h}, {x + w, y + h}, {x - w, y + h}};
        device.DrawQuad(texture, corners, Rect{0, 0, 1, 1}, tint);
    };
    if (outline) {
        Color tint = outlineColor;
        // Lets the outline fade together with the text.
        tint.a *= color.a;
        const float d = std::max(1.f, pixels * kOutlineShare);
        // White letters coloured by the tint, so outlines of any colour share one texture. They
        // must come before the main text, which covers their middle.
        for (Vector2 o : {Vector2{d, d}, Vector2{-d, d}, Vector2{d, -d}, Vector2{-d, -d}}) drawAt(Color::white(), tint, o);
    }
    drawAt(color, {1, 1, 1, color.a}, {0, 0});
}

}  // namespace engine
