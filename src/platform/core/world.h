#pragma once
// The scene and its frame loop. One world is current at a time; game code reaches it
// through World::Current(). Frame order:
//   frame start hooks (input, SDK callbacks) → FixedUpdate ×0..n (with fixed-step routines)
//   → Start/Update → due delayed calls → routines → after-update hooks (tweens)
//   → LateUpdate → end-of-frame flush (Destroy, looping until nothing new is queued).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/time/scheduler.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // Grows whenever any world's objects are created, moved, reordered, switched on or off,
    // enabled, disabled or queued for destruction, so a walk's result keyed by it can be kept
    // until it moves.
    static std::uint64_t structureVersion();
    static void NoteStructureChange();

    // Runs one frame of `deltaSeconds` (unscaled).
    void Step(float deltaSeconds);

    Scheduler& scheduler() { return scheduler_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // First object (active or not) at a path "Root/child" from the roots.
    GameObject* Find(const std::string& path) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // While a build scope is open, Awake/OnEnable wait; closing it runs them for what was
    // created, attached or switched inside it, in that order, parents before children.
    class BuildScope {
    public:
        explicit BuildScope(World& w) : world_(w) { ++world_.building_; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };
    bool building() const { return building_ > 0; }

    // Hooks for engine services, run in the frame at the points named above.
    Event<> onFrameStart;
    Event<> onAfterUpdate;
    Event<> onEndOfFrame;

    void QueueDestroy(Object* target);
    // Destroys every object now (end of a test or of the program).
    void Clear();

private:
    friend class GameObject;
    friend class Lifecycle;
    GameObject* Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    void SetWorldOf(GameObject& object);
    void CollectRunnable();
    bool Runnable(const Component& c) const;
    void Flush();
    void DeferReconcile(const GameObject& object) { deferred_.push_back({object.handle(), true}); }
    void DeferReconcile(const Component& component) { deferred_.push_back({component.handle(), false}); }
    void ReconcileDeferred();
    void DestroyNow(GameObject& object);
    // OnDisable/OnDestroy for every root's subtree; whether anything was newly told.
    bool TellRootsDestroyed();

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<ObjectHandle> pendingDestroy_;
    Scheduler scheduler_;
    int building_ = 0;
    struct Deferred {
        ObjectHandle handle;
        bool isObject;  // a game object, else a component
    };
    // What a build scope still has to reconcile: thousands of entries for the game's scene,
    // kept in blocks rather than one array copied to twice its size again and again.
    std::deque<Deferred> deferred_;
    std::vector<Component*> runnable_;  // kept while the structure stays as it was
    std::uint64_t runnableVersion_ = 0;
};

}  // namespace engine
