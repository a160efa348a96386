#pragma once
// Brings components' lifecycle calls in line with their objects' state. Each component has
// once-only flags (awoken, started) and an enable flag matched by OnEnable/OnDisable pairs.
#include "platform/core/game_object.h"

namespace engine {

class Lifecycle {
public:
    // After activation changes, creation or reparenting: Awake/OnEnable for what became
    // active, OnDisable (and routine stop) for what became inactive; parent before children.
    static void Reconcile(GameObject& object);
    static void Reconcile(Component& component);
    // Called once per frame for each runnable component before FixedUpdate/Update.
    static void EnsureStarted(Component& component);
    // OnDisable then OnDestroy for the subtree (only what was ever awake gets OnDestroy).
    static void NotifyDestroy(GameObject& object);
    static void NotifyDestroy(Component& component);
};

}  // namespace engine
