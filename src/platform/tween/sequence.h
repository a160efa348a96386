#pragma once
// A handle to a sequence: a timeline of tweens and callbacks played as one tween. Build it
// before its first update; tweens put in it are run by it from then on. Times in seconds
// from the sequence's start (its delay not counted).
#include <functional>

#include "platform/tween/tween.h"
#include "platform/tween/tween_controls.h"

namespace engine {

class Sequence : public TweenControls<Sequence> {
public:
    using TweenControls::TweenControls;

    // At the end of the sequence so far.
    Sequence& Append(Tween tween);
    // At the same time as the tween appended, joined or inserted last.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atTime, Tween tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);
    // Bound to `owner`: skipped once the owner is destroyed.
    Sequence& AppendCallback(const Object* owner, std::function<void()> callback) {
        return AppendCallback(TweenNode::BoundTo(owner, std::move(callback)));
    }
    Sequence& InsertCallback(float atTime, const Object* owner, std::function<void()> callback) {
        return InsertCallback(atTime, TweenNode::BoundTo(owner, std::move(callback)));
    }

    // A sequence nests in another as a tween.
    operator Tween() const { return Tween(id()); }
};

}  // namespace engine
