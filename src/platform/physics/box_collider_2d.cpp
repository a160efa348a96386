/*
 * Builds the rectangle from half extents around the offset: a size of {2, 1} reaches 1 sideways
 * and 0.5 up and down.
 */
#include "platform/physics/box_collider_2d.h"

namespace engine {

Shape2D BoxCollider2D::LocalShape() const {
    const Vector2 h = size / 2;
    return Shape2D::Polygon({offset + Vector2{-h.x, -h.y}, offset + Vector2{h.x, -h.y}, offset + Vector2{h.x, h.y},
                             offset + Vector2{-h.x, h.y}});
}

}  // namespace engine
