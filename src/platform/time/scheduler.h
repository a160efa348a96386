#pragma once
// Delayed calls by name and coroutines, bound to their owner's handle and re-checked every
// tick: owner destroyed → the work dies; owner's object inactive → coroutines die, delayed
// calls go on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/time/coroutine.h"

namespace engine {

class Component;

class Scheduler {
public:
    using CoroutineId = std::uint64_t;

    void Invoke(const Component& owner, std::string name, float delay, std::function<void()> fn,
                float repeatRate = -1);
    void CancelInvoke(const Component& owner, const std::string& name);
    void CancelAllInvokes(const Component& owner);
    bool IsInvoking(const Component& owner, const std::string& name) const;
    bool IsInvokingAny(const Component& owner) const;
    // A delayed call bound to any object (used by delayed Destroy).
    void InvokeFor(ObjectHandle owner, float delay, std::function<void()> fn);

    // Runs the routine to its first wait at once, then resumes it from the frame loop.
    CoroutineId StartCoroutine(const Component& owner, Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopCoroutinesOf(const Component& owner);
    bool IsRunning(CoroutineId id) const;
    std::size_t coroutineCount() const;

    // Called by the frame loop.
    void RunDueInvokes();
    void ResumeCoroutines(bool fixedStep);
    void Clear();

private:
    struct InvokeEntry {
        ObjectHandle owner;
        std::string name;
        double due;
        float repeatRate;
        std::uint64_t order;
        std::function<void()> fn;
        bool dead = false;
    };
    struct CoroutineEntry {
        ObjectHandle owner;
        CoroutineId id;
        Coroutine::Handle handle;
        bool dead = false;
    };
    bool Ready(const CoroutineEntry& e, bool fixedStep) const;
    void Resume(CoroutineEntry& e);
    void Compact();

    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    std::vector<std::unique_ptr<CoroutineEntry>> coroutines_;
    std::uint64_t nextOrder_ = 1;
    CoroutineId nextId_ = 1;

public:
    ~Scheduler();
};

}  // namespace engine
