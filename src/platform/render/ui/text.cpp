/*
 * Draws a string as a textured quad, with the device supplying a texture for each text and style.
 * Font sizes and rects are in canvas units and textures in device pixels, so the canvas scale is
 * multiplied in when asking for a texture and divided out when measuring it. DrawGraphic settles
 * the size, gets the aligned rect from LettersRect, then draws any outline copies before the
 * letters so that they lie underneath.
 */
#include "platform/render/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/render_device.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"

namespace engine {
namespace {

// Relies on TextAnchor listing three columns per row: MiddleRight is 5, so column 2 and row 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

// How far the outline copies sit from the letters, as a share of the font size.
constexpr float kOutlineWidth = 0.05f;

}  // namespace

TextStyle Text::StyleFor(float size, float scale, float rectWidth, Color letters) const {
    TextStyle style;
    style.color = {letters.r, letters.g, letters.b, 1};
    style.pixelSize = size * scale;
    style.bold = bold;
    style.wrapWidth = wrap ? std::max(0, static_cast<int>(std::lround(rectWidth * scale))) : 0;
    style.align = Column(alignment);
    return style;
}

float Text::FitSize(RenderDevice& device, Rect r, float scale) const {
    // The cached size holds while everything compared here is unchanged; a new input that affects
    // the texture's size must join both this test and the stored entry.
    if (fit_.text == text && fit_.fontSize == fontSize && fit_.bold == bold && fit_.wrap == wrap &&
        fit_.minFontSize == minFontSize && fit_.width == r.width && fit_.height == r.height && fit_.scale == scale)
        return fit_.size;
    auto fits = [&](int size) {
        const Texture* t = device.TextTexture(text, StyleFor(static_cast<float>(size), scale, r.width, color));
        return t && t->width <= r.width * scale + 0.5f && t->height <= r.height * scale + 0.5f;
    };
    // Callers have ruled out a fontSize below 1, which keeps the clamp's bounds in order. The
    // lower bound itself is never tested, so it is returned even when the text does not fit at
    // that size.
    int lo = std::clamp(minFontSize, 1, fontSize), hi = fontSize;
    if (fits(hi)) {
        lo = hi;
    } else {
        while (lo < hi) {
            // Rounded up so that lo = mid makes progress: with lo 4 and hi 5, rounding down would
            // test 4 forever.
            const int mid = (lo + hi + 1) / 2;
            if (fits(mid)) lo = mid; else hi = mid - 1;
        }
    }
    fit_ = {text, fontSize, bold, wrap, minFontSize, r.width, r.height, scale, static_cast<float>(lo)};
    return fit_.size;
}

Rect Text::LettersRect(RenderDevice& device, const Canvas& canvas) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty() || fontSize <= 0) return {};
    const Rect r = rt->rect();
    const float scale = canvas.scaleFactor();
    const float size = bestFit ? FitSize(device, r, scale) : static_cast<float>(fontSize);
    const Texture* texture = device.TextTexture(text, StyleFor(size, scale, r.width, color));
    if (!texture) return {};
    const float w = texture->width / scale, h = texture->height / scale;
    // Half the spare space times 0, 1 or 2 gives the offset: 80 spare units put the letters at 0,
    // 40 or 80. Rows are counted backwards because y points up and the rect starts at its bottom.
    return {r.x + (r.width - w) * 0.5f * static_cast<float>(Column(alignment)),
            r.y + (r.height - h) * 0.5f * static_cast<float>(2 - Row(alignment)), w, h};
}

void Text::DrawGraphic(RenderDevice& device, const Canvas& canvas, float alpha) const {
    const RectTransform* rt = rectTransform();
    const float opacity = DrawColor(alpha).a;
    if (!rt || text.empty() || opacity <= 0 || fontSize <= 0) return;
    const Rect r = rt->rect();
    const float scale = canvas.scaleFactor();
    const float size = bestFit ? FitSize(device, r, scale) : static_cast<float>(fontSize);
    const Rect letters = LettersRect(device, canvas);
    // The letters' colour is baked into the texture (emoji keep theirs); the tint only
    // fades and dims, so a fade or a pressed look needs no new texture.
    auto drawAt = [&](Color ink, Color tint, Vector2 offset) {
        const Texture* texture = device.TextTexture(text, StyleFor(size, scale, r.width, ink));
        if (!texture) return;
        const float x = letters.x + offset.x, y = letters.y + offset.y, w = letters.width, h = letters.height;
        const Vector2 local[4] = {{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}};
        Vector2 corners[4];
        ToDevice(canvas, local, corners, 4);
        device.DrawQuad(texture, corners, Rect{0, 0, 1, 1}, tint);
    };
    if (outline) {
        // White letters tinted: emoji turn into outline-coloured silhouettes too.
        Color tint = outlineColor;
        tint.a *= opacity;
        // At least one device pixel: size 60 gives 3 units, while size 20 at scale 0.5 gives 1 and
        // is raised to 2.
        const float d = std::max(1 / scale, size * kOutlineWidth);
        for (Vector2 o : {Vector2{d, d}, Vector2{-d, d}, Vector2{d, -d}, Vector2{-d, -d}})
            drawAt(Color::white(), tint, o);
    }
    drawAt(color, {stateTint.r, stateTint.g, stateTint.b, opacity}, {0, 0});
}

}  // namespace engine
