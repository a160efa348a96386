#pragma once
// A component that records its lifecycle calls as "<object>.<call>" and can run an action,
// once, right after a chosen call: one table of (scene, action, operation → calls) tests
// what a callback may do to the walk it is called from.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"

namespace engine::test_support {

using Calls = std::vector<std::string>;

class Probe : public ComponentOf<Probe, Behaviour> {
public:
    ENGINE_COMPONENT(Probe)

    static Calls& calls() {
        static Calls c;
        return c;
    }
    static Calls Take() { return std::exchange(calls(), {}); }
    // Runs `action` once, after the call "<object>.<call>".
    static void After(const std::string& call, std::function<void()> action) { actions()[call] = std::move(action); }
    static void Reset() {
        calls().clear();
        actions().clear();
    }

    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    static std::map<std::string, std::function<void()>>& actions() {
        static std::map<std::string, std::function<void()>> a;
        return a;
    }
    void Log(const char* what) {
        const std::string call = name() + "." + what;
        calls().push_back(call);
        auto it = actions().find(call);
        if (it == actions().end()) return;
        const auto action = std::move(it->second);
        actions().erase(it);
        action();
    }
};

}  // namespace engine::test_support
