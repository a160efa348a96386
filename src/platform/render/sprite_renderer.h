#pragma once
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

// Draws a sprite centred on its object (or at its pivot), tinted by `color`.
class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
public:
    ENGINE_COMPONENT(SpriteRenderer)

    Sprite sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    Vector2 pivot{0.5f, 0.5f};

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    // World-space size of the drawn sprite (sprite size times the lossy scale).
    Vector2 worldSize() const;

    void Draw(RenderDevice& device, const Camera& camera) const override;
    // Asks for its picture at its drawn size under a camera of that many pixels per unit (an
    // object not turned or sheared: a level about to show). Not Renderer::Prepare, which
    // would have every hidden level's sprites made ahead.
    void PrepareAhead(RenderDevice& device, float pixelsPerUnit) const;
    // How many pixels across `shown` would be drawn here, along its longer side, under such a
    // camera: what a sprite dealt to this renderer later is asked ahead at.
    float DrawnPixels(const Sprite& shown, float pixelsPerUnit) const;
    Vector3 boundsCenter() const override;
    float boundsExtent() const override;
};

}  // namespace engine
