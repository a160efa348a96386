#include "platform/core/world.h"

#include <algorithm>
#include <cassert>

#include "platform/core/lifecycle.h"
#include "platform/time/time.h"

namespace engine {
namespace {
World* g_current = nullptr;
std::uint64_t g_structureVersion = 1;
}  // namespace

World::World() {
    assert(!g_current && "only one World may exist at a time");
    g_current = this;
    Time::state() = {};
    NoteStructureChange();
}

World::~World() {
    // Runs while this world is still current, so OnDestroy code can call World::Current().
    Clear();
    if (g_current == this) g_current = nullptr;
}

World& World::Current() {
    assert(g_current && "no World exists; create one first");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

std::uint64_t World::structureVersion() { return g_structureVersion; }

void World::NoteStructureChange() { ++g_structureVersion; }

World::BuildScope::~BuildScope() {
    // Only the outermost of nested scopes reconciles, and the count is already 0 by then, so
    // building() is false in the callbacks.
    if (--world_.building_ == 0) world_.ReconcileDeferred();
}

void World::ReconcileDeferred() {
    // Most of what a build made is met again inside the subtree of something made before it;
    // once reconciled in this pass it stays so, since every change meanwhile reconciles at once.
    const std::deque<Deferred> pending = std::exchange(deferred_, {});
    const std::uint32_t pass = Lifecycle::BeginPass();
    for (const Deferred& d : pending) {
        Object* o = Object::Resolve(d.handle);
        if (!o) continue;
        if (d.isObject)
            Lifecycle::ReconcileOnce(*static_cast<GameObject*>(o), pass);
        else
            Lifecycle::ReconcileOnce(*static_cast<Component*>(o), pass);
    }
}

GameObject* World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.get();
    SetWorldOf(*raw);
    raw->parent_ = parent;
    NoteStructureChange();
    if (parent)
        parent->children_.push_back(std::move(object));
    else
        roots_.push_back(std::move(object));
    Lifecycle::Reconcile(*raw);
    return raw;
}

void World::SetWorldOf(GameObject& g) {
    g.world_ = this;
    for (auto& c : g.children_) SetWorldOf(*c);
}

GameObject* World::Find(const std::string& path) const {
    const std::size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (auto& r : roots_)
        if (r->name == rootName) {
            if (slash == std::string::npos) return r.get();
            // Several roots may share a name: for "A/b", if the first A has no b, the next A is
            // tried.
            if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
        }
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack;
    // Pushed in reverse so that the stack pops them in order; with roots A and B, the subtree of A
    // comes out before B.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeSelf()) continue;
        if (g->tag == tag) out.push_back(g);
        for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

void World::CollectRunnable() {
    if (runnableVersion_ == structureVersion()) return;
    runnableVersion_ = structureVersion();
    runnable_.clear();
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeSelf() || g->isDestroying()) continue;
        for (auto& c : g->components())
            if (c->enabled() && c->HasFrameHooks()) runnable_.push_back(c.get());
        for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) stack.push_back(it->get());
    }
}

// While nothing has moved or switched since the list was made, each listed component is
// enabled on an active object, so the walk up its parents can be skipped.
bool World::Runnable(const Component& c) const {
    return runnableVersion_ == structureVersion() ? Lifecycle::RunnableInPlace(c) : Lifecycle::Runnable(c);
}

void World::Step(float deltaSeconds) {
    Time::State& t = Time::state();
    deltaSeconds = std::max(deltaSeconds, 0.f);
    t.unscaledDeltaTime = deltaSeconds;
    t.unscaledTime += deltaSeconds;
    t.deltaTime = std::min(deltaSeconds, Time::maximumDeltaTime()) * t.timeScale;
    t.time += t.deltaTime;
    ++t.frameCount;

    onFrameStart.Invoke();

    // Components are heap objects and Destroy waits for the flush, so these pointers stay
    // valid all frame; a component's state is re-checked before each call.
    CollectRunnable();
    t.fixedAccumulator += t.deltaTime;
    while (t.fixedAccumulator >= Time::fixedDeltaTime() - 1e-6f) {
        t.fixedAccumulator -= Time::fixedDeltaTime();
        t.fixedTime += Time::fixedDeltaTime();
        t.inFixed = true;
        for (Component* c : runnable_)
            if (Runnable(*c)) {
                Lifecycle::EnsureStarted(*c);
                if (Runnable(*c)) c->FixedUpdate();
            }
        scheduler_.ResumeCoroutines(true);
        t.inFixed = false;
    }
    for (Component* c : runnable_)
        if (Runnable(*c)) {
            Lifecycle::EnsureStarted(*c);
            if (Runnable(*c)) c->Update();
        }
    scheduler_.RunDueInvokes();
    scheduler_.ResumeCoroutines(false);
    onAfterUpdate.Invoke();
    for (Component* c : runnable_)
        if (Lifecycle::Started(*c) && Runnable(*c)) c->LateUpdate();
    Flush();
    onEndOfFrame.Invoke();
}

void World::QueueDestroy(Object* target) {
    if (auto* g = dynamic_cast<GameObject*>(target)) {
        if (g->destroying_) return;
        g->destroying_ = true;
        NoteStructureChange();
    }
    pendingDestroy_.push_back(target->handle());
}

void World::Flush() {
    // OnDestroy may queue more; loop until nothing new appears.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (ObjectHandle h : batch) {
            Object* o = Object::Resolve(h);
            if (!o) continue;
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                DestroyNow(*g);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                GameObject* owner = c->gameObject();
                if (!owner || c == owner->transform()) continue;  // a transform goes with its object
                Lifecycle::NotifyDestroy(*c);
                std::erase_if(owner->components_, [c](auto& p) { return p.get() == c; });
                NoteStructureChange();
            }
        }
    }
}

void World::DestroyNow(GameObject& object) {
    while (Lifecycle::NotifyDestroy(object)) {
    }
    object.Detach();  // the returned owner goes out of scope here
}

bool World::TellRootsDestroyed() {
    bool told = false;
    std::vector<ObjectHandle> handles;
    handles.reserve(roots_.size());
    for (auto& r : roots_) {
        r->destroying_ = true;
        handles.push_back(r->handle());
    }
    for (ObjectHandle h : handles)
        if (auto* g = static_cast<GameObject*>(Object::Resolve(h))) told |= Lifecycle::NotifyDestroy(*g);
    return told;
}

void World::Clear() {
    // Every root is told before any is freed; OnDestroy may still make new roots, or move or
    // add objects and components, so the pass repeats. A pass through which nothing was made,
    // moved or switched has met everything there is: repeating it would only walk the scene.
    for (bool again = true; again;) {
        const std::uint64_t before = structureVersion();
        again = TellRootsDestroyed() && structureVersion() != before;
    }
    NoteStructureChange();
    roots_.clear();
    pendingDestroy_.clear();
    scheduler_.Clear();
}

}  // namespace engine
