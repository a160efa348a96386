#pragma once
// Keeps a program-lifetime service subscribed to one of the current World's frame hooks.
// Services outlive worlds (each test builds a fresh one), so Ensure() subscribes again
// whenever the world it was subscribed to has gone: the subscription holds a token, and
// the token dies with the world's event list.
#include <functional>
#include <memory>

#include "platform/core/world.h"

namespace engine {

class WorldHook {
public:
    WorldHook(Event<> World::*hook, std::function<void()> fn) : hook_(hook), fn_(std::move(fn)) {}

    // Subscribes to the current world unless already subscribed there; no world, no-op.
    void Ensure() {
        if (!alive_.expired() || !World::HasCurrent()) return;
        auto token = std::make_shared<char>();
        alive_ = token;
        (World::Current().*hook_).Add({this, "WorldHook"}, [token, fn = fn_] { fn(); });
    }

private:
    Event<> World::*hook_;
    std::function<void()> fn_;
    std::weak_ptr<char> alive_;
};

}  // namespace engine
