#include "platform/physics/collider_2d.h"

#include "platform/core/transform.h"
#include "platform/physics/physics_2d.h"

namespace engine {

Shape2D Collider2D::WorldShape() const { return LocalShape().Transformed(transform()->localToWorldMatrix()); }

void Collider2D::OnEnable() {
    Collider::OnEnable();
    Physics2D::EnsureTriggerStep();
}

void Collider2D::OnDisable() {
    Collider::OnDisable();
    // Contacts start afresh, so coming back while overlapping is a new enter.
    touching_.clear();
}

}  // namespace engine
