#pragma once
#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace engine {

// The 3D box of the meta board's cells and pieces, picked as its flat XY face: the
// rectangle of size.x × size.y around `center`, in the local plane z = center.z. Lay a
// cell flat by rotating its object, not by flattening the box.
class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    ENGINE_COMPONENT(BoxCollider)

    Vector3 center{};
    Vector3 size{1, 1, 1};

    Shape2D LocalShape() const override;
    float LocalPlaneZ() const override { return center.z; }
};

}  // namespace engine
