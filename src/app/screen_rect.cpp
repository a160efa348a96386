/*
 * Projects an object's four corners to the screen and returns the upright box around them. UI
 * rects go through their canvas, sprites through the camera ScreenPoint::CameraFor picks for the
 * object's position. A rect with no canvas gives nothing here, with no fallback to a camera.
 */
#include "app/screen_rect.h"

#include "app/screen_point.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"

namespace smile {

using namespace engine;

namespace {

// A rotated shape gets a box larger than itself: (0,5), (5,0), (10,5), (5,10) give origin (0,0)
// and size 10 by 10.
Rect Bounding(const Vector2 (&p)[4]) {
    Vector2 lo = p[0], hi = p[0];
    for (const Vector2& q : p) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

std::optional<Rect> ScreenRect::Of(const GameObject& object) {
    Vector2 screen[4];
    if (auto* rect = object.GetComponent<RectTransform>()) {
        const auto* canvas = object.GetComponentInParent<Canvas>();
        if (!canvas) return std::nullopt;
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        for (int i = 0; i < 4; ++i) screen[i] = canvas->CanvasToScreen(Vector2(corners[i]));
        return Bounding(screen);
    }
    const auto* sprite = object.GetComponent<SpriteRenderer>();
    const Camera* camera = ScreenPoint::CameraFor(object.transform()->position());
    if (!sprite || sprite->sprite.empty() || !camera) return std::nullopt;
    const Vector2 size = sprite->sprite.size, pivot = sprite->pivot;
    // Corners relative to the pivot: size 2 by 4 with pivot (0.5, 0) spans x -1 to 1 and y 0 to 4.
    const Vector2 local[4] = {{-pivot.x * size.x, -pivot.y * size.y},
                              {(1 - pivot.x) * size.x, -pivot.y * size.y},
                              {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y},
                              {-pivot.x * size.x, (1 - pivot.y) * size.y}};
    for (int i = 0; i < 4; ++i)
        screen[i] = Vector2(camera->WorldToScreenPoint(object.transform()->TransformPoint({local[i].x, local[i].y, 0})));
    return Bounding(screen);
}

}  // namespace smile
