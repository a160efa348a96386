/*
 * Copies the points with the offset added on each call, so edits reach the next query.
 */
#include "platform/physics/polygon_collider_2d.h"

namespace engine {

Shape2D PolygonCollider2D::LocalShape() const {
    std::vector<Vector2> shifted;
    shifted.reserve(points.size());
    for (Vector2 p : points) shifted.push_back(p + offset);
    return Shape2D::Polygon(std::move(shifted));
}

}  // namespace engine
