// What a new player meets around the levels, through the automation port on the real
// binary: the rating's stars, the dump's extents for QA scripts, and the panels and ads
// that must not catch a touch meant for something else.
#include <gtest/gtest.h>

#include <cstdlib>

#include "played_game.h"

using nlohmann::json;

namespace {

// Most tests start the program without ad fill, so a won level leads on through its plain next
// button, and then look at objects by path after taps, drags or the back key. The interstitial
// test uses the demo ads instead. Checks that a touch was caught look for what it would have
// caused behind the panel, such as a drawn line, a selected slot or an opened settings panel. The
// terminal and missing-display tests run without the control port and judge the program by its
// exit code and its output.
class PlayerExperienceTest : public PlayedGame {
protected:
    static constexpr const char* kRating = "Canvas/ratingPanel/card/";

    // Wins the first `levels` levels, each through its plain next button (no ads load).
    void WinLevels(SmileProcess& p, int levels) {
        // Counts from the first level, so it only fits a fresh save. With two levels the last tap
        // on the next button brings up the rating panel rather than the third level.
        for (int level = 0; level < levels; ++level) {
            Solve(p, level);
            Step(p, 3);
            Tap(p, "Canvas/nextButton");
            Step(p, 1);
        }
    }
    static json Rect(SmileProcess& p, const std::string& path) { return Get(p, path)["object"]["rect"]; }
    // The slots of the level whose centres lie inside the rect of `cover`.
    static std::vector<std::string> SlotsUnder(SmileProcess& p, const std::vector<Slot>& slots, const std::string& cover) {
        // The rect is left, top, width and height in screen coordinates.
        const json rect = p.Command({{"cmd", "get"}, {"path", cover}})["object"]["rect"];
        std::vector<std::string> out;
        for (const auto& s : slots) {
            // A Slot holds world coordinates, which cannot be compared with the rect, so the
            // screen position is asked for separately.
            const json at = p.Command({{"cmd", "get"}, {"path", s.path}})["object"]["screen"];
            const double x = at[0], y = at[1];
            if (x > rect[0].get<double>() && x < rect[0].get<double>() + rect[2].get<double>() && y > rect[1].get<double>() &&
                y < rect[1].get<double>() + rect[3].get<double>())
                out.push_back(s.path);
        }
        return out;
    }
};

}  // namespace

TEST_F(PlayerExperienceTest, RatingStarsFillAsTappedAndRateWaitsForOne) {
    auto p = Launch("nofill");
    WinLevels(*p, 2);
    ASSERT_TRUE(Active(*p, "Canvas/ratingPanel"));
    const std::string rate = std::string(kRating) + "RateButton";
    EXPECT_EQ(Get(*p, rate)["object"]["interactable"], false);
    EXPECT_LT(Get(*p, rate)["object"]["color"][1].get<double>(), 0.85) << "RATE is greyed out before a star";
    for (int s = 1; s <= 5; ++s) {
        const json star = Get(*p, std::string(kRating) + "star" + std::to_string(s))["object"];
        EXPECT_EQ(star["sprite"], "StarOutline") << s;
        EXPECT_FALSE(Active(*p, std::string(kRating) + "star" + std::to_string(s) + "/filled")) << s;
    }
    Tap(*p, std::string(kRating) + "star3");
    Step(*p, 0.1);
    // Tapping the third star must fill the first three and leave the fourth and fifth empty.
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(Active(*p, std::string(kRating) + "star" + std::to_string(s) + "/filled"), s <= 3) << s;
    EXPECT_EQ(Get(*p, rate)["object"]["interactable"], true);
    EXPECT_GT(Get(*p, rate)["object"]["color"][1].get<double>(), 0.7) << "RATE in its green once a star is chosen";
    // A light grey could also pass the green bound above, and the low red rules that out.
    EXPECT_LT(Get(*p, rate)["object"]["color"][0].get<double>(), 0.2);
}

TEST_F(PlayerExperienceTest, DumpGivesTheRectOfEveryObjectWithASize) {
    auto p = Launch("nofill");
    const std::vector<Slot> slots = Slots(*p);
    ASSERT_FALSE(slots.empty());
    // Two canvas objects and one emoji of the field, so both kinds are held to the same screen
    // coordinates.
    for (const std::string& path : {std::string("Canvas/levelLabel"), std::string("Canvas/starPanel"), slots.front().path}) {
        const json o = Get(*p, path)["object"];
        ASSERT_TRUE(o.contains("rect")) << path << " " << o;
        const double x = o["rect"][0], y = o["rect"][1], w = o["rect"][2], h = o["rect"][3];
        EXPECT_GT(w, 10) << path;
        EXPECT_GT(h, 10) << path;
        // The rect starts at a corner while "screen" is the centre: a rect at 100 that is 80 wide
        // must have its centre at 140, give or take one.
        EXPECT_NEAR(x + w / 2, o["screen"][0].get<double>(), 1) << path << ": the rect is round its centre";
        EXPECT_NEAR(y + h / 2, o["screen"][1].get<double>(), 1) << path << " (top-left origin)";
        EXPECT_GE(x, 0) << path;
        EXPECT_LE(x + w, 540) << path;
    }
    const json label = Rect(*p, "Canvas/levelLabel");
    EXPECT_LT(label[1].get<double>(), 100) << "the title at the top: y grows downwards";
    // The key is left out altogether rather than given as zeros, so a script has to test for it
    // before reading.
    EXPECT_FALSE(Get(*p, "Levels")["object"].contains("rect")) << "an empty holder has no size";
}

TEST_F(PlayerExperienceTest, ProgressBarFillsWithTheLinesOfTheLevel) {
    auto p = Launch("nofill");
    const char* fill = "Canvas/progressBar/fill";
    ASSERT_TRUE(Active(*p, "Canvas/progressBar"));
    EXPECT_EQ(Get(*p, fill)["object"]["fillAmount"], 0) << "nothing joined yet";
    // Level 2 has no tutorial: two of its three lines, the second one wrong.
    Solve(*p, 0);
    Step(*p, 3);
    Tap(*p, "Canvas/nextButton");
    Step(*p, 1);
    // The thirds expected below hold only for a level of three pairs.
    ASSERT_EQ(Pairs(1), 3);
    Join(*p, 1, 0);
    Step(*p, 1);
    EXPECT_NEAR(Get(*p, fill)["object"]["fillAmount"].get<double>(), 1.0 / 3, 0.01);
    // A wrong line moves the bar as well: it shows how many lines are drawn, not how many are
    // right, so two of three give 2/3.
    Join(*p, 1, 1, false);
    Step(*p, 1);
    EXPECT_NEAR(Get(*p, fill)["object"]["fillAmount"].get<double>(), 2.0 / 3, 0.01);
}

TEST_F(PlayerExperienceTest, MoreGamesTileOpensThePublishersPage) {
    auto p = Launch("nofill");
    Solve(*p, 0);
    Step(*p, 3);
    // The tile is looked for only after the three seconds in which the win panel comes up.
    ASSERT_TRUE(Active(*p, "SimulatedAds/crossPromo")) << "the win panel brings the publisher's tile";
    EXPECT_EQ(Get(*p, "SimulatedAds/crossPromo")["object"]["interactable"], true);
    Tap(*p, "SimulatedAds/crossPromo");
    Step(*p, 0.1);
    // The page is simulated, so the evidence is the log line and the notice on screen.
    EXPECT_TRUE(Logged("Publisher SDK: more games page (simulated)"));
    EXPECT_TRUE(Active(*p, "SimulatedAds/notice"));
    EXPECT_EQ(Text(*p, "SimulatedAds/notice/text"), "more games page (simulated)");
    EXPECT_TRUE(Active(*p, "Canvas/nextButton")) << "the win panel waits underneath";
}

TEST_F(PlayerExperienceTest, InterstitialCountsAClickOnlyOnItsCallToActionAfterHalfASecond) {
    auto p = Launch("demo");
    const char* card = "SimulatedAds/interstitial/card";
    const std::string cta = std::string(card) + "/callToAction";
    // Idle: the countdown runs out and the interstitial opens.
    for (int i = 0; i < 150 && !Active(*p, card); ++i) Step(*p, 0.1);
    // The loop gives up after 15 seconds of game time. Its steps of 0.1 seconds matter: the card
    // is seen at most one step after it opens, so the two taps below still fall in the first half
    // second.
    ASSERT_TRUE(Active(*p, card));
    Tap(*p, card);  // the player's next tap, meant for the game, lands as the ad opens
    Tap(*p, cta);
    EXPECT_FALSE(Logged("InterstitialAdClickedEvent")) << "no touch counts in the ad's first half second";
    // Moves past the half second, so that the next refusal can only be due to the place of the tap
    // and not to its time.
    Step(*p, 0.5);
    Tap(*p, card);
    Step(*p, 0.1);
    EXPECT_FALSE(Logged("InterstitialAdClickedEvent")) << "the picture is not the call to action";
    Tap(*p, cta);
    Step(*p, 0.1);
    EXPECT_TRUE(Logged("InterstitialAdClickedEvent"));
}


TEST_F(PlayerExperienceTest, AnOpenPanelTakesEveryTouch) {
    auto p = Launch("nofill");
    struct Case {
        const char* panel;   // what opens it: the settings button, or the back key
        const char* card;
        bool byKey;
    };
    // The settings panel is itself the area that covers the field, while the quit panel has a card
    // inside it, so the object to open and the object to measure are given apart.
    for (const Case c : {Case{"Canvas/settings", "Canvas/settings", false}, Case{"Canvas/quitPanel", "Canvas/quitPanel/card", true}}) {
        SCOPED_TRACE(c.panel);
        if (c.byKey) p->Command({{"cmd", "key"}, {"key", "escape"}});
        else Tap(*p, "Canvas/settingsButton");
        Step(*p, 0.6);
        ASSERT_TRUE(Active(*p, c.panel));
        // Only slots behind the card are used, since a touch beside it would not prove that the
        // card catches anything.
        const auto under = SlotsUnder(*p, Slots(*p), c.card);
        // The drag below needs two of them, so fewer must stop the test.
        ASSERT_GE(under.size(), 2u) << "the card covers the field";
        // A drag across the card between two emojis behind it, then a tap on one of them.
        ASSERT_EQ(p->Command({{"cmd", "drag"}, {"from", under[0]}, {"to", under[1]}, {"seconds", 0.3}})["ok"], true);
        Tap(*p, under[1]);
        Step(*p, 0.2);
        EXPECT_FALSE(Get(*p, "Levels/levels/0/line")["ok"].get<bool>()) << "no line behind the panel";
        // A tap that got through would select an emoji without drawing a line, so the markers are
        // checked as well.
        for (const std::string& slot : under) EXPECT_FALSE(Active(*p, slot + "/marker")) << slot << " was selected";
        EXPECT_TRUE(Active(*p, c.panel)) << "the panel is still open";
        // The same key that opened the quit panel closes either panel, which leaves the field free
        // for the next case.
        p->Command({{"cmd", "key"}, {"key", "escape"}});
        Step(*p, 0.1);
        ASSERT_FALSE(Active(*p, c.panel));
    }
    // The rating stands between two levels: a tap on its dimmer over the settings button
    // opens nothing.
    Solve(*p, 0);
    Step(*p, 3);
    Tap(*p, "Canvas/nextButton");
    Step(*p, 1);
    Solve(*p, 1);
    Step(*p, 3);
    Tap(*p, "Canvas/nextButton");
    Step(*p, 1);
    ASSERT_TRUE(Active(*p, "Canvas/ratingPanel"));
    // The tap goes to the button's place on the screen, where the rating's dimmer now lies on top.
    Tap(*p, "Canvas/settingsButton");
    Step(*p, 0.6);
    EXPECT_FALSE(Active(*p, "Canvas/settings"));
    EXPECT_TRUE(Active(*p, "Canvas/ratingPanel"));
}

TEST_F(PlayerExperienceTest, BackKeyClosesTheTopPanelOrAsksToQuit) {
    auto p = Launch("nofill");
    // A failed ASSERT in here leaves only the lambda, not the test.
    auto back = [&] {
        ASSERT_EQ(p->Command({{"cmd", "key"}, {"key", "escape"}})["ok"], true);
        Step(*p, 0.1);
    };
    Tap(*p, "Canvas/settingsButton");
    Step(*p, 0.6);
    ASSERT_TRUE(Active(*p, "Canvas/settings"));
    back();
    EXPECT_FALSE(Active(*p, "Canvas/settings"));
    // The dimmer behind the panel must go with it.
    EXPECT_FALSE(Active(*p, "Canvas/black"));
    EXPECT_FALSE(Active(*p, "Canvas/quitPanel")) << "one press closes one panel";

    // Past the second level the rating asks; the back key declines it and the game goes on.
    for (int level = 0; level < 2; ++level) {
        Solve(*p, level);
        Step(*p, 3);
        Tap(*p, "Canvas/nextButton");
        Step(*p, 1);
    }
    ASSERT_TRUE(Active(*p, "Canvas/ratingPanel"));
    back();
    Step(*p, 1);
    EXPECT_FALSE(Active(*p, "Canvas/ratingPanel"));
    // Declining counts as an answer, so the game moves on to the next level instead of staying on
    // the panel.
    EXPECT_EQ(Text(*p, "Canvas/levelLabel"), "LEVEL 3");

    back();  // on the plain level: the question, which the key takes back again
    EXPECT_TRUE(Active(*p, "Canvas/quitPanel"));
    EXPECT_EQ(Text(*p, "Canvas/quitPanel/card/title"), "Quit the game?");
    back();
    EXPECT_FALSE(Active(*p, "Canvas/quitPanel"));
    // The third press opens the question again, since the second one took it back, so that its
    // quit button can be tapped.
    back();
    Tap(*p, "Canvas/quitPanel/card/quitButton");
    // No step follows the tap, because the program is ending and would not be there to answer it.
    EXPECT_EQ(p->WaitExit(), 0);
}

TEST_F(PlayerExperienceTest, TerminalGetsWarningsAndErrorsTheLogGetsEverything) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "quiet");
        const auto err = dir_ / (verbose ? "verbose.txt" : "quiet.txt");
        // Without the control port the program runs and ends by itself, so the test only waits for
        // its exit.
        std::vector<std::string> args{"--headless", "--data-dir", (dir_ / "d").string()};
        if (verbose) args.push_back("--verbose");
        SmileProcess p(args, err.string());
        // Waiting first makes sure that all the output is in the file before it is read.
        ASSERT_EQ(p.WaitExit(), 0);
        std::ifstream in(err);
        const std::string terminal{std::istreambuf_iterator<char>(in), {}};
        // One comparison covers both directions: the line must be there with the flag and must be
        // missing without it.
        EXPECT_EQ(terminal.find("[info] COlOR NUMBER 0") != std::string::npos, verbose) << terminal;
        EXPECT_TRUE(Logged("[info] COlOR NUMBER 0")) << "game.log keeps the game's own lines";
    }
}

TEST_F(PlayerExperienceTest, WindowWithoutADisplaySaysHowToRunHeadless) {
    // As on a machine with no display at all: no X or Wayland, and no driver chosen by hand.
    const std::string driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    // The value is copied into a string before the variable is removed, as the pointer from getenv
    // may not outlive that. Unset and empty look the same here.
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // The program inherits the test's environment, so the variables have to be gone before it
    // starts.
    const auto err = dir_ / "stderr.txt";
    SmileProcess p({"--data-dir", (dir_ / "d").string()}, err.string());
    const auto code = p.WaitExit();
    // Put back before the checks, so these two are restored whatever the checks find.
    if (!driver.empty()) ::setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(code, 1);
    std::ifstream in(err);
    const std::string terminal{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(terminal.find("no display to open the game window on"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("--headless"), std::string::npos) << terminal;
}

TEST_F(PlayerExperienceTest, TheBonusOfferTakesEveryTouchToo) {
    // The remote values of a player in the old special-levels group: the fifth slot is offered.
    json config = json::parse(std::ifstream(std::string(SMILE_DATA_DIR) + "/remote_config.json"));
    // Only this value differs from the shipped config, and it has to be in the file before the
    // launch.
    config["Special-lvls-AB"] = 0;
    const auto path = dir_ / "remote.json";
    std::ofstream(path) << config.dump();
    auto p = Launch("nofill", {"--remote-config", path.string()});
    WinLevels(*p, 2);
    // Two wins end at the rating panel, which has to be closed before the third level can be
    // played.
    Tap(*p, std::string(kRating) + "closeButton");
    Step(*p, 1);
    // Plays the third and fourth levels by hand, since WinLevels would begin again at the first.
    // The offer comes up after the fourth, in place of the fifth.
    for (int level = 2; level < 4; ++level) {
        Solve(*p, level);
        Step(*p, 3);
        Tap(*p, "Canvas/nextButton");
        Step(*p, 1);
    }
    ASSERT_TRUE(Active(*p, "Canvas/specialLevelPanelOld"));
    Tap(*p, "Canvas/settingsButton");
    Step(*p, 0.6);
    EXPECT_FALSE(Active(*p, "Canvas/settings")) << "the settings button behind the offer";
    // The tap must neither open something behind the offer nor dismiss the offer itself.
    EXPECT_TRUE(Active(*p, "Canvas/specialLevelPanelOld"));
}
