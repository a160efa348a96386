/*
 * Tests sequences that place tweens, callbacks and pauses on one timeline, by moving time on and
 * comparing a position with a log of callbacks. Axis moves one coordinate of `p` and Note records
 * a name, so a test can read off both how far the children have come and in what order things
 * fired. With linear tweens and times that are exact binary fractions, the checks can use
 * equality.
 */
#include <string>
#include <vector>

#include "platform/tween/sequence.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

class SequenceTest : public TweenFixture {
protected:
    Vector3 p;  // tweened by axis, so the children of one sequence can share it
    std::vector<std::string> log;

    // The start value is read through the getter when the tween begins, not when it is built, so a
    // second tween on x continues from where the first ended.
    Tween Axis(float Vector3::*axis, float end, float duration) {
        return DOTween::To(*owner, [this, axis] { return p.*axis; }, [this, axis](float v) { p.*axis = v; }, end,
                           duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksOnOneTimeline) {
    Sequence s = DOTween::Sequence();
    s.Append(Axis(&Vector3::x, 1, 1))        // x: 0..1
        .Join(Axis(&Vector3::y, 2, 0.5f))    // y: 0..0.5
        .AppendCallback(Note("mid"))         // 1
        .Append(Axis(&Vector3::x, 3, 1))     // x: 1..2, starting from 1
        .Insert(0.5f, Axis(&Vector3::z, 1, 0.5f))
        .InsertCallback(0.25f, Note("quarter"))
        .AppendInterval(0.5f)
        .OnComplete(Note("done"));
    // 1 + 1 + 0.5; the joined and inserted children end inside that and add nothing.
    EXPECT_EQ(s.Duration(), 2.5f);
    Run(0.5f);
    EXPECT_EQ(p, (Vector3{0.5f, 2, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"quarter"}));
    Run(1);
    // At 1.5 s the second x tween is half way from 1 to 3.
    EXPECT_EQ(p, (Vector3{2, 2, 1}));
    EXPECT_EQ(log, (std::vector<std::string>{"quarter", "mid"}));
    Run(0.5f);
    EXPECT_EQ(p, (Vector3{3, 2, 1}));
    EXPECT_TRUE(s.IsActive());  // the trailing interval
    Run(0.5f);
    EXPECT_EQ(log.back(), "done");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneLongUpdatePlaysEverythingInOrder) {
    Sequence s = DOTween::Sequence();
    // At 1 s three things coincide: the first tween's end, the callback and the second tween's
    // start. They fire in the order they were added.
    s.Append(Axis(&Vector3::x, 1, 1).OnComplete(Note("first")))
        .AppendCallback(Note("between"))
        .Append(Axis(&Vector3::x, 4, 1).OnStart(Note("second starts")))
        .OnComplete(Note("done"));
    s.Complete();
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "between", "second starts", "done"}));
}

TEST_F(SequenceTest, PrependIntervalAndDelay) {
    // The delay runs before the timeline and is left out of Duration, while the prepended interval
    // is part of it: x starts at 0.25 + 0.5 = 0.75 s.
    Sequence s = DOTween::Sequence().Append(Axis(&Vector3::x, 1, 1)).PrependInterval(0.5f).SetDelay(0.25f);
    Run(0.75f);
    EXPECT_EQ(p.x, 0);
    Run(0.5f);
    EXPECT_EQ(p.x, 0.5f);
    EXPECT_EQ(s.Duration(), 1.5f);
}

TEST_F(SequenceTest, Loops) {
    using Log = std::vector<std::string>;
    struct Case {
        LoopType type;
        float at;
        float x;
        Log callbacks;  // those at 0 s and at 0.75 s, as they fired
    };
    const Case cases[] = {
        {LoopType::Restart, 1.5f, 0.5f, {"0", "0.75", "0"}},
        {LoopType::Restart, 2, 1, {"0", "0.75", "0", "0.75"}},
        {LoopType::Yoyo, 1.5f, 0.5f, {"0", "0.75"}},  // callbacks fire going forward only
        {LoopType::Yoyo, 2, 0, {"0", "0.75"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.at);
        // Axis starts from the current value, so leftovers of the last case would shift this one.
        p = {};
        log.clear();
        Sequence s = DOTween::Sequence()
                         .Append(Axis(&Vector3::x, 1, 1))
                         .InsertCallback(0, Note("0"))
                         .InsertCallback(0.75f, Note("0.75"))
                         .SetLoops(2, c.type);
        Run(c.at);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(log, c.callbacks);
        // At 1.5 s the sequence is unfinished and would go on moving x during the next case.
        s.Kill();
    }
}

TEST_F(SequenceTest, NestedSequencesAndEasedTimeline) {
    Sequence inner = DOTween::Sequence().Append(Axis(&Vector3::y, 1, 1)).SetLoops(2, LoopType::Yoyo);
    // The ease bends the outer playhead, which in turn moves the children. The inner yoyo counts
    // with both loops, so the length is 1 + 2 = 3 s.
    Sequence outer = DOTween::Sequence().Append(Axis(&Vector3::x, 1, 1)).Append(inner).SetEase(Ease::InQuad);
    EXPECT_EQ(outer.Duration(), 3);
    Run(1.5f);  // eased: the playhead is at 3 * 0.25 = 0.75 s
    EXPECT_EQ(p, (Vector3{0.75f, 0, 0}));
    Run(0.75f);  // playhead 3 * 0.75² = 1.6875 s: the inner sequence is 0.6875 s in
    EXPECT_EQ(p, (Vector3{1, 0.6875f, 0}));
    Run(0.75f);
    EXPECT_EQ(p, (Vector3{1, 0, 0}));  // yoyo: back where it began
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, TheSequenceControlsItsTweens) {
    Tween child = Axis(&Vector3::x, 1, 1).SetLoops(-1);
    // Bound to owner, which is how Kill(*owner) below finds it. From here on the child's own Kill
    // and Pause have no effect.
    Sequence s = DOTween::Sequence(owner).Append(child);
    child.Kill();
    child.Pause();
    EXPECT_TRUE(child.IsActive());
    EXPECT_EQ(DOTween::TotalPlaying(), 1);  // only the sequence
    EXPECT_EQ(s.Duration(), 1);             // a nested tween never loops forever
    Run(0.5f);
    EXPECT_EQ(p.x, 0.5f);
    s.Append(Axis(&Vector3::y, 1, 1));  // too late: it has started (logged and ignored)
    EXPECT_EQ(s.Duration(), 1);
    EXPECT_EQ(DOTween::Kill(*owner), 2);  // the sequence, and the tween it refused, which runs alone
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(p.x, 0.5f);
}

TEST_F(SequenceTest, DestroyedChildTargetIsSkipped) {
    GameObject* doomed = GameObject::Create("doomed");
    Sequence s = DOTween::Sequence().Append(FloatTo(1, 1, doomed)).Append(Axis(&Vector3::x, 1, 1));
    Run(0.5f);
    GameObject::Destroy(doomed);
    // Destroy takes effect at the end of a frame, so the count is taken only after this step.
    world.Step(0.25f);
    const int setsBefore = sets;
    // Brings the total to 2 s, the full length including the second that belonged to the destroyed
    // target.
    Run(1.25f);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_EQ(p.x, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinStartsAtTheDelayedStartOfTheLastAdded) {
    Sequence s = DOTween::Sequence();
    // Counted from the delayed start, y runs from 0.5 to 1 s, so at 0.75 s it is half done while x
    // is a quarter done. A child's delay does lengthen the sequence.
    s.Append(Axis(&Vector3::x, 1, 1).SetDelay(0.5f)).Join(Axis(&Vector3::y, 1, 0.5f));
    Run(0.5f);
    EXPECT_EQ(p, (Vector3{0, 0, 0}));
    Run(0.25f);
    EXPECT_EQ(p, (Vector3{0.25f, 0.5f, 0}));
    EXPECT_EQ(s.Duration(), 1.5f);
}

TEST_F(SequenceTest, CallbacksBoundToADestroyedOwnerNeverRun) {
    GameObject* listener = GameObject::Create("listener");
    Axis(&Vector3::x, 1, 0.5f)
        .SetDelay(0.25f)
        .OnStart(listener, Note("start"))
        .OnUpdate(listener, Note("update"))
        .OnComplete(listener, Note("complete"))
        .OnKill(listener, Note("kill"));
    DOTween::Sequence(owner)
        .AppendInterval(0.5f)
        .AppendCallback(listener, Note("appended"))
        .InsertCallback(0.75f, listener, Note("inserted"))
        .AppendCallback(Note("unbound"));
    GameObject::Destroy(listener);
    // Lets the destruction land without moving time, so no callback has come due before the
    // listener is gone.
    world.Step(0);
    Run(1);
    EXPECT_EQ(p.x, 1);  // the tween's target lives on, so the tween does too
    EXPECT_EQ(log, (std::vector<std::string>{"unbound"}));
}
