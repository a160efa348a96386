#pragma once
// What Tween and Sequence handles share: builder calls (each returns the handle, so they
// chain) and controls. A handle is an id; once its tween is gone every call is a safe
// no-op and every query reads false or 0. Controls on a tween nested in a sequence do
// nothing: the sequence runs it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween_manager.h"

namespace engine {

template <class Derived>
class TweenControls {
public:
    using Id = TweenManager::Id;
    using Callback = std::function<void()>;

    TweenControls() = default;
    explicit TweenControls(Id id) : id_(id) {}
    Id id() const { return id_; }

    Derived& SetEase(Ease ease) { return Set([&](TweenNode& n) { n.ease = ease; }); }
    // Seconds before the first loop starts; later loops follow each other directly.
    Derived& SetDelay(float seconds) { return Set([&](TweenNode& n) { n.delay = std::max(seconds, 0.f); }); }
    // `loops` -1 repeats forever; 0 counts as 1.
    Derived& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](TweenNode& n) {
            n.loops = loops < 0 ? -1 : std::max(loops, 1);
            n.loopType = type;
        });
    }
    // After the final value is applied, in the update that reaches the end; never for
    // infinite loops.
    Derived& OnComplete(Callback fn) { return Set([&](TweenNode& n) { n.onComplete = std::move(fn); }); }
    // After each update that applied a value.
    Derived& OnUpdate(Callback fn) { return Set([&](TweenNode& n) { n.onUpdate = std::move(fn); }); }
    // When the tween goes: killed, or done after completing; not when its target was destroyed.
    Derived& OnKill(Callback fn) { return Set([&](TweenNode& n) { n.onKill = std::move(fn); }); }
    // Once, when the delay is over and the start value has been read.
    Derived& OnStart(Callback fn) { return Set([&](TweenNode& n) { n.onStart = std::move(fn); }); }
    // The same, bound to `owner`: never called once the owner is destroyed, so the callback
    // may use it even when the tween's target outlives it.
    Derived& OnComplete(const Object* owner, Callback fn) { return OnComplete(TweenNode::BoundTo(owner, std::move(fn))); }
    Derived& OnUpdate(const Object* owner, Callback fn) { return OnUpdate(TweenNode::BoundTo(owner, std::move(fn))); }
    Derived& OnKill(const Object* owner, Callback fn) { return OnKill(TweenNode::BoundTo(owner, std::move(fn))); }
    Derived& OnStart(const Object* owner, Callback fn) { return OnStart(TweenNode::BoundTo(owner, std::move(fn))); }
    // True: advance by real (unscaled) frame time, ignoring Time's timeScale.
    Derived& SetUpdate(bool unscaledTime) { return Set([&](TweenNode& n) { n.unscaledTime = unscaledTime; }); }
    // True: the end value is an offset from the start value (on a sequence: for every
    // tween in it).
    Derived& SetRelative(bool relative = true) { return Set([&](TweenNode& n) { n.relative = relative; }); }
    Derived& SetId(std::string id) { return Set([&](TweenNode& n) { n.stringId = std::move(id); }); }

    bool IsActive() const { return Node() != nullptr; }
    // Active and not paused (a tween in its delay counts as playing).
    bool IsPlaying() const { return TweenManager::Instance().IsPlaying(id_); }
    // True once the end was reached; a finished tween is killed right after its
    // OnComplete, so this reads true only from inside OnComplete.
    bool IsComplete() const {
        const TweenNode* n = TweenManager::Instance().Find(id_);
        return n ? n->complete : false;
    }
    // Stops the tween where it is (OnKill, no OnComplete); with `complete` it first jumps
    // to the end and runs OnComplete.
    void Kill(bool complete = false) { TweenManager::Instance().Kill(id_, complete); }
    // Jumps to the end, runs OnComplete, then the tween goes. No effect on infinite loops.
    void Complete() { TweenManager::Instance().Complete(id_); }
    Derived& Pause() {
        TweenManager::Instance().SetPlaying(id_, false);
        return Self();
    }
    Derived& Play() {
        TweenManager::Instance().SetPlaying(id_, true);
        return Self();
    }
    // Seconds without the delay; infinity for infinite loops when `includeLoops`.
    float Duration(bool includeLoops = true) const {
        const TweenNode* n = Node();
        if (!n) return 0;
        if (!includeLoops) return n->duration;
        return n->Infinite() ? std::numeric_limits<float>::infinity() : n->FullDuration();
    }
    // Seconds played since the delay ended; without `includeLoops`, within the current loop.
    float Elapsed(bool includeLoops = true) const {
        const TweenNode* n = Node();
        if (!n) return 0;
        const float played = std::max(n->position - n->delay, 0.f);
        if (includeLoops || n->duration <= 0) return played;
        return played >= n->FullDuration() && !n->Infinite() ? n->duration : std::fmod(played, n->duration);
    }

protected:
    TweenNode* Node() const { return TweenManager::Instance().Find(id_); }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    template <class F>
    Derived& Set(F&& change) {
        if (TweenNode* n = Node()) change(*n);
        return Self();
    }

    Id id_ = 0;
};

}  // namespace engine
