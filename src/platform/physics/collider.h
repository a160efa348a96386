#pragma once
// Base of everything a ray or a trigger can touch: a flat shape in the object's local XY
// plane. Enabled colliders on active objects are listed in the ColliderRegistry, so
// queries never walk the scene.
#include "platform/core/component.h"
#include "platform/physics/shape_2d.h"

namespace engine {

class Collider : public Component {
public:
    // Trigger colliders are still hit by rays; 2D triggers also report what comes to
    // overlap them (see Physics2D).
    bool isTrigger = false;

    // The shape in local coordinates, before the object's transform.
    virtual Shape2D LocalShape() const = 0;
    // Local z of the plane the shape lies in.
    virtual float LocalPlaneZ() const { return 0; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
