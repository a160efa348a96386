/*
 * Forwards delayed calls and routines to the current world's scheduler, passing this object as
 * their owner; the behaviour itself keeps no timer state.
 */
#include "platform/core/behaviour.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {

void Behaviour::Invoke(const std::string& method, float seconds, std::function<void()> fn) {
    World::Current().scheduler().Invoke(*this, method, seconds, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& method, float seconds, float rate, std::function<void()> fn) {
    // Takes the same path as the one-shot Invoke, with the rate as the extra last argument.
    World::Current().scheduler().Invoke(*this, method, seconds, std::move(fn), rate);
}

void Behaviour::CancelInvoke(const std::string& method) { World::Current().scheduler().CancelInvoke(*this, method); }
void Behaviour::CancelInvoke() { World::Current().scheduler().CancelAllInvokes(*this); }
bool Behaviour::IsInvoking(const std::string& method) const {
    return World::Current().scheduler().IsInvoking(*this, method);
}
bool Behaviour::IsInvoking() const { return World::Current().scheduler().IsInvokingAny(*this); }

Scheduler::CoroutineId Behaviour::StartCoroutine(Coroutine routine) {
    // Tests the object's activity, not this component's enabled flag, so a disabled behaviour on
    // an active object can still start routines.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warn("Coroutine couldn't be started because the game object '" + name() +
                  "' is inactive; activate it first or start the routine from its OnEnable");
        return 0;
    }
    return World::Current().scheduler().StartCoroutine(*this, std::move(routine));
}
// The id alone picks the routine, whereas StopAllCoroutines goes by owner.
void Behaviour::StopCoroutine(Scheduler::CoroutineId id) { World::Current().scheduler().StopCoroutine(id); }
void Behaviour::StopAllCoroutines() { World::Current().scheduler().StopCoroutinesOf(*this); }

}  // namespace engine
