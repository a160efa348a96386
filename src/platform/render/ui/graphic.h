#pragma once
// Base of drawable UI widgets: a colour, whether it catches pointer rays, and drawing into
// its RectTransform's rect.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace engine {

class RenderDevice;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color = Color::white();
    bool raycastTarget = true;

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    RectTransform* rectTransform() const;

    // `alpha` is the product of the parent canvas groups' alphas.
    virtual void DrawGraphic(RenderDevice& device, const Canvas& canvas, float alpha) const = 0;
};

}  // namespace engine
