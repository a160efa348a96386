#pragma once
// Owns every tween and sequence and advances them once per frame, after Update, on game
// time (or unscaled time for tweens set so). Game code talks to it through the Tween and
// Sequence handles and the DOTween functions.
//
// The manager lives for the whole program and follows the current World: a new world
// starts with no tweens. Killed tweens are freed only once no update or callback is
// running, so callbacks may kill or create tweens freely.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"
#include "platform/tween/tween_node.h"

namespace engine {

class TweenManager {
public:
    using Id = TweenNode::Id;

    static TweenManager& Instance();

    // A single tween of `driver` on `target`, playing from the next update.
    Id CreateTween(ObjectHandle target, std::unique_ptr<ValueDriver> driver, float duration);
    Id CreateSequence(ObjectHandle target);
    // The live node behind an id, or null once it was killed.
    TweenNode* Find(Id id) const;

    // Sequence building; each logs and does nothing when the sequence already started.
    void Insert(Id sequence, float at, Id child);
    void Append(Id sequence, Id child);
    void Join(Id sequence, Id child);
    void InsertCallback(Id sequence, float at, TweenNode::Callback callback);
    void AppendInterval(Id sequence, float seconds);
    void PrependInterval(Id sequence, float seconds);

    // Control of a tween that is not nested in a sequence; nested ones follow their sequence.
    void Kill(Id id, bool complete = false);
    void Complete(Id id);
    void SetPlaying(Id id, bool playing);
    bool IsPlaying(Id id) const;

    int KillTarget(ObjectHandle target, bool complete);
    int KillById(const std::string& stringId, bool complete);
    int KillAll(bool complete);
    bool IsTweening(ObjectHandle target) const;
    int TotalPlaying() const;

    // Advances every playing tween by this frame's time.
    void Update();
    // Forgets every tween without running callbacks.
    void Reset();

private:
    TweenManager() = default;
    // Counts nested updates and callbacks; the outermost one frees killed nodes.
    class Busy {
    public:
        explicit Busy(TweenManager& m) : m_(m) { ++m_.busy_; }
        ~Busy() {
            if (--m_.busy_ == 0) m_.FreeKilled();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenManager& m_;
    };

    void FollowWorld();
    TweenNode* FindTopLevel(Id id) const;
    TweenNode* BuildableSequence(Id id, const char* operation) const;
    TweenNode& Add(std::unique_ptr<TweenNode> node);
    void Advance(TweenNode& node, float dt);
    void KillNode(TweenNode& node, bool runOnKill);
    void KillOrComplete(TweenNode& node, bool complete);
    void CompleteNode(TweenNode& node);
    void FreeKilled();

    std::unordered_map<Id, std::unique_ptr<TweenNode>> nodes_;
    std::vector<TweenNode*> topLevel_;  // in creation order, the order they update in
    Id nextId_ = 1;
    int busy_ = 0;
    bool dirty_ = false;  // something was killed or nested since the last FreeKilled
    std::weak_ptr<int> worldLink_;  // expires when the world we update in goes away
};

}  // namespace engine
