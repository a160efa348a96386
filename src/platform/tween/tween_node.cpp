#include "platform/tween/tween_node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

void TweenNode::SeekTo(float to, bool backward) {
    position = to;
    if (to < delay && !started) return;
    const float t = std::max(to - delay, 0.f);
    if (!started) {
        Start();
        if (killed) return;
    }
    // Moving back onto the very start means "before this node", even for a zero-length one.
    const bool atStart = backward && t <= 0;
    const bool atEnd = !atStart && !Infinite() && to >= Length();
    const Place place = atStart ? Place{0, 0} : atEnd ? Place{loops - 1, 1} : Locate(t);
    if (isSequence)
        MoveTo(place);
    else
        ApplyValue(place);
    if (killed) return;
    if (onUpdate) onUpdate();
    if (killed) return;
    if (atEnd && !complete) {
        complete = true;
        Fire(onComplete);
    } else if (!atEnd) {
        complete = false;
    }
}

TweenNode::Place TweenNode::Locate(float t) const {
    assert(!(Infinite() && duration <= 0) && "a tween that loops forever needs a duration above 0");
    if (duration <= 0) return {0, 1};
    const float whole = std::floor(t / duration);
    if (!Infinite() && whole >= static_cast<float>(loops)) return {loops - 1, 1};
    return {static_cast<int>(std::min(whole, 1e9f)),
            std::clamp(t / duration - whole, 0.f, 1.f)};
}

float TweenNode::Progress(Place p) const { return Evaluate(ease, Reversed(p.loop) ? 1 - p.local : p.local); }

void TweenNode::Start() {
    started = true;
    if (isSequence) {
        if (relative)
            for (Item& item : items)
                if (item.node) item.node->relative = true;
    } else if (!TargetGone()) {
        driver->Begin(relative);
    }
    Fire(onStart);
}

void TweenNode::ApplyValue(Place p) {
    if (TargetGone()) return;  // never touch a destroyed target through its setter
    driver->Apply(Progress(p), loopType == LoopType::Incremental ? p.loop : 0);
}

// Walks the playhead loop by loop, so every child passes its end (and every callback
// fires) even when one update skips over several loops.
void TweenNode::MoveTo(Place p) {
    if (p.loop < loop_) {
        Sweep(0);
        loop_ = 0;
    }
    while (loop_ < p.loop && !killed) {
        Sweep(Reversed(loop_) ? 0 : duration);
        ++loop_;
        if (loopType != LoopType::Yoyo && !killed) Sweep(0);
    }
    if (!killed) Sweep(duration * Progress(p));
}

// Moves the playhead; going forward children are visited in order, going back in reverse,
// so the earliest child has the last word on a value they share.
void TweenNode::Sweep(float to) {
    const float from = playhead_;
    playhead_ = to;
    if (to >= from) {
        for (std::size_t i = 0; i < items.size() && !killed; ++i) Touch(items[i], from, to);
    } else {
        for (std::size_t i = items.size(); i-- > 0 && !killed;) Touch(items[i], from, to);
    }
}

void TweenNode::Touch(Item& item, float from, float to) {
    const bool forward = to >= from;
    if (!item.node) {
        if (forward && !item.fired && to >= item.at) {
            item.fired = true;
            Fire(item.callback);
        } else if (!forward && to <= item.at) {
            item.fired = false;
        }
        return;
    }
    if (item.End() < std::min(from, to) || item.at > std::max(from, to)) return;
    item.node->SeekTo(std::clamp(to - item.at, 0.f, item.node->Length()), !forward);
}

}  // namespace engine
