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
            const Vector2 centre = (Vector2(corners[0]) + Vector2(corners[2])) / 2;
            return canvas->CanvasToScreen(centre);
        }
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const auto* renderer = object.GetComponent<Renderer>();
    const Vector3 world = renderer ? renderer->boundsCenter() : object.transform()->position();
    return Vector2(camera->WorldToScreenPoint(world));
}

}  // namespace smile
