// A new player's first levels, played through the automation port on the real binary.
#include <gtest/gtest.h>

#include "played_game.h"

namespace {

// Headless, no ads ever load, so nothing comes between the levels.
class CoreLoopTest : public PlayedGame {
protected:
    std::unique_ptr<SmileProcess> Launch() { return PlayedGame::Launch("nofill"); }
};

}  // namespace

TEST_F(CoreLoopTest, FirstLevelSolvedByDragsIsStoredAndPaid) {
    auto p = Launch();
    EXPECT_EQ(Text(*p, "Canvas/levelLabel"), "LEVEL 1");
    Solve(*p, 0);
    Step(*p, 3);  // fireworks, the win panel after 1 s, the badge, then the next button
    EXPECT_TRUE(Active(*p, "Canvas/greenWin"));
    EXPECT_TRUE(Active(*p, "Canvas/status"));
    EXPECT_TRUE(Active(*p, "Canvas/nextButton")) << "no video or interstitial: the plain next button";
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), 1);
    EXPECT_EQ(Pref(*p, "STARS"), 10);
    Tap(*p, "Canvas/nextButton");
    Step(*p, 1);
    EXPECT_EQ(Text(*p, "Canvas/levelLabel"), "LEVEL 2");
    EXPECT_TRUE(Active(*p, "Levels/levels/1"));
}

TEST_F(CoreLoopTest, WrongLineFailsWithARedLineAndRestartDealsAgain) {
    auto p = Launch();
    Solve(*p, 0);
    Step(*p, 3);
    p->Command({{"cmd", "tap"}, {"path", "Canvas/nextButton"}});
    Step(*p, 1);
    // Level 2: every line to the wrong partner; the last one is judged.
    for (int i = 0; i < Pairs(1); ++i) Join(*p, 1, i, false);
    Step(*p, 2);
    EXPECT_TRUE(Active(*p, "Canvas/redFail"));
    EXPECT_TRUE(Active(*p, "Canvas/restartButton2")) << "a simple level offers restart only";
    EXPECT_FALSE(Active(*p, "Canvas/skipButtonFail"));
    const json line = Get(*p, "Levels/levels/1/line");
    ASSERT_EQ(line["ok"], true) << line;
    EXPECT_GT(line["object"]["color"][0].get<double>(), 0.8);
    EXPECT_LT(line["object"]["color"][2].get<double>(), 0.1);
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), 1) << "a fail stores nothing";

    Tap(*p, "Canvas/restartButton2");
    Step(*p, 1);
    EXPECT_FALSE(Active(*p, "Canvas/redFail"));
    EXPECT_FALSE(Get(*p, "Levels/levels/1/line")["ok"].get<bool>())
        << "the restart took the lines away";
    Solve(*p, 1);
    Step(*p, 3);
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), 2);
}

TEST_F(CoreLoopTest, ReopeningResumesAtTheStoredLevel) {
    {
        auto p = Launch();
        Solve(*p, 0);
        Step(*p, 3);
        p->Command({{"cmd", "quit"}});
        EXPECT_EQ(p->WaitExit(), 0);
    }
    auto p = Launch();
    EXPECT_EQ(Text(*p, "Canvas/levelLabel"), "LEVEL 2");
    EXPECT_TRUE(Active(*p, "Levels/levels/1"));
    EXPECT_EQ(Pref(*p, "STARS"), 10);
}
