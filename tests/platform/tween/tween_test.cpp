/*
 * Pins the life of a tween from creation to removal: when the start value is read, how delay,
 * easing and loops shape the value, and in which order the callbacks run. Most tests tween the
 * fixture's float, step the world by exact quarter seconds and then check the value, the callbacks
 * and the handle. Others cover who may end a tween: its own callbacks, a kill by handle, target or
 * id, the loss of its target, or the end of the world it lives in.
 */
#include <limits>
#include <string>
#include <vector>

#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

using TweenTest = TweenFixture;
using Trace = std::vector<std::string>;

}  // namespace

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
    FloatTo(1, 1);
    Run(0.5f);
    // OutQuad at half time gives 1 - (1 - 0.5)² = 0.75, where linear would give 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
    Run(0.5f);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    int starts = 0;
    FloatTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Run(0.25f);
    value = 6;  // changed by someone else during the delay
    // Uses up the delay exactly, so the tween starts here with no time elapsed and takes 6 as its
    // start. Half a second later it is at 6 + (10 - 6) * 0.5 = 8; a start read at creation would
    // have given 5.
    Run(0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(value, 6);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 8);
    Run(1);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, CompletionRunsAfterTheFinalValueThenKills) {
    Trace log;
    Tween t = FloatTo(1, 0.5f);
    // The callbacks capture the handle and the log by reference, so both must outlive the tween.
    t.OnUpdate([&] { log.push_back("update " + std::to_string(value)); })
        .OnComplete([&] {
            log.push_back("complete " + std::to_string(value) + (t.IsComplete() ? " done" : ""));
        })
        .OnKill([&] { log.push_back("kill"); });
    Run(0.25f);
    // Drops the first frame's update, leaving just the calls of the final frame to compare.
    log.clear();
    Run(0.25f);
    EXPECT_EQ(log, (Trace{"update 1.000000", "complete 1.000000 done", "kill"}));
    EXPECT_FALSE(t.IsActive());
    Run(1);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, KillFreezesOrCompletes) {
    struct Case {
        bool complete;
        float value;
        Trace calls;
    };
    // A plain kill at half time leaves 0.5 and skips OnComplete. A completing kill first jumps to
    // 1 and reports completion, then reports the kill.
    for (const Case& c : {Case{false, 0.5f, {"kill"}}, Case{true, 1, {"complete", "kill"}}}) {
        Trace log;
        value = 0;
        Tween t = FloatTo(1, 1).SetEase(Ease::Linear);
        t.OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
        Run(0.5f);
        t.Kill(c.complete);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(log, c.calls);
        EXPECT_FALSE(t.IsActive());
        Run(1);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(TweenTest, Loops) {
    struct Case {
        LoopType type;
        float delay;
        float at;  // seconds since creation
        float expected;
    };
    // At 1.25 s the tween is a quarter into its second loop: Restart gives 0.25, Yoyo runs back to
    // 1 - 0.25 = 0.75, and Incremental goes on from 1 to 1.25. With a delay of 0.5, 1.75 s is that
    // same point.
    const Case cases[] = {
        {LoopType::Restart, 0, 1.25f, 0.25f}, {LoopType::Restart, 0, 2, 1},
        {LoopType::Yoyo, 0, 1.25f, 0.75f},    {LoopType::Yoyo, 0, 2, 0},
        {LoopType::Incremental, 0, 1.25f, 1.25f}, {LoopType::Incremental, 0, 2, 2},
        {LoopType::Restart, 0.5f, 1.75f, 0.25f},  // the delay comes before the first loop only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " delay " << c.delay << " at " << c.at);
        value = 0;
        int completes = 0;
        Tween t = FloatTo(1, 1).SetEase(Ease::Linear).SetDelay(c.delay).SetLoops(2, c.type).OnComplete([&] {
            ++completes;
        });
        // The duration covers both loops but not the delay, so it is 2 for the delayed row as
        // well.
        EXPECT_EQ(t.Duration(), 2);
        Run(c.at);
        EXPECT_NEAR(value, c.expected, 1e-5f);
        EXPECT_EQ(completes, c.at >= c.delay + 2 ? 1 : 0);
        // Rows that stop before the end leave a live tween, which would go on writing the shared
        // value during the next row.
        t.Kill();
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    bool completed = false;
    Tween t = FloatTo(1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
    Run(10);
    t.Complete();  // no end to go to
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(value, 0);  // an even number of half-second legs
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdate) {
    value = 3;
    bool completed = false;
    FloatTo(7, 0).OnComplete([&] { completed = true; });
    EXPECT_EQ(value, 3);
    // A frame of zero length is enough to finish it, while creating the tween wrote nothing.
    world.Step(0);
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 2;
    // The end becomes 2 + 3 = 5 instead of 3.
    FloatTo(3, 1).SetRelative();
    Run(1);
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, DestroyedTargetKillsQuietlyWithoutTouchingIt) {
    GameObject* doomed = GameObject::Create("doomed");
    bool called = false;
    Tween t = FloatTo(1, 1, doomed).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    Run(0.25f);
    GameObject::Destroy(doomed);
    world.Step(0.25f);  // still alive in this frame
    // Counted only after the frame of the destruction, in which a write is still allowed. From
    // here on neither the setter nor a callback may run, although most of the tween's second is
    // still to come.
    const int setsBefore = sets;
    Run(1);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_FALSE(called);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, InactiveTargetKeepsTweening) {
    owner->SetActive(false);
    FloatTo(1, 1);
    Run(1);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, KillByTargetMatchesThatObjectOnly) {
    GameObject* other = GameObject::Create("other");
    Tween a = FloatTo(1, 1);
    Tween b = FloatTo(1, 1);
    // A Transform is a target of its own, so killing by its GameObject does not reach this tween.
    Tween onTransform = DOTween::To(*owner->transform(), [] { return 0.f; }, [](float) {}, 1, 1);
    Tween onOther = FloatTo(1, 1, other);
    EXPECT_TRUE(DOTween::IsTweening(*owner));
    EXPECT_EQ(DOTween::Kill(*owner), 2);
    EXPECT_FALSE(a.IsActive() || b.IsActive());
    EXPECT_FALSE(DOTween::IsTweening(*owner));
    EXPECT_TRUE(onTransform.IsActive());
    EXPECT_TRUE(onOther.IsActive());
    EXPECT_EQ(DOTween::TotalPlaying(), 2);
}

TEST_F(TweenTest, KillByIdAndKillAll) {
    FloatTo(1, 1).SetId("pulse");
    FloatTo(1, 1).SetId("pulse");
    Tween other = FloatTo(1, 1).SetId("other");
    EXPECT_EQ(DOTween::Kill("pulse"), 2);
    EXPECT_TRUE(other.IsActive());
    // Completing on the way out writes the end value at once, without a step.
    EXPECT_EQ(DOTween::KillAll(true), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(DOTween::TotalPlaying(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensMidUpdate) {
    float x = 0, y = 0, z = 0;
    // The lambdas capture the caller's variable through v, so x, y and z must live as long as
    // their tweens.
    auto make = [&](float& v, float d) {
        return DOTween::To(*owner, [&v] { return v; }, [&v](float n) { v = n; }, 1, d);
    };
    // Creation order is update order here: before has already moved when killer completes, and
    // after has not had its turn. The callback therefore kills a tween on each side of the running
    // one and adds a third during the same pass.
    Tween before = make(x, 1);
    Tween killer = FloatTo(1, 0.25f);
    Tween after = make(y, 1);
    Tween spawned;
    killer.OnComplete([&] {
        before.Kill();
        after.Kill();
        spawned = make(z, 0.5f).SetEase(Ease::Linear);
    });
    world.Step(0.25f);
    EXPECT_FALSE(before.IsActive() || after.IsActive());
    EXPECT_EQ(y, 0);  // killed before its turn in that update
    EXPECT_EQ(z, 0);  // starts in the next update
    world.Step(0.25f);
    // The new tween's first update brings 0.25 s of its 0.5 s, which is half way when linear.
    EXPECT_EQ(z, 0.5f);
    world.Step(0.25f);
    EXPECT_EQ(z, 1);
    EXPECT_FALSE(spawned.IsActive());
}

TEST_F(TweenTest, ATweenMayCompleteItselfFromItsOwnUpdate) {
    int completes = 0;
    Tween t = FloatTo(1, 1).SetEase(Ease::Linear);
    t.OnUpdate([&] {
        // Still true once Complete has written 1, so if finishing runs this callback again,
        // Complete is called from within itself. The single completion counted below covers that
        // too.
        if (value >= 0.5f) t.Complete();
    });
    t.OnComplete([&] { ++completes; });
    Run(0.5f);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PauseAndUnscaledTime) {
    Tween paused = FloatTo(1, 1).SetEase(Ease::Linear);
    float real = 0;
    // SetUpdate(true) makes this tween follow unscaled time. It advances in all three frames up to
    // its check, 0.75 s in total, while the other is first paused and then held by a time scale of
    // 0.
    DOTween::To(*owner, [&] { return real; }, [&](float v) { real = v; }, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    paused.Pause();
    EXPECT_FALSE(paused.IsPlaying());
    EXPECT_EQ(DOTween::TotalPlaying(), 1);
    Run(0.5f);
    EXPECT_EQ(value, 0);
    paused.Play();
    Time::SetTimeScale(0);
    Run(0.25f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(real, 0.75f);
    Time::SetTimeScale(1);
    Run(0.25f);
    EXPECT_EQ(value, 0.25f);
    // Neither the paused half second nor the frame at time scale 0 counts as elapsed.
    EXPECT_EQ(paused.Elapsed(), 0.25f);
}

TEST_F(TweenTest, DeadHandlesAreHarmless) {
    Tween t = FloatTo(1, 0);
    // Finishes the zero-length tween, so the calls below go to a handle whose tween is gone. They
    // must stay chainable, do nothing and never reach the failing callback.
    world.Step(0);
    t.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL(); }).Pause().Play();
    t.Kill(true);
    t.Complete();
    EXPECT_FALSE(t.IsActive() || t.IsPlaying() || t.IsComplete());
    EXPECT_EQ(t.Duration(), 0);
    Tween never;
    EXPECT_FALSE(never.IsActive());
}

// Uses a plain TEST because the fixture would already hold a world of its own.
TEST(TweenWorldTest, ANewWorldStartsWithoutTweens) {
    // Declared outside the inner scope because the lambdas of both worlds refer to it.
    float v = 0;
    {
        World first;
        DOTween::To(*GameObject::Create("a"), [&] { return v; }, [&](float n) { v = n; }, 1, 10);
        first.Step(0.25f);
        EXPECT_EQ(DOTween::TotalPlaying(), 1);
    }
    // The ten-second tween was still playing when its world ended, yet none is counted here. The
    // step below shows that the new world drives its own tweens.
    World second;
    EXPECT_EQ(DOTween::TotalPlaying(), 0);
    GameObject* b = GameObject::Create("b");
    DOTween::To(*b, [&] { return v; }, [&](float n) { v = n; }, 5, 0);
    second.Step(0.25f);
    EXPECT_EQ(v, 5);
}
