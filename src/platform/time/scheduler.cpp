/*
 * Keeps two lists of pending work, delayed calls and coroutines, and runs what has come due when
 * the frame loop asks. The Wait functions turn a request into a deadline or condition; suspending
 * stores it in the routine's promise, where Ready reads it on a later pass. Cancelling, stopping
 * and finishing merely mark an entry dead. Compact drops marked entries at the end of a pass, so a
 * callback or routine can cancel or add work while a list is being walked.
 */
#include "platform/time/scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace engine {

// The deadline is fixed when this is called, not when the result is awaited: at game time 10, a
// wait of 0.5 ends at 10.5.
WaitAwaitable WaitForSeconds(float seconds) {
    WaitState s;
    s.kind = WaitState::Kind::Seconds;
    s.until = static_cast<double>(Time::time()) + seconds;
    return {std::move(s)};
}

WaitAwaitable WaitForSecondsRealtime(float seconds) {
    WaitState s;
    s.kind = WaitState::Kind::RealtimeSeconds;
    s.until = static_cast<double>(Time::unscaledTime()) + seconds;
    return {std::move(s)};
}

WaitAwaitable WaitFrames(int frames) {
    WaitState s;
    s.kind = WaitState::Kind::Frames;
    // Zero and negative counts become 1, so the wait lasts at least until the next frame: at frame
    // 10, 3 gives 13 and 0 gives 11.
    s.frameTarget = Time::frameCount() + std::max(frames, 1);
    return {std::move(s)};
}

WaitAwaitable WaitUntil(std::function<bool()> condition) {
    WaitState s;
    s.kind = WaitState::Kind::Until;
    s.condition = std::move(condition);
    return {std::move(s)};
}

WaitAwaitable WaitForFixedUpdate() {
    WaitState s;
    s.kind = WaitState::Kind::FixedUpdate;
    return {std::move(s)};
}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Invoke(const Component& owner, std::string name, float delay, std::function<void()> fn,
                       float repeatRate) {
    invokes_.push_back(std::make_unique<InvokeEntry>(InvokeEntry{
        owner.handle(), std::move(name), static_cast<double>(Time::time()) + std::max(delay, 0.f), repeatRate,
        nextOrder_++, std::move(fn)}));
}

void Scheduler::InvokeFor(ObjectHandle owner, float delay, std::function<void()> fn) {
    invokes_.push_back(std::make_unique<InvokeEntry>(
        InvokeEntry{owner, {}, static_cast<double>(Time::time()) + std::max(delay, 0.f), -1, nextOrder_++, std::move(fn)}));
}

void Scheduler::CancelInvoke(const Component& owner, const std::string& name) {
    for (auto& e : invokes_)
        if (e->owner == owner.handle() && e->name == name) e->dead = true;
}

// Calls added by InvokeFor carry an empty name and are skipped here, so they outlive a cancel of
// the named ones.
void Scheduler::CancelAllInvokes(const Component& owner) {
    for (auto& e : invokes_)
        if (e->owner == owner.handle() && !e->name.empty()) e->dead = true;
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](auto& e) { return !e->dead && e->owner == owner.handle() && e->name == name; });
}

bool Scheduler::IsInvokingAny(const Component& owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](auto& e) { return !e->dead && e->owner == owner.handle() && !e->name.empty(); });
}

void Scheduler::RunDueInvokes() {
    if (Time::timeScale() <= 0) return;  // frozen time: not even a zero delay is over
    const double now = Time::time();
    // Due calls in time order, then in the order they were asked for.
    std::vector<InvokeEntry*> due;
    for (auto& e : invokes_)
        if (!e->dead && e->due <= now + 1e-9) due.push_back(e.get());
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->due != b->due ? a->due < b->due : a->order < b->order; });
    for (InvokeEntry* e : due) {
        if (e->dead) continue;  // cancelled by an earlier call this frame
        if (!Object::Resolve(e->owner)) {
            e->dead = true;
            continue;
        }
        if (e->repeatRate > 0) {
            // The next time counts from the planned one, not from now, so lateness does not add
            // up: due 1.0 with rate 0.5, run at 1.02, gives 1.5. After a long frame the missed
            // repeats run one per pass.
            e->due += e->repeatRate;
        } else {
            e->dead = true;
        }
        auto fn = e->fn;  // the call may cancel or add invokes
        fn();
    }
    Compact();
}

Scheduler::CoroutineId Scheduler::StartCoroutine(const Component& owner, Coroutine routine) {
    // Release hands over the coroutine frame and the entry holds a bare handle, so from here on
    // Compact or Clear has to destroy it.
    auto entry = std::make_unique<CoroutineEntry>(CoroutineEntry{owner.handle(), nextId_++, routine.Release()});
    CoroutineEntry* raw = entry.get();
    coroutines_.push_back(std::move(entry));
    Resume(*raw);
    return raw->id;
}

void Scheduler::Resume(CoroutineEntry& e) {
    // The old wait is cleared first because the routine writes its next one while resume runs.
    // Clearing afterwards would wipe that wait and make the routine ready on the next frame pass.
    e.handle.promise().wait = {};
    e.handle.resume();
    if (e.handle.done()) e.dead = true;
}

// Marks without destroying, because a routine may stop itself and its frame must not go while it
// is running. It then carries on to its next suspension and is not resumed again.
void Scheduler::StopCoroutine(CoroutineId id) {
    for (auto& e : coroutines_)
        if (e->id == id) e->dead = true;
}

void Scheduler::StopCoroutinesOf(const Component& owner) {
    for (auto& e : coroutines_)
        if (e->owner == owner.handle()) e->dead = true;
}

bool Scheduler::IsRunning(CoroutineId id) const {
    return std::any_of(coroutines_.begin(), coroutines_.end(), [&](auto& e) { return e->id == id && !e->dead; });
}

std::size_t Scheduler::coroutineCount() const {
    return static_cast<std::size_t>(std::count_if(coroutines_.begin(), coroutines_.end(), [](auto& e) { return !e->dead; }));
}

bool Scheduler::Ready(const CoroutineEntry& e, bool fixedStep) const {
    const WaitState& w = e.handle.promise().wait;
    if (fixedStep) return w.kind == WaitState::Kind::FixedUpdate;
    switch (w.kind) {
        case WaitState::Kind::None:
        case WaitState::Kind::NextFrame: return true;
        case WaitState::Kind::Seconds: return Time::time() + 1e-6 >= w.until;
        case WaitState::Kind::RealtimeSeconds: return Time::unscaledTime() + 1e-6 >= w.until;
        case WaitState::Kind::Frames: return Time::frameCount() >= w.frameTarget;
        case WaitState::Kind::Until: return w.condition();
        case WaitState::Kind::FixedUpdate: return false;
    }
    return false;
}

void Scheduler::ResumeCoroutines(bool fixedStep) {
    const std::size_t count = coroutines_.size();  // routines started now wait for the next pass
    // Walks by index because a resumed routine may start another and grow the vector. Entries live
    // on the heap, so the reference below stays valid when that happens.
    for (std::size_t i = 0; i < count; ++i) {
        CoroutineEntry& e = *coroutines_[i];
        if (e.dead) continue;
        auto* owner = static_cast<Component*>(Object::Resolve(e.owner));
        if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            e.dead = true;
            continue;
        }
        if (Ready(e, fixedStep)) Resume(e);
    }
    Compact();
}

void Scheduler::Compact() {
    std::erase_if(invokes_, [](auto& e) { return e->dead; });
    for (auto& e : coroutines_)
        if (e->dead && e->handle) {
            // A finished routine is parked at its final suspend, so its frame still exists and
            // needs this call.
            e->handle.destroy();
            e->handle = {};
        }
    std::erase_if(coroutines_, [](auto& e) { return e->dead; });
}

void Scheduler::Clear() {
    for (auto& e : coroutines_)
        if (e->handle) e->handle.destroy();
    coroutines_.clear();
    invokes_.clear();
}

}  // namespace engine
