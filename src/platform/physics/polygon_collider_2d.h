#pragma once
#include <vector>

#include "platform/physics/collider_2d.h"

namespace engine {

// A closed path through `points` (local XY, shifted by `offset`); the last point joins the
// first. Points may be replaced at any time, e.g. as a stroke grows.
class PolygonCollider2D : public ComponentOf<PolygonCollider2D, Collider2D> {
public:
    ENGINE_COMPONENT(PolygonCollider2D)

    std::vector<Vector2> points;

    Shape2D LocalShape() const override;
};

}  // namespace engine
