#pragma once
// The enabled colliders of the scene, in the order they were enabled. Held by reference
// handle, so an entry whose collider is gone reads empty instead of dangling.
#include <vector>

#include "platform/core/object_ref.h"

namespace engine {

class Collider;

class ColliderRegistry {
public:
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static const std::vector<ObjectRef<Collider>>& all() { return entries(); }

private:
    static std::vector<ObjectRef<Collider>>& entries();
};

}  // namespace engine
