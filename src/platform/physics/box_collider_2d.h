#pragma once
#include "platform/physics/collider_2d.h"

namespace engine {

// An axis-aligned rectangle of `size` centred on `offset` in local XY.
class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    ENGINE_COMPONENT(BoxCollider2D)

    Vector2 size{1, 1};

    Shape2D LocalShape() const override;
};

}  // namespace engine
