// Lives through the automation port on the real binary: a give-up costs a heart, hearts come
// back by the clock after a restart and stop at five, and out of hearts the hearts panel
// cannot be closed and sells the missing hearts for the price it shows.
#include <gtest/gtest.h>

#include "autoplay_log.h"
#include "played_game.h"
#include "save_file.h"

using nlohmann::json;

namespace {

const std::string kPanel = "Canvas/revivePanel/";

class LivesTest : public PlayedGame {
protected:
    std::unique_ptr<SmileProcess> LaunchLives() { return Launch("instant", {"--branch", "lives=1"}); }
    // Wins the first level, declining its offer.
    void WinFirstLevel(SmileProcess& p) {
        Solve(p, 0);
        Step(p, 3.5);
        Tap(p, Active(p, "Canvas/adNextButton") ? "Canvas/noThanksAd" : "Canvas/nextButton");
        Step(p, 1);
    }
    // Joins every line of the second level to a wrong partner.
    void FailSecondLevel(SmileProcess& p) {
        for (int i = 0; i < Pairs(1); ++i) Join(p, 1, i, false);
        Step(p, 2.5);
    }
};

TEST_F(LivesTest, GiveUpCostsAHeartAndHeartsComeBackAfterARestartUpToFive) {
    auto p = LaunchLives();
    EXPECT_EQ(Text(*p, "Canvas/heartsSmallPanel/heartCount"), "5") << "no save: five hearts";
    WinFirstLevel(*p);
    FailSecondLevel(*p);
    ASSERT_TRUE(Active(*p, kPanel + "failPanel"));
    EXPECT_FALSE(Active(*p, "Canvas/redFail")) << "the revive panel instead of the fail screen";
    EXPECT_EQ(Text(*p, kPanel + "failPanel/levelText"), "LEVEL 2 FAILED");
    EXPECT_TRUE(Active(*p, kPanel + "failPanel/rvRestartButton")) << "10 stars cannot pay a replay";
    EXPECT_FALSE(Active(*p, kPanel + "failPanel/freeRestartButton"));

    Tap(*p, kPanel + "failPanel/closeButton");
    Step(*p, 1);
    EXPECT_FALSE(Active(*p, kPanel + "failPanel"));
    EXPECT_EQ(Pref(*p, "ReviveHeartsCount"), 4);
    EXPECT_EQ(Text(*p, "Canvas/heartsSmallPanel/timer"), "02:59");
    p->Command({{"cmd", "quit"}});
    p.reset();

    p = LaunchLives();
    EXPECT_EQ(Text(*p, "Canvas/heartsSmallPanel/heartCount"), "4") << "the saved time read back";
    ASSERT_EQ(p->Command({{"cmd", "clock"}, {"advance", 20 * 60}})["ok"], true);  // more than a refill
    Step(*p, 0.5);
    EXPECT_EQ(Pref(*p, "ReviveHeartsCount"), 5) << "capped at five";
    EXPECT_EQ(Text(*p, "Canvas/heartsSmallPanel/timer"), "");
}

TEST_F(LivesTest, OutOfLivesThePanelCannotBeClosedAndBuyingCostsWhatItShowed) {
    SaveFile::SetInts(dir_ / "d" / "save.db", {{"STARS", 190}});
    auto p = LaunchLives();
    WinFirstLevel(*p);
    for (int hearts = 4; hearts >= 0; --hearts) {
        FailSecondLevel(*p);
        ASSERT_TRUE(Active(*p, kPanel + "failPanel"));
        EXPECT_TRUE(Active(*p, kPanel + "failPanel/freeRestartButton")) << "200 stars pay a replay";
        Tap(*p, kPanel + "failPanel/closeButton");
        Step(*p, 1);
        ASSERT_EQ(Pref(*p, "ReviveHeartsCount"), hearts);
    }
    ASSERT_TRUE(Active(*p, kPanel + "heartsPanel"));
    EXPECT_EQ(Text(*p, kPanel + "heartsPanel/headerText"), "Out Of Lives");
    EXPECT_FALSE(Active(*p, kPanel + "heartsPanel/exitCross"));
    const std::string buy = kPanel + "heartsPanel/notFullHeartsObject/buyButton/";
    EXPECT_EQ(Text(*p, buy + "plusHeartsCount"), "+5");
    const std::string shown = Text(*p, buy + "costText/cost");
    ASSERT_FALSE(shown.empty());

    Tap(*p, buy.substr(0, buy.size() - 1));
    Step(*p, 0.5);
    EXPECT_EQ(Pref(*p, "STARS"), 200 - std::stoi(shown));
    EXPECT_EQ(shown, "150");
    EXPECT_EQ(Pref(*p, "ReviveHeartsCount"), 5);
    EXPECT_TRUE(Active(*p, kPanel + "heartsPanel/exitCross"));
    EXPECT_EQ(Text(*p, kPanel + "heartsPanel/headerText"), "Refill Lives");
}

// A bot that fails half its lines runs out of hearts again and again. With no video to be had
// it waits out each heart (five minutes) rather than asking for one, and that waiting is not
// held against the level it waits to replay.
TEST_F(LivesTest, TheBotOutOfLivesWithoutVideosWaitsForItsHearts) {
    SmileProcess bot({"--headless", "--autoplay", "20", "--mistakes", "0.5", "--branch", "lives=2", "--ads", "nofill",
                      "--seed", "1", "--data-dir", (dir_ / "d").string()},
                     (dir_ / "stderr.txt").string());
    const auto line = bot.ReadLine(std::chrono::minutes(2));
    EXPECT_EQ(bot.WaitExit(), 0);
    ASSERT_TRUE(line);
    const auto summary = AutoplayLog::ParseSummary(*line);
    ASSERT_TRUE(summary) << *line;
    EXPECT_EQ(summary->played, 20);
    EXPECT_GT(summary->failed, 10);
    EXPECT_EQ(AutoplayLog::Read(dir_ / "d" / "game.log").errorLines(), std::vector<std::string>{});
}

}  // namespace
