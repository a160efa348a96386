/*
 * Holds posted callbacks until both their frame and their time have come, then runs them in order
 * from Pump.
 */
#include "platform/sdk/callback_queue.h"

#include <algorithm>
#include <iterator>

#include "platform/time/time.h"

namespace engine {

CallbackQueue::CallbackQueue() : hook_(&World::onFrameStart, [this] { Pump(); }) {}

void CallbackQueue::Post(std::function<void()> fn, float delaySeconds) {
    // The frame number keeps a callback with no delay from running in the frame that posted it;
    // negative delays count as zero.
    entries_.push_back({Time::frameCount() + 1, Time::unscaledTime() + static_cast<double>(std::max(delaySeconds, 0.f)),
                        nextOrder_++, std::move(fn)});
    hook_.Ensure();
}

void CallbackQueue::Pump() {
    const int frame = Time::frameCount();
    const double now = Time::unscaledTime();
    const auto split = std::stable_partition(entries_.begin(), entries_.end(),
                                             [&](const Entry& e) { return e.frame > frame || e.time > now; });
    // Due entries leave the queue before any runs, so a callback may call Post or Clear without
    // disturbing this loop.
    std::vector<Entry> due(std::make_move_iterator(split), std::make_move_iterator(entries_.end()));
    entries_.erase(split, entries_.end());
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.time != b.time ? a.time < b.time : a.order < b.order;
    });
    const std::uint64_t generation = generation_;
    for (auto& e : due) {
        // A callback that replaced the SDKs has made the rest of this batch meaningless.
        if (generation != generation_) return;
        e.fn();
    }
}

void CallbackQueue::Clear() {
    entries_.clear();
    // Clearing entries_ cannot reach a batch Pump has already taken out; the new generation stops
    // that one.
    ++generation_;
}

}  // namespace engine
