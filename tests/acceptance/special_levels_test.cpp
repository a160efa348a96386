// Special levels through the automation port on the real binary: the offer every fifth level,
// the choice of easy or hard, the hard level's countdown that fails it when its time is up,
// pays 20 stars on a win, and waits while the merge board is open.
#include <gtest/gtest.h>

#include <fstream>

#include "autoplay_log.h"
#include "played_game.h"
#include "read_text.h"
#include "save_file.h"

using nlohmann::json;

namespace {

const std::string kOffer = "Canvas/specialLevelPanel", kTimer = "Canvas/slTimerPanel";

class SpecialLevelsTest : public PlayedGame {
protected:
    // Wins the simple level on screen, `level` of the shipped list, through its plain next button.
    void WinLevel(SmileProcess& p, int level) {
        // The caller must pass the level that is really on screen, because its solution is looked
        // up by this index; indexes start at 0.
        Solve(p, level);
        Step(p, 3);
        Tap(p, "Canvas/nextButton");
        Step(p, 1);
    }
    // A save at the fourth level: its win brings the first bonus slot.
    std::unique_ptr<SmileProcess> LaunchBeforeTheSlot(std::vector<std::string> extra = {},
                                                       std::map<std::string, long long> saved = {}) {
        // Levels count from 0, so 3 is the fourth. The save is written before the launch because
        // the program has to find it when it starts, and this entry overrides any SAVELEVEL the
        // caller passed.
        saved["SAVELEVEL"] = 3;
        SaveFile::SetInts(dir_ / "d" / "save.db", saved);
        auto p = Launch("nofill", std::move(extra));
        WinLevel(*p, 3);
        return p;
    }
    // Goes from the offer through its play button to the difficulty panel and picks hard, pausing
    // after each change of panel before the next tap. It returns with the countdown already
    // running, so the steps a test takes afterwards use up its time.
    void ChooseHard(SmileProcess& p) {
        ASSERT_TRUE(Active(p, kOffer));
        Step(p, 0.6);
        Tap(p, kOffer + "/panel/button");
        Step(p, 0.7);
        ASSERT_TRUE(Active(p, "Canvas/difficultyPanel"));
        Tap(p, "Canvas/difficultyPanel/panelHard");
        Step(p, 0.6);
        ASSERT_TRUE(Active(p, kTimer));
    }
    // Seconds left on the plate; it is read once a second.
    static int Left(SmileProcess& p) {
        const std::string t = Text(p, kTimer + "/text");
        // Expects "MM:SS": "01:05" gives 1 * 60 + 5 = 65. Text of any other length gives -1, which
        // no running countdown would match.
        return t.size() == 5 ? std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3)) : -1;
    }
    // Moves the program's clock without playing the frames between. The tests follow it with a
    // step of over a second so that the plate, refreshed once a second, catches up.
    static void Advance(SmileProcess& p, double seconds) {
        ASSERT_EQ(p.Command({{"cmd", "clock"}, {"advance", seconds}})["ok"], true);
    }
};

}  // namespace

TEST_F(SpecialLevelsTest, TheOfferComesEveryFifthLevel) {
    auto p = Launch("nofill");
    WinLevel(*p, 0);
    WinLevel(*p, 1);
    // The rating panel appears after the second level and is closed before play goes on.
    Tap(*p, "Canvas/ratingPanel/card/closeButton");
    Step(*p, 1);
    // Slots three and four must come without an offer; winning the level at index 3 brings the
    // fifth slot, where it appears.
    for (int level = 2; level < 4; ++level) {
        EXPECT_FALSE(Active(*p, kOffer)) << level;
        WinLevel(*p, level);
    }
    ASSERT_TRUE(Active(*p, kOffer)) << "the fifth slot";
    EXPECT_TRUE(Active(*p, kOffer + "/panel/button")) << "free: the plain play button";
    EXPECT_FALSE(Active(*p, kOffer + "/panel/buttonPlay"));
    // The decline button is tapped only after a wait of 2.5 s on the open offer.
    Step(*p, 2.5);
    Tap(*p, kOffer + "/panel/buttonNoThanks");
    Step(*p, 1);
    EXPECT_FALSE(Active(*p, kOffer));
    EXPECT_EQ(Text(*p, "Canvas/levelLabel"), "LEVEL 5") << "declined: a simple level in the slot";
    // Declining uses up no level of the list: index 4, the fifth level, is played in the slot the
    // offer would have taken.
    WinLevel(*p, 4);
    Tap(*p, "Canvas/map/nextButton");  // the map after the fifth level
    Step(*p, 1);
    // Four more wins, indexes 5 to 8, lead to the tenth slot, and none of the slots on the way may
    // show the offer.
    for (int level = 5; level < 9; ++level) {
        EXPECT_FALSE(Active(*p, kOffer)) << level;
        WinLevel(*p, level);
    }
    EXPECT_TRUE(Active(*p, kOffer)) << "the tenth slot";
}

TEST_F(SpecialLevelsTest, TheOldGroupsOfferWaitsForAVideoUnderItsLoadingPlate) {
    // Starts from the shipped config and changes one value, so the old offer panel appears while
    // every other setting stays as shipped.
    json config = json::parse(std::ifstream(std::string(SMILE_DATA_DIR) + "/remote_config.json"));
    config["Special-lvls-AB"] = 0;
    const auto path = dir_ / "remote.json";
    std::ofstream(path) << config.dump();
    auto p = LaunchBeforeTheSlot({"--remote-config", path.string()});
    const std::string offer = "Canvas/specialLevelPanelOld/panel/";
    ASSERT_TRUE(Active(*p, "Canvas/specialLevelPanelOld"));
    Step(*p, 3);
    // The launch uses "nofill", so no video arrives: the play button is visible but disabled under
    // the loading plate, while declining remains possible.
    EXPECT_TRUE(Active(*p, offer + "buttonPlay"));
    EXPECT_EQ(Get(*p, offer + "buttonPlay")["object"]["interactable"], false) << "no video has loaded";
    EXPECT_TRUE(Active(*p, offer + "panelLoading"));
    EXPECT_EQ(Get(*p, offer + "buttonNoThanks")["object"]["interactable"], true);
}

TEST_F(SpecialLevelsTest, TheHardLevelFailsWhenItsTimeIsUp) {
    auto p = LaunchBeforeTheSlot();
    ChooseHard(*p);
    EXPECT_EQ(Text(*p, kTimer + "/text"), "00:30");
    Advance(*p, 20);
    Step(*p, 1.1);
    // Of the 30 seconds, 20 were skipped and 1.1 played, which leaves 8.9. The tolerance of 1
    // allows for the plate's whole seconds and the moments spent since the start.
    EXPECT_NEAR(Left(*p), 9, 1);
    EXPECT_FALSE(Active(*p, "Canvas/redFail"));
    // Together with the earlier 21.1 s this makes 32.2 s, past the limit of 30.
    Advance(*p, 10);
    Step(*p, 1.1);
    EXPECT_FALSE(Active(*p, kTimer));
    EXPECT_TRUE(Active(*p, "Canvas/redFail")) << "the time is up: the level is failed";
    EXPECT_TRUE(Logged("special level: the time is up"));
}

TEST_F(SpecialLevelsTest, AWonHardLevelPaysTwentyStars) {
    auto p = LaunchBeforeTheSlot();
    // Read after the fourth level has been won, so that win's own stars are not mistaken for the
    // bonus.
    const int before = Pref(*p, "STARS");
    ChooseHard(*p);
    const json& columns = content_["bonusLevelsNew"][0]["columns"];
    ASSERT_EQ(Text(*p, "Canvas/levelLabel"), "BONUS LEVEL");
    // Entries at the same index in the two columns belong together, so dragging each from the
    // first column to its partner in the second solves the level. The slots are looked up afresh
    // before every drag.
    for (std::size_t i = 0; i < columns[0].size(); ++i) {
        const auto slots = Slots(*p);
        const json r = p->Command({{"cmd", "drag"},
                                   {"from", PathOf(slots, columns[0][i])},
                                   {"to", PathOf(slots, columns[1][i])},
                                   {"seconds", 0.3}});
        ASSERT_EQ(r["ok"], true) << r;
    }
    Step(*p, 3);
    EXPECT_FALSE(Active(*p, kTimer));
    EXPECT_EQ(Text(*p, "Canvas/greenWin/starsReward/amount"), "+20");
    EXPECT_EQ(Pref(*p, "STARS"), before + 20);
    // The wallet's label is checked after the pref, with two more seconds for the shown number to
    // reach the new balance.
    Step(*p, 2);
    EXPECT_EQ(Text(*p, "Canvas/starPanel/starCount"), std::to_string(before + 20)) << "the wallet";
    p->Command({{"cmd", "quit"}});
    p.reset();
    EXPECT_EQ(SaveFile::Ints(dir_ / "d" / "save.db").at("STARS"), before + 20) << "the save";
}

TEST_F(SpecialLevelsTest, TheCountdownWaitsWhileTheMergeBoardIsOpen) {
    // The merge board needs both the branch setting and the saved activation, so the save is
    // seeded with it before the launch.
    auto p = LaunchBeforeTheSlot({"--branch", "meta=1"}, {{"MetaActivate", 1}});
    ChooseHard(*p);
    Advance(*p, 10);
    Step(*p, 1.1);
    // About 19 here: 30 less the 10 skipped and the 1.1 played.
    const int left = Left(*p);
    Tap(*p, "Canvas/metaButton");
    Step(*p, 0.5);
    ASSERT_TRUE(Active(*p, "canvasMeta"));
    // Far more than the time left, so if the countdown ran on behind the board the level would
    // already have failed.
    Advance(*p, 600);
    Step(*p, 2);
    Tap(*p, "canvasMeta/backButton");
    Step(*p, 0.2);
    ASSERT_FALSE(Active(*p, "canvasMeta"));
    EXPECT_NEAR(Left(*p), left, 1) << "ten minutes on the board do not count";
    EXPECT_FALSE(Active(*p, "Canvas/redFail"));
    // Once the board is closed the count must go on: 26.1 s more exceeds the roughly 19 that were
    // left.
    Advance(*p, 25);
    Step(*p, 1.1);
    EXPECT_TRUE(Active(*p, "Canvas/redFail"));
}

TEST(SpecialLevelsBotTest, TakesTheOfferWithAndWithoutVideosAndPlaysBothChoices) {
    struct Case {
        const char* ads;
        bool videos;
    } cases[] = {{"instant", true}, {"nofill", false}};
    // Both runs use the same seed and mistake rate and differ only in the ads mode, so the last
    // check can tie the paid video to it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        // Declared before the bot so that it is destroyed after it: the process is gone before its
        // data folder is removed.
        ScratchDir dir;
        const auto data = dir / "data", err = dir / "stderr.txt";
        SmileProcess bot({"--headless", "--autoplay", "150", "--mistakes", "0.1", "--seed", "5", "--ads", c.ads,
                          "--data-dir", data.string()},
                         err.string());
        // The bot plays 150 levels unattended, so its first line of output may take far longer
        // than the default 30 seconds; the exit is then awaited for the default time.
        ASSERT_TRUE(bot.ReadLine(std::chrono::minutes(5))) << ReadText(err);
        ASSERT_EQ(bot.WaitExit(), 0) << ReadText(err);
        const std::string log = ReadText(data / "game.log");
        // Comparing with an empty list, rather than checking a count, makes a failure print the
        // offending log lines.
        EXPECT_EQ(AutoplayLog::Read(data / "game.log").errorLines(), std::vector<std::string>{});
        EXPECT_NE(log.find("special level chosen: easy"), std::string::npos);
        EXPECT_NE(log.find("special level chosen: hard"), std::string::npos);
        EXPECT_NE(log.find("special level: the time is up"), std::string::npos) << "a countdown left to run out";
        // Checks both directions: the paid video must be in the log with instant ads and must be
        // absent when none can load.
        EXPECT_EQ(log.find("rewarded video paid for RV_SPECIAL_LEVEL") != std::string::npos, c.videos);
    }
}
