/*
 * Plays hard bonus levels against a wall clock that the tests move by hand, and checks when the
 * timer fails a level, when it stands still and when it lets go. The scene tests start a level
 * through the difficulty panel, move the clock with Pass, then read the time shown, the fail flag
 * or the stars paid. SetUp starts the game first, since they work on its running scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/game_flow_scene.h"

using namespace engine;

namespace {

class SLTimerTest : public GameFlowScene {
protected:
    void SetUp() override {
        ApplyReadyValues();
        StartGame();
        // The board's activator gets the same timer the tests read, so opening the board acts on
        // the clock under test.
        mm->_activatorMeta->slTimer = mm->SlTimer;
    }
    smile::SLTimer& Timer() const { return *mm->SlTimer; }
    std::string Left() const { return Timer().text->text; }
    // Moves the wall clock, then lets the once-a-second check run.
    void Pass(double seconds) {
        clock->AdvanceSeconds(seconds);
        // Slightly more than a second, so that a check falls after the jump. The expected times
        // count only the seconds passed in, not these frames.
        Run(1.05f);
    }
    bool FailedByTime() const { return mm->IsFail && !Timer().IsTime && !Timer().panel->activeSelf(); }
};

}  // namespace

TEST_F(SLTimerTest, ShowsMinutesAndSecondsComponentsOfTheTimeLeft) {
    struct Case {
        std::int64_t millis;
        const char* text;
    } cases[] = {{30000, "00:30"}, {29999, "00:29"}, {0, "00:00"}, {59 * 60000 + 59000, "59:59"},
                 {3600000 + 2 * 60000 + 3000, "02:03"}};  // an hour and more: its hours are not shown
    for (const Case& c : cases) EXPECT_EQ(smile::SLTimer::Format(c.millis), c.text) << c.millis;
}

TEST_F(SLTimerTest, TheHardLevelFailsAtTheFirstCheckPastItsTimeNeverBefore) {
    // Counted in hours: 0.05 h is 180 s, so 100 s later 80 s are left, shown as 01:20.
    Timer().claimCooldown = 0.05f;  // three minutes
    difficulty->gameObject()->SetActive(true);
    difficulty->ClickHard();
    Run(0.1f);
    EXPECT_TRUE(mm->_bonusLevelHard);
    EXPECT_EQ(Left(), "03:00");
    Pass(100);
    EXPECT_EQ(Left(), "01:20");
    Pass(80);  // exactly three minutes: not more than the time allowed
    EXPECT_TRUE(Timer().IsTime);
    EXPECT_FALSE(mm->IsFail);
    Pass(0.5);
    EXPECT_TRUE(FailedByTime());
    EXPECT_FALSE(mm->_bonusLevelHard);
    EXPECT_TRUE(mm->redFail->activeSelf());
}

TEST_F(SLTimerTest, TheMetaBoardAndAdsOverTheGameStopTheClock) {
    auto& m = *mediation;
    const auto fire = [](auto& event) { return [&event] { event.Invoke(AdInfo{}); }; };
    struct Case {
        const char* what;
        std::function<void()> open, close;
    } cases[] = {
        {"the meta board", [this] { mm->_activatorMeta->ActivateMeta(); }, [this] { mm->_activatorMeta->DeactivateMeta(); }},
        {"an interstitial", fire(m.onInterstitialAdOpenedEvent), fire(m.onInterstitialAdClosedEvent)},
        {"a hint video", fire(m.onRewardedVideoAdOpenedEvent), fire(m.onRewardedVideoAdClosedEvent)},
        // A video for a chest on the board: closing it leaves the board open, and the clock stopped.
        {"a video on the board",
         [this, &m] {
             mm->_activatorMeta->ActivateMeta();
             m.onRewardedVideoAdOpenedEvent.Invoke(AdInfo{});
             m.onRewardedVideoAdClosedEvent.Invoke(AdInfo{});
             // Five minutes with the video closed but the board still open; they must not count
             // either.
             Pass(300);
         },
         [this] { mm->_activatorMeta->DeactivateMeta(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        difficulty->gameObject()->SetActive(true);
        difficulty->ClickHard();
        Pass(10);
        EXPECT_EQ(Left(), "00:20");
        c.open();
        Pass(600);  // ten minutes away from the level
        EXPECT_TRUE(Timer().IsTime);
        EXPECT_FALSE(mm->IsFail);
        c.close();
        Run(0.1f);
        EXPECT_EQ(Left(), "00:20");
        // Of the 30 s allowed 20 are left, so 21 more fail the level only if the clock runs again
        // after closing.
        Pass(21);
        EXPECT_TRUE(FailedByTime());
        // The cases share one scene, so the failed level is cleared before the next starts.
        mm->TurnOffBeforeNext();
        mm->IsFail = false;
    }
}

TEST_F(SLTimerTest, AJudgedOrLeftLevelIsNoLongerTimed) {
    struct Case {
        const char* what;
        void (*end)(smile::MainManager&);
        int stars;
    } cases[] = {
        // The win plays out for a second, or past an interstitial: the clock must not fail it then.
        {"won a second before the time", [](smile::MainManager& m) { m.Win(1, false); }, 20},
        {"left for the next level", [](smile::MainManager& m) { m.TurnOffBeforeNext(); }, 0},
        {"skipped", [](smile::MainManager& m) { m.TakeSkip(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Stars();
        difficulty->gameObject()->SetActive(true);
        difficulty->ClickHard();
        // One second of the thirty is left; the 5 s after the end would fail a level still timed.
        Pass(29);
        c.end(*mm);
        Pass(5);
        EXPECT_FALSE(Timer().IsTime);
        EXPECT_FALSE(mm->IsFail);
        EXPECT_FALSE(Timer().panel->activeSelf());
        EXPECT_EQ(Stars() - before, c.stars);
        Run(1);
    }
}

TEST_F(SLTimerTest, AHardLevelLeftUnwonHandsNoTwentyStarsToTheNextWin) {
    difficulty->gameObject()->SetActive(true);
    difficulty->ClickHard();
    Pass(5);
    mm->TakeSkip();
    Run(0.1f);
    // An ordinary level must be up now, so that the 10 stars below are its own reward and not the
    // hard level's 20.
    ASSERT_EQ(mm->curLevelObj->parent()->name, "levels");
    const int before = Stars();
    mm->Win(1, false);
    Run(2);
    EXPECT_EQ(Stars() - before, 10);
}
