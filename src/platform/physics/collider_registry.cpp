/*
 * Keeps one shared list of colliders, appending new ones and erasing in place, so the rest stay in
 * the order queries use to break ties.
 */
#include "platform/physics/collider_registry.h"

#include <algorithm>

#include "platform/physics/collider.h"

namespace engine {

std::vector<ObjectRef<Collider>>& ColliderRegistry::entries() {
    static std::vector<ObjectRef<Collider>> list;
    return list;
}

// Changes the list in place, so it must not run while a caller iterates all().
void ColliderRegistry::Add(Collider& collider) {
    auto& list = entries();
    // Entries of colliders destroyed without OnDisable (never awake) go here too.
    std::erase_if(list, [](const ObjectRef<Collider>& r) { return r.get() == nullptr; });
    // A collider already listed keeps its old place.
    if (std::none_of(list.begin(), list.end(), [&](const ObjectRef<Collider>& r) { return r.get() == &collider; }))
        list.emplace_back(&collider);
}

void ColliderRegistry::Remove(Collider& collider) {
    std::erase_if(entries(), [&](const ObjectRef<Collider>& r) {
        const Collider* c = r.get();
        return c == nullptr || c == &collider;
    });
}

}  // namespace engine
