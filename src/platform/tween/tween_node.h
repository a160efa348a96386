#pragma once
// One tween or sequence as the TweenManager stores it; the Tween and Sequence handles name
// it by id. Positions are in seconds from the node's creation, its delay included.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/value_driver.h"

namespace engine {

class TweenNode {
public:
    using Id = std::uint64_t;
    using Callback = std::function<void()>;

    // A nested tween, or a callback (node null) at a time in the sequence's timeline.
    struct Item {
        float at = 0;
        TweenNode* node = nullptr;
        Callback callback;
        bool fired = false;
        float End() const { return node ? at + node->Length() : at; }
    };

    Id id = 0;
    ObjectHandle target;  // null for a sequence made without one
    std::string stringId;
    bool isSequence = false;
    std::unique_ptr<ValueDriver> driver;  // single tweens only
    std::vector<Item> items;              // sequences only
    float lastInsertAt = 0;               // where Join puts the next tween
    TweenNode* parent = nullptr;          // the sequence that controls this one

    float duration = 0;  // one loop; a sequence's is the end of its last item
    float delay = 0;     // before the first loop only
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaledTime = false;
    bool relative = false;
    Callback onStart, onUpdate, onComplete, onKill;

    bool playing = true;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool completing = false;  // jumping to the end; a callback asking again is ignored
    float position = 0;

    bool TargetGone() const { return target && !Object::Resolve(target); }
    bool Infinite() const { return loops < 0; }
    // All loops without the delay; a nested node never loops forever.
    float FullDuration() const { return duration * static_cast<float>(Infinite() ? 1 : loops); }
    float Length() const { return delay + FullDuration(); }

    // Puts the node at `position`: starts it when it gets past its delay, applies the value
    // (or moves a sequence's children), runs OnUpdate and, reaching the end, OnComplete.
    // `backward` says the controlling sequence is moving back towards this node's start.
    void SeekTo(float position, bool backward = false);

    // A callback that does nothing once `owner` is gone, for callbacks that use their owner
    // while the tween's target outlives it.
    static Callback BoundTo(const Object* owner, Callback callback) {
        if (!owner || !callback) return callback;
        return [h = owner->handle(), fn = std::move(callback)] {
            if (Object::Resolve(h)) fn();
        };
    }

    // Runs a callback from a copy, so the callback may replace itself.
    static void Fire(const Callback& callback) {
        if (!callback) return;
        const Callback copy = callback;
        copy();
    }

private:
    struct Place {
        int loop;
        float local;  // fraction of the loop done, 0..1, before any yoyo mirroring
    };
    Place Locate(float t) const;
    bool Reversed(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    float Progress(Place p) const;
    void Start();
    void ApplyValue(Place p);
    void MoveTo(Place p);
    void Sweep(float to);
    void Touch(Item& item, float from, float to);

    int loop_ = 0;        // sequences: the loop the playhead is in
    float playhead_ = 0;  // sequences: seconds into the timeline
};

}  // namespace engine
