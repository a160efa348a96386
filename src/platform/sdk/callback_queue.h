#pragma once
// Delivers SDK callbacks on the main thread, at the start of a later frame, never inside
// the call that asked for them. One queue serves every SDK; it hooks itself to the
// current World's frame start, again for each fresh World.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/world_hook.h"

namespace engine {

class CallbackQueue {
public:
    CallbackQueue();

    // Runs `fn` at the start of the next frame, or of the first frame at least
    // `delaySeconds` of unscaled time from now (ads keep time while the game is paused).
    // Callbacks due in the same frame run in order of due time, then of posting.
    void Post(std::function<void()> fn, float delaySeconds = 0);
    // Raises `event` with copies of `values` as Post would run it. The event must live
    // until then; Clear() before its owner goes.
    template <class... Args, class... Values>
    void Raise(const Event<Args...>& event, Values... values) {
        Post([&event, values...] { event.Invoke(values...); });
    }

    // Runs what is due; the world's frame start calls it.
    void Pump();
    // Drops everything pending (the SDK objects it refers to are being replaced).
    void Clear();

private:
    struct Entry {
        int frame;
        double time;
        std::uint64_t order;
        std::function<void()> fn;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t generation_ = 0;
    WorldHook hook_;
};

}  // namespace engine
