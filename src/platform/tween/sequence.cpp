/*
 * Passes each builder call to the TweenManager by id and returns the same handle for chaining. The
 * timeline and its rules live in the manager: a call it refuses, such as one on a dead sequence,
 * changes nothing and still returns the handle.
 */
#include "platform/tween/sequence.h"

namespace engine {

Sequence& Sequence::Append(Tween tween) {
    TweenManager::Instance().Append(id(), tween.id());
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    TweenManager::Instance().Join(id(), tween.id());
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
    TweenManager::Instance().Insert(id(), atTime, tween.id());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenManager::Instance().AppendInterval(id(), seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenManager::Instance().PrependInterval(id(), seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The current length is the insertion time, so in a sequence 2 seconds long the callback sits
    // at 2. A dead sequence has no node, and the callback is dropped.
    if (const TweenNode* n = Node()) TweenManager::Instance().InsertCallback(id(), n->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    TweenManager::Instance().InsertCallback(id(), atTime, std::move(callback));
    return *this;
}

}  // namespace engine
