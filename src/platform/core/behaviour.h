#pragma once
// Base of the game's scripts: a component with delayed calls by name and routines.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/time/coroutine.h"
#include "platform/time/scheduler.h"

namespace engine {

class Behaviour : public Component {
public:
    // Calls `fn` after `seconds` of game time, even while this object is inactive;
    // dies with the object. The name is what CancelInvoke and IsInvoking look for.
    void Invoke(const std::string& method, float seconds, std::function<void()> fn);
    void InvokeRepeating(const std::string& method, float seconds, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;

    // Starts a routine; it stops when this object is deactivated or destroyed. On an inactive
    // object it does not start (a warning says so) and the id is 0.
    Scheduler::CoroutineId StartCoroutine(Coroutine routine);
    void StopCoroutine(Scheduler::CoroutineId id);
    void StopAllCoroutines();
};

}  // namespace engine
