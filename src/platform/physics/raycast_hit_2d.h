#pragma once
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/physics/collider_2d.h"

namespace engine {

class Transform;

// What a 2D ray met; reads false when it met nothing.
struct RaycastHit2D {
    ObjectRef<Collider2D> collider;
    Vector2 point;
    float distance = 0;  // 0 when the ray started inside the collider

    explicit operator bool() const { return collider.get() != nullptr; }
    Transform* transform() const {
        const Collider2D* c = collider.get();
        return c ? c->transform() : nullptr;
    }
};

}  // namespace engine
