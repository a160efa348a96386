#pragma once
#include "platform/physics/collider_2d.h"

namespace engine {

// A disc of `radius` centred on `offset` in local XY.
class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
public:
    ENGINE_COMPONENT(CircleCollider2D)

    float radius = 0.5f;

    Shape2D LocalShape() const override { return Shape2D::Circle(offset, radius); }
};

}  // namespace engine
