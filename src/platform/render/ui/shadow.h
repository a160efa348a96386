#pragma once
#include "platform/render/ui/graphic.h"

namespace engine {

// A soft drop shadow under the object's rect. Add it before the object's Image so it is
// drawn first; it never catches rays.
class Shadow : public ComponentOf<Shadow, Graphic> {
public:
    ENGINE_COMPONENT(Shadow)

    Shadow() {
        color = Color(0.35f, 0.2f, 0.25f, 0.28f);
        raycastTarget = false;
    }

    Vector2 effectDistance{6, -14};  // canvas units
    float spread = 14;               // how far the blur reaches past the rect
    float radius = 0.2f;             // corner radius of the shadow shape, as the panel's

    void DrawGraphic(RenderDevice& device, const Canvas& canvas, float alpha) const override;
};

}  // namespace engine
