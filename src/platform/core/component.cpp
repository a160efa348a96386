/*
 * Questions about the owning object answer null, an empty name or false while the component is
 * unattached; a changed enabled flag goes to Lifecycle, which runs the callbacks.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/world.h"

namespace engine {

// The copy starts unattached and not yet awoken, whatever the original has been through.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    World::NoteStructureChange();
    Lifecycle::Reconcile(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

}  // namespace engine
