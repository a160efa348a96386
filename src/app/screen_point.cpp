/*
 * Reduces an object to one screen point. A RectTransform under a canvas is placed by that canvas;
 * everything else, including a RectTransform with no canvas above it, falls through to a world
 * point projected by the camera that CameraFor picks.
 */
#include "app/screen_point.h"

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"

namespace smile {

using namespace engine;

std::optional<Vector2> ScreenPoint::Of(const GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>())
        if (auto* canvas = object.GetComponentInParent<Canvas>()) {
            Vector3 corners[4];
            rect->GetWorldCorners(corners);
            // Corners 0 and 2 are diagonal opposites, so their mean is the centre even for a
            // rotated rect or an off-centre pivot.
            const Vector2 centre = (Vector2(corners[0]) + Vector2(corners[2])) / 2;
            return canvas->CanvasToScreen(centre);
        }
    const auto* renderer = object.GetComponent<Renderer>();
    const Vector3 world = renderer ? renderer->boundsCenter() : object.transform()->position();
    const Camera* camera = CameraFor(world);
    if (!camera) return std::nullopt;
    return Vector2(camera->WorldToScreenPoint(world));
}

const Camera* ScreenPoint::CameraFor(Vector3 world) {
    const Camera* found = nullptr;
    for (const Camera* camera : Camera::allCameras()) {  // by depth: the last that sees it is on top
        const Vector3 v = camera->WorldToViewportPoint(world);
        if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) found = camera;
    }
    return found ? found : Camera::main();
}

}  // namespace smile
