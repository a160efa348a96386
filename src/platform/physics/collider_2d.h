#pragma once
// A collider for the 2D queries of Physics2D: the shape shifted by `offset`, seen in the
// world's XY plane (z is ignored, as in 2D physics).
#include <vector>

#include "platform/physics/collider.h"

namespace engine {

class Collider2D : public Collider {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other) : Collider(other), offset(other.offset) {}

    Vector2 offset{};

    // The shape through the object's world matrix, in world XY.
    Shape2D WorldShape() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    // Colliders this trigger overlapped at the last trigger step.
    std::vector<ObjectHandle> touching_;
};

}  // namespace engine
