#pragma once
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/physics/collider.h"

namespace engine {

class Transform;

// What a 3D ray met. `collider` is a handle: a hit kept across frames reads empty once
// its collider is gone.
struct RaycastHit {
    ObjectRef<Collider> collider;
    Vector3 point;
    float distance = 0;  // world units from the ray's origin

    Transform* transform() const {
        const Collider* c = collider.get();
        return c ? c->transform() : nullptr;
    }
};

}  // namespace engine
