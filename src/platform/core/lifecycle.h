#pragma once
// Brings components' lifecycle calls in line with their objects' state. Each component has
// once-only flags (awoken, started, destroyed) and an enable flag matched by OnEnable/OnDisable
// pairs, so a walk may meet an object twice without calling anything twice.
//
// Walks go over a snapshot of the children taken before the first call, so a callback that
// re-parents, reorders, creates or destroys objects cannot make a sibling miss its calls.
#include "platform/core/game_object.h"

namespace engine {

class Lifecycle {
public:
    // After activation changes, creation or reparenting: Awake/OnEnable for what became
    // active, OnDisable (and routine stop) for what became inactive; parent before children.
    // Inside a build scope the object is remembered and reconciled when the scope closes.
    static void Reconcile(GameObject& object);
    static void Reconcile(Component& component);
    // A new pass number; ReconcileOnce skips what a Reconcile already met since it began.
    static std::uint32_t BeginPass();
    static void ReconcileOnce(GameObject& object, std::uint32_t pass);
    static void ReconcileOnce(Component& component, std::uint32_t pass);
    // Called once per frame for each runnable component before FixedUpdate/Update.
    static void EnsureStarted(Component& component);
    // Awake and OnEnable ran, and it is still enabled on an active object.
    static bool Runnable(const Component& component);
    // The same for a component already known to be enabled on an active object.
    static bool RunnableInPlace(const Component& component);
    // Start ran; one enabled late in the frame gets no LateUpdate before it.
    static bool Started(const Component& component);
    // OnDisable then OnDestroy for the subtree (only what was ever awake gets OnDestroy).
    // Returns whether anything was newly told: callbacks may move objects into the subtree,
    // so the caller repeats until nothing new is found.
    static bool NotifyDestroy(GameObject& object);
    static bool NotifyDestroy(Component& component);

private:
    static std::uint32_t pass_;
};

}  // namespace engine
