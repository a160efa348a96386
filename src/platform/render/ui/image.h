#pragma once
#include "platform/render/sprite.h"
#include "platform/render/ui/graphic.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain colour when the sprite is empty) stretched over its rect; with
// `filled` only `fillAmount` (0..1) of it shows, as progress bars and timers need.
class Image : public ComponentOf<Image, Graphic> {
public:
    ENGINE_COMPONENT(Image)

    Sprite sprite;
    bool preserveAspect = false;
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom … 2 top

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }

    void DrawGraphic(RenderDevice& device, const Canvas& canvas, float alpha) const override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
