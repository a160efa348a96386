#pragma once
// A text drawn in the world (labels over pieces, floating numbers): centred on its object,
// facing the screen, `characterSize` world units high at scale 1. The letters are made once
// per text, size and colour by the device's text cache; sizes are rounded to a few pixels so
// a scale tween reuses a handful of textures instead of making one per frame.
#include <string>

#include "platform/render/renderer.h"

namespace engine {

class TextRenderer : public ComponentOf<TextRenderer, Renderer> {
public:
    ENGINE_COMPONENT(TextRenderer)

    std::string text;
    float characterSize = 0.4f;  // world units
    Color color = Color::white();
    bool bold = false;
    bool outline = false;
    Color outlineColor = Color(0, 0, 0, 0.5f);

    void SetText(const std::string& t) { text = t; }

    void Draw(RenderDevice& device, const Camera& camera) const override;
    Vector3 boundsCenter() const override;
    float boundsExtent() const override;

    // Pixel size at which letters `pixels` high are made: steps of 2, at least 6.
    static float TexturePixels(float pixels);
};

}  // namespace engine
