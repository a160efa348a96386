#include "platform/core/lifecycle.h"

#include "platform/core/world.h"

namespace engine {

void Lifecycle::Reconcile(Component& c) {
    GameObject* go = c.gameObject();
    if (!go || go->world_->building()) return;
    const bool objectActive = go->activeInHierarchy() && !go->isDestroying();
    if (objectActive && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have changed things; read the state again.
    const bool wantEnabled = c.enabled_ && go->activeInHierarchy();
    if (wantEnabled && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
    } else if (!wantEnabled && c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (!go->activeInHierarchy()) go->world_->scheduler().StopCoroutinesOf(c);
}

void Lifecycle::Reconcile(GameObject& object) {
    if (object.world_->building()) return;
    // Components may add components; walk by index.
    for (std::size_t i = 0; i < object.components_.size(); ++i) Reconcile(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) Reconcile(*object.children_[i]);
}

void Lifecycle::EnsureStarted(Component& c) {
    if (c.started_) return;
    c.started_ = true;
    c.Start();
}

void Lifecycle::NotifyDestroy(Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    if (c.gameObject()) c.gameObject()->world_->scheduler().StopCoroutinesOf(c);
}

void Lifecycle::NotifyDestroy(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) NotifyDestroy(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) NotifyDestroy(*object.children_[i]);
}

}  // namespace engine
