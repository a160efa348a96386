#pragma once
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/ui/graphic.h"

namespace engine {

struct Texture;

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain colour when the sprite is empty) stretched over its rect; with
// `filled` only `fillAmount` (0..1) of it shows, as progress bars and timers need.
// Horizontal and vertical fills crop the picture; the radial fill sweeps clockwise.
class Image : public ComponentOf<Image, Graphic> {
public:
    ENGINE_COMPONENT(Image)

    Sprite sprite;
    bool preserveAspect = false;
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom, 1 right, 2 top, 3 left

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }

    void DrawGraphic(RenderDevice& device, const Canvas& canvas, float alpha) const override;
    void Prepare(RenderDevice& device) const override;

private:
    // The part of `r` the picture covers (all of it unless preserveAspect).
    Rect PictureRect(Rect r, const Texture* texture) const;
    // Screen pixels across the whole picture (not just its uv crop) laid out over `r` as the
    // canvas scales it, and as drawn now, transforms included.
    float LaidOutPixels(const Canvas& canvas, Rect r) const;
    float DrawnPixels(const Canvas& canvas, Rect r) const;
    // Outline of what shows, in local space, as a convex fan from its first point.
    std::vector<Vector2> VisibleFan(Rect r) const;
    float fillAmount_ = 1;
};

}  // namespace engine
