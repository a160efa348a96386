/*
 * Ties registration to the enable and disable callbacks, so overrides must call these.
 */
#include "platform/physics/collider.h"

#include "platform/physics/collider_registry.h"

namespace engine {

void Collider::OnEnable() { ColliderRegistry::Add(*this); }

void Collider::OnDisable() { ColliderRegistry::Remove(*this); }

}  // namespace engine
