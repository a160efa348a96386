// What a new player meets around the levels, through the automation port on the real
// binary: the rating's stars, the dump's extents for QA scripts, and the panels and ads
// that must not catch a touch meant for something else.
#include <gtest/gtest.h>

#include "played_game.h"

using nlohmann::json;

namespace {

class PlayerExperienceTest : public PlayedGame {
protected:
    static constexpr const char* kRating = "Canvas/ratingPanel/card/";

    // Wins the first `levels` levels, each through its plain next button (no ads load).
    void WinLevels(SmileProcess& p, int levels) {
        for (int level = 0; level < levels; ++level) {
            Solve(p, level);
            Step(p, 3);
            Tap(p, "Canvas/nextButton");
            Step(p, 1);
        }
    }
    static json Rect(SmileProcess& p, const std::string& path) { return Get(p, path)["object"]["rect"]; }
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
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(Active(*p, std::string(kRating) + "star" + std::to_string(s) + "/filled"), s <= 3) << s;
    EXPECT_EQ(Get(*p, rate)["object"]["interactable"], true);
    EXPECT_GT(Get(*p, rate)["object"]["color"][1].get<double>(), 0.7) << "RATE in its green once a star is chosen";
    EXPECT_LT(Get(*p, rate)["object"]["color"][0].get<double>(), 0.2);
}

TEST_F(PlayerExperienceTest, DumpGivesTheRectOfEveryObjectWithASize) {
    auto p = Launch("nofill");
    const std::vector<Slot> slots = Slots(*p);
    ASSERT_FALSE(slots.empty());
    for (const std::string& path : {std::string("Canvas/levelLabel"), std::string("Canvas/starPanel"), slots.front().path}) {
        const json o = Get(*p, path)["object"];
        ASSERT_TRUE(o.contains("rect")) << path << " " << o;
        const double x = o["rect"][0], y = o["rect"][1], w = o["rect"][2], h = o["rect"][3];
        EXPECT_GT(w, 10) << path;
        EXPECT_GT(h, 10) << path;
        EXPECT_NEAR(x + w / 2, o["screen"][0].get<double>(), 1) << path << ": the rect is round its centre";
        EXPECT_NEAR(y + h / 2, o["screen"][1].get<double>(), 1) << path << " (top-left origin)";
        EXPECT_GE(x, 0) << path;
        EXPECT_LE(x + w, 540) << path;
    }
    const json label = Rect(*p, "Canvas/levelLabel");
    EXPECT_LT(label[1].get<double>(), 100) << "the title at the top: y grows downwards";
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
    ASSERT_EQ(Pairs(1), 3);
    Join(*p, 1, 0);
    Step(*p, 1);
    EXPECT_NEAR(Get(*p, fill)["object"]["fillAmount"].get<double>(), 1.0 / 3, 0.01);
    Join(*p, 1, 1, false);
    Step(*p, 1);
    EXPECT_NEAR(Get(*p, fill)["object"]["fillAmount"].get<double>(), 2.0 / 3, 0.01);
}

TEST_F(PlayerExperienceTest, MoreGamesTileOpensThePublishersPage) {
    auto p = Launch("nofill");
    Solve(*p, 0);
    Step(*p, 3);
    ASSERT_TRUE(Active(*p, "SimulatedAds/crossPromo")) << "the win panel brings the publisher's tile";
    EXPECT_EQ(Get(*p, "SimulatedAds/crossPromo")["object"]["interactable"], true);
    Tap(*p, "SimulatedAds/crossPromo");
    Step(*p, 0.1);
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
    ASSERT_TRUE(Active(*p, card));
    Tap(*p, card);  // the player's next tap, meant for the game, lands as the ad opens
    Tap(*p, cta);
    EXPECT_FALSE(Logged("InterstitialAdClickedEvent")) << "no touch counts in the ad's first half second";
    Step(*p, 0.5);
    Tap(*p, card);
    Step(*p, 0.1);
    EXPECT_FALSE(Logged("InterstitialAdClickedEvent")) << "the picture is not the call to action";
    Tap(*p, cta);
    Step(*p, 0.1);
    EXPECT_TRUE(Logged("InterstitialAdClickedEvent"));
}
