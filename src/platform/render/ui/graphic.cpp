/*
 * Gives widgets their shared colour and coordinate steps, both resting on the RectTransform that
 * Awake makes sure is there.
 */
#include "platform/render/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/render/screen.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

void Graphic::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

Color Graphic::DrawColor(float alpha) const {
    Color c = color * stateTint;
    c.a *= alpha;
    return c;
}

// Goes from local to canvas space, then to bottom-left pixels, then flips to top-left. The
// RectTransform must exist, and `out` needs room for `count` points.
void Graphic::ToDevice(const Canvas& canvas, const Vector2* local, Vector2* out, int count) const {
    const Matrix4x4 m = rectTransform()->localToCanvasMatrix();
    for (int i = 0; i < count; ++i)
        out[i] = Screen::ToTopLeft(canvas.CanvasToScreen(m.MultiplyPoint(Vector3(local[i]))));
}

}  // namespace engine
