/*
 * Draws one soft-shadow sprite stretched over the object's rect, after growing it by the spread
 * and shifting it by the effect distance.
 */
#include "platform/render/ui/shadow.h"

#include "platform/render/render_device.h"
#include "platform/render/ui/rect_transform.h"

namespace engine {

void Shadow::DrawGraphic(RenderDevice& device, const Canvas& canvas, float alpha) const {
    const RectTransform* rt = rectTransform();
    const Color tint = DrawColor(alpha);
    if (!rt || tint.a <= 0) return;
    const Texture* texture = device.SpriteTexture(Sprite::Shape(ShapeKind::SoftShadow, {1, 1}, radius));
    if (!texture) return;
    const Rect r = rt->rect();
    // The offset moves both edges alike while the spread pushes them apart: with the defaults, a
    // centred rect 100 wide runs from -58 to 70.
    const float x0 = r.x - spread + effectDistance.x, y0 = r.y - spread + effectDistance.y;
    const float x1 = r.x + r.width + spread + effectDistance.x, y1 = r.y + r.height + spread + effectDistance.y;
    // Device corners run top-left, top-right, bottom-right, bottom-left.
    const Vector2 local[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    Vector2 corners[4];
    ToDevice(canvas, local, corners, 4);
    device.DrawQuad(texture, corners, {0, 0, 1, 1}, tint);
}

}  // namespace engine
