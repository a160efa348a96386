/*
 * Turns the box's centre and size into four corners, counter-clockwise for positive sizes; z plays
 * no part here.
 */
#include "platform/physics/box_collider.h"

namespace engine {

Shape2D BoxCollider::LocalShape() const {
    const float hx = size.x / 2, hy = size.y / 2;
    return Shape2D::Polygon({{center.x - hx, center.y - hy}, {center.x + hx, center.y - hy},
                             {center.x + hx, center.y + hy}, {center.x - hx, center.y + hy}});
}

}  // namespace engine
