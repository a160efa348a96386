/*
 * Owns all tweens and sequences as nodes found by id, and moves them after each update of the
 * current world. nodes_ holds the ownership, while topLevel_ lists raw pointers in creation order
 * for the loops, which skip killed and nested nodes. Update passes each playing node to Advance,
 * which seeks it and kills it once complete; a sequence runs its own children. Killing only marks
 * a node and sets dirty_, and FreeKilled does the removal, so nodes stay valid while callbacks
 * run.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/time/time.h"

namespace engine {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    manager.FollowWorld();
    return manager;
}

// The world's after-update hook holds the only owner of the link, so the link expires
// when that world goes; the next use then starts clean in the current world.
void TweenManager::FollowWorld() {
    if (!worldLink_.expired()) return;
    // With no current world the link stays expired, so this runs on every use and a tween made
    // then is gone by the next call to Instance().
    Reset();
    if (!World::HasCurrent()) return;
    auto link = std::make_shared<int>(0);
    worldLink_ = link;
    World::Current().onAfterUpdate.Add({this, "TweenManager::Update"}, [this, link] {
        (void)link;
        Update();
    });
}

TweenManager::Id TweenManager::CreateTween(ObjectHandle target, std::unique_ptr<ValueDriver> driver,
                                           float duration) {
    auto node = std::make_unique<TweenNode>();
    node->target = target;
    node->driver = std::move(driver);
    node->duration = std::max(duration, 0.f);
    return Add(std::move(node)).id;
}

TweenManager::Id TweenManager::CreateSequence(ObjectHandle target) {
    auto node = std::make_unique<TweenNode>();
    node->target = target;
    node->isSequence = true;
    // Keeps sequence time even, so the eases of the tweens inside are not bent by a second curve.
    node->ease = Ease::Linear;
    return Add(std::move(node)).id;
}

TweenNode& TweenManager::Add(std::unique_ptr<TweenNode> node) {
    node->id = nextId_++;
    // Taken before the move empties `node`. The node itself stays where it is on the heap, so this
    // reference and the pointer in topLevel_ remain valid.
    TweenNode& n = *node;
    topLevel_.push_back(&n);
    nodes_.emplace(n.id, std::move(node));
    return n;
}

// A killed node reads as gone at once, even while it still waits in nodes_ to be freed.
TweenNode* TweenManager::Find(Id id) const {
    auto it = nodes_.find(id);
    return it != nodes_.end() && !it->second->killed ? it->second.get() : nullptr;
}

TweenNode* TweenManager::FindTopLevel(Id id) const {
    TweenNode* n = Find(id);
    return n && !n->parent ? n : nullptr;
}

// A dead id or a plain tween gives null silently; only a sequence that can no longer be built logs
// an error.
TweenNode* TweenManager::BuildableSequence(Id id, const char* operation) const {
    TweenNode* s = Find(id);
    if (!s || !s->isSequence) return nullptr;
    const char* why = s->started ? "it has already started; build a sequence before its first update"
                      : s->parent ? "it is nested in another sequence; build a sequence fully before nesting it"
                                  : nullptr;
    if (!why) return s;
    Log::Error(std::string("Sequence::") + operation + " ignored: " + why);
    return nullptr;
}

void TweenManager::Insert(Id sequence, float at, Id child) {
    TweenNode* s = BuildableSequence(sequence, "Insert");
    TweenNode* c = FindTopLevel(child);
    if (!s || !c) return;
    // The position test also catches a tween that has begun to count down its delay but has not
    // started.
    if (c == s || c->started || c->position > 0) {
        Log::Error("Sequence::Insert ignored: a tween can go into a sequence only before it starts");
        return;
    }
    // Without this the item would have no finite end and the sequence no finite duration.
    if (c->Infinite()) c->loops = 1;  // a nested tween cannot loop forever
    c->parent = s;
    at = std::max(at, 0.f);
    s->items.push_back({at, c, {}, false});
    s->lastInsertAt = at + c->delay;  // a tween joined to a delayed one starts with it, after the delay
    // Grows only if the new item ends later, so a short tween inserted early leaves the length
    // alone.
    s->duration = std::max(s->duration, s->items.back().End());
    // Lets FreeKilled drop the child from topLevel_; nodes_ still owns it.
    dirty_ = true;
}

// Starts the child at the current length, gaps included: a length of 2 followed by
// AppendInterval(1) puts the next tween at 3.
void TweenManager::Append(Id sequence, Id child) {
    if (TweenNode* s = Find(sequence); s && s->isSequence) Insert(sequence, s->duration, child);
}

// Callbacks and appended intervals leave lastInsertAt alone, so a join after them still starts
// with the last tween. If that one went in at 2 with a delay of 0.5, the joined tween goes in at
// 2.5.
void TweenManager::Join(Id sequence, Id child) {
    if (TweenNode* s = Find(sequence); s && s->isSequence) Insert(sequence, s->lastInsertAt, child);
}

void TweenManager::InsertCallback(Id sequence, float at, TweenNode::Callback callback) {
    TweenNode* s = BuildableSequence(sequence, "InsertCallback");
    if (!s) return;
    at = std::max(at, 0.f);
    s->items.push_back({at, nullptr, std::move(callback), false});
    s->duration = std::max(s->duration, at);
}

void TweenManager::AppendInterval(Id sequence, float seconds) {
    if (TweenNode* s = BuildableSequence(sequence, "AppendInterval")) s->duration += std::max(seconds, 0.f);
}

void TweenManager::PrependInterval(Id sequence, float seconds) {
    TweenNode* s = BuildableSequence(sequence, "PrependInterval");
    if (!s) return;
    seconds = std::max(seconds, 0.f);
    // Items, join point and length must all move by the same amount, or later Join and Append
    // calls would land too early.
    for (TweenNode::Item& item : s->items) item.at += seconds;
    s->lastInsertAt += seconds;
    s->duration += seconds;
}

void TweenManager::Kill(Id id, bool complete) {
    if (TweenNode* n = FindTopLevel(id)) {
        Busy busy(*this);
        KillOrComplete(*n, complete);
    }
}

void TweenManager::Complete(Id id) {
    TweenNode* n = FindTopLevel(id);
    if (!n || n->Infinite()) return;  // a tween that loops forever has no end to go to
    Busy busy(*this);
    CompleteNode(*n);
}

void TweenManager::SetPlaying(Id id, bool playing) {
    if (TweenNode* n = FindTopLevel(id)) n->playing = playing;
}

// Climbs to the outermost sequence, because Update looks only at that node's flag; a nested
// tween's own flag has no say.
bool TweenManager::IsPlaying(Id id) const {
    TweenNode* n = Find(id);
    while (n && n->parent) n = n->parent;
    return n && n->playing;
}

int TweenManager::KillTarget(ObjectHandle target, bool complete) {
    if (!target) return 0;
    Busy busy(*this);
    int count = 0;
    // Tweens that callbacks create meanwhile are not part of this kill.
    const std::size_t n = topLevel_.size();
    // Goes by index because a callback may add tweens and make topLevel_ reallocate. The list must
    // not shrink during the loop, or i could run past its end.
    for (std::size_t i = 0; i < n; ++i) {
        TweenNode& node = *topLevel_[i];
        // Tested at each step, as a callback from an earlier node may have killed or nested this
        // one; such a node is not counted.
        if (node.killed || node.parent || node.target != target) continue;
        ++count;
        KillOrComplete(node, complete);
    }
    return count;
}

int TweenManager::KillById(const std::string& stringId, bool complete) {
    Busy busy(*this);
    int count = 0;
    const std::size_t n = topLevel_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenNode& node = *topLevel_[i];
        if (node.killed || node.parent || node.stringId != stringId) continue;
        ++count;
        KillOrComplete(node, complete);
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    Busy busy(*this);
    int count = 0;
    const std::size_t n = topLevel_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenNode& node = *topLevel_[i];
        if (node.killed || node.parent) continue;
        ++count;
        KillOrComplete(node, complete);
    }
    return count;
}

bool TweenManager::IsTweening(ObjectHandle target) const {
    return target && std::any_of(topLevel_.begin(), topLevel_.end(), [&](const TweenNode* n) {
               return !n->killed && !n->parent && n->target == target;
           });
}

int TweenManager::TotalPlaying() const {
    return static_cast<int>(std::count_if(topLevel_.begin(), topLevel_.end(), [](const TweenNode* n) {
        return !n->killed && !n->parent && n->playing;
    }));
}

void TweenManager::Update() {
    Busy busy(*this);
    // Both steps are read once, so every tween in this update moves by the same times whatever
    // callbacks do.
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens created by callbacks during this update first move in the next one.
    const std::size_t n = topLevel_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenNode& node = *topLevel_[i];
        if (!node.killed && !node.parent && node.playing) Advance(node, node.unscaledTime ? unscaled : scaled);
    }
}

void TweenManager::Advance(TweenNode& node, float dt) {
    if (node.TargetGone()) {
        KillNode(node, false);  // quietly: the target's code is gone too
        return;
    }
    const float end = node.Infinite() ? std::numeric_limits<float>::infinity() : node.Length();
    // Position counts the delay too. With a length of 1, a position of 0.98 and a step of 0.05, it
    // stops at 1 rather than 1.03.
    node.SeekTo(std::min(node.position + dt, end));
    // A callback during SeekTo may have killed the node already; a second kill would run onKill
    // twice.
    if (!node.killed && node.complete) KillNode(node, true);
}

// An infinite tween has no end to jump to, so even with `complete` it is killed where it stands.
void TweenManager::KillOrComplete(TweenNode& node, bool complete) {
    if (complete && !node.Infinite())
        CompleteNode(node);
    else
        KillNode(node, true);
}

void TweenManager::CompleteNode(TweenNode& node) {
    if (node.completing) return;
    // Set before SeekTo, so a callback that asks to complete this tween again returns at once
    // instead of recursing.
    node.completing = true;
    if (node.TargetGone()) {
        KillNode(node, false);
        return;
    }
    node.SeekTo(node.Length());
    if (!node.killed) KillNode(node, true);
}

void TweenManager::KillNode(TweenNode& node, bool runOnKill) {
    // Marked before onKill runs, so a Kill on the same id from inside that callback finds nothing.
    node.killed = true;
    dirty_ = true;
    // Children go with their sequence, and their own onKill is not run here.
    for (TweenNode::Item& item : node.items)
        if (item.node && !item.node->killed) KillNode(*item.node, false);
    if (runOnKill) TweenNode::Fire(node.onKill);
}

void TweenManager::FreeKilled() {
    if (!dirty_) return;
    dirty_ = false;
    // The raw pointers must go first: erasing from nodes_ frees the nodes this test reads.
    std::erase_if(topLevel_, [](const TweenNode* n) { return n->killed || n->parent; });
    std::erase_if(nodes_, [](const auto& entry) { return entry.second->killed; });
}

// Drops everything without running onKill. nextId_ keeps counting, so handles from before do not
// match tweens made later.
void TweenManager::Reset() {
    topLevel_.clear();
    nodes_.clear();
    dirty_ = false;
}

}  // namespace engine
