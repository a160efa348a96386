#include "platform/core/lifecycle.h"

#include "platform/core/world.h"

namespace engine {
namespace {

// True when the object or one of its parents waits for the end-of-frame destroy.
bool Doomed(const GameObject& object) {
    for (const GameObject* g = &object; g; g = g->parent())
        if (g->isDestroying()) return true;
    return false;
}

// Handles of a list of owned objects, pushed on one shared stack so that nested walks need
// no allocation; Visit calls `fn` for each one still alive and still where it was.
class Snapshot {
public:
    template <class T>
    explicit Snapshot(const std::vector<std::unique_ptr<T>>& items)
        : mark_(stack().size()), end_(mark_ + items.size()) {
        std::vector<ObjectHandle>& handles = stack();
        handles.resize(end_);
        for (std::size_t i = 0; i < items.size(); ++i) handles[mark_ + i] = items[i]->handle();
    }
    ~Snapshot() { stack().resize(mark_); }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    template <class T, class Keep, class Fn>
    void Visit(Keep keep, Fn fn) const {
        // Indexes, not iterators: nested walks grow the stack.
        for (std::size_t i = mark_; i < end_; ++i)
            if (auto* item = static_cast<T*>(Object::Resolve(stack()[i])); item && keep(*item)) fn(*item);
    }

private:
    static std::vector<ObjectHandle>& stack() {
        static std::vector<ObjectHandle> handles;
        return handles;
    }
    std::size_t mark_;
    std::size_t end_;
};

}  // namespace

std::uint32_t Lifecycle::pass_ = 0;

std::uint32_t Lifecycle::BeginPass() { return ++pass_; }

void Lifecycle::ReconcileOnce(GameObject& object, std::uint32_t pass) {
    if (object.reconciledIn_ != pass) Reconcile(object);
}

void Lifecycle::ReconcileOnce(Component& c, std::uint32_t pass) {
    if (c.reconciledIn_ != pass) Reconcile(c);
}

void Lifecycle::Reconcile(Component& c) {
    GameObject* go = c.gameObject();
    if (!go || c.destroyed_) return;
    if (go->world_->building()) {
        go->world_->DeferReconcile(c);
        return;
    }
    c.reconciledIn_ = pass_;
    // The walk up the parents is read again only after a callback, which may change things.
    bool active = go->activeInHierarchy();
    if (!c.awoken_ && active && !Doomed(*go)) {
        c.awoken_ = true;
        c.Awake();
        active = go->activeInHierarchy();
    }
    // OnEnable never comes before Awake.
    const bool wantEnabled = c.awoken_ && !c.destroyed_ && c.enabled_ && active;
    if (wantEnabled && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
        active = go->activeInHierarchy();
    } else if (!wantEnabled && c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
        active = go->activeInHierarchy();
    }
    if (!active) go->world_->scheduler().StopCoroutinesOf(c);
}

void Lifecycle::Reconcile(GameObject& object) {
    if (object.world_->building()) {
        object.world_->DeferReconcile(object);
        return;
    }
    object.reconciledIn_ = pass_;
    const Snapshot components(object.components_);
    components.Visit<Component>([&](const Component& c) { return c.gameObject() == &object; },
                                [](Component& c) { Reconcile(c); });
    // A child moved elsewhere meanwhile was reconciled where it went.
    const Snapshot children(object.children_);
    children.Visit<GameObject>([&](const GameObject& g) { return g.parent() == &object; },
                               [](GameObject& g) { Reconcile(g); });
}

void Lifecycle::EnsureStarted(Component& c) {
    if (c.started_) return;
    c.started_ = true;
    c.Start();
}

bool Lifecycle::Runnable(const Component& c) { return RunnableInPlace(c) && c.isActiveAndEnabled(); }

bool Lifecycle::RunnableInPlace(const Component& c) { return c.enableCalled_ && !c.destroyed_; }

bool Lifecycle::Started(const Component& c) { return c.started_; }

bool Lifecycle::NotifyDestroy(Component& c) {
    if (c.destroyed_) return false;
    c.destroyed_ = true;
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    if (c.gameObject()) c.gameObject()->world_->scheduler().StopCoroutinesOf(c);
    return true;
}

bool Lifecycle::NotifyDestroy(GameObject& object) {
    bool told = false;
    const Snapshot components(object.components_);
    components.Visit<Component>([&](const Component& c) { return c.gameObject() == &object; },
                                [&](Component& c) { told |= NotifyDestroy(c); });
    // A child moved out of the dying subtree is spared; one moved in is found by the caller's
    // next pass.
    const Snapshot children(object.children_);
    children.Visit<GameObject>([&](const GameObject& g) { return g.parent() == &object; },
                               [&](GameObject& g) { told |= NotifyDestroy(g); });
    return told;
}

}  // namespace engine
