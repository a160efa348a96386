// The ad economy and the player's help as a new player meets them, through the automation
// port on the real binary: the tutorial finger, a hint bought with a video, the free skip and
// the paid one, the idle countdown with its interstitial, and extra IQ for a video.
#include <gtest/gtest.h>

#include <cmath>

#include "played_game.h"

using nlohmann::json;

namespace {

constexpr double kFrame = 1.0 / 60;
// An empty spot between the HUD and the field: a touch there touches nothing but the screen.
const json kEmptySpot = {{"cmd", "tap"}, {"x", 270}, {"y", 250}};

class AdsAndHelpTest : public PlayedGame {
protected:
    // The emojis a line's ends come nearest to (lines stop short of the slot centres).
    static std::pair<std::string, std::string> Ends(SmileProcess& p, const std::string& line) {
        const json r = Get(p, line);
        if (r["ok"] != true || !r["object"].contains("points")) {
            ADD_FAILURE() << "no line at " << line << ": " << r;
            return {};
        }
        const json& points = r["object"]["points"];
        const std::vector<Slot> slots = Slots(p);
        auto nearest = [&](const json& pt) {
            const Slot* best = nullptr;
            double bestD = 1e9;
            for (const Slot& s : slots) {
                const double d = std::hypot(s.x - pt[0].get<double>(), s.y - pt[1].get<double>());
                if (d < bestD) bestD = d, best = &s;
            }
            return best ? best->emoji : "";
        };
        return {nearest(points.front()), nearest(points.back())};
    }
    // Which pair of level `level` the emojis a, b are (first column, second column, either
    // order); -1 when they are not partners.
    int PairOf(int level, const std::pair<std::string, std::string>& ends) const {
        const json& columns = content_["levels"][level]["columns"];
        for (std::size_t i = 0; i < columns[0].size(); ++i) {
            const std::string a = columns[0][i], b = columns[1][i];
            if ((ends.first == a && ends.second == b) || (ends.first == b && ends.second == a)) return static_cast<int>(i);
        }
        return -1;
    }
    // Wins the first level and declines its video offer, or takes the plain next button when
    // there is no offer.
    void PlayFirstLevel(SmileProcess& p) {
        Solve(p, 0);
        Step(p, 3.5);  // the win panel, its badge, the offer and "No thanks" faded in
        Tap(p, Active(p, "Canvas/adNextButton") ? "Canvas/noThanksAd" : "Canvas/nextButton");
        Step(p, 1);
        ASSERT_EQ(Text(p, "Canvas/levelLabel"), "LEVEL 2");
    }
    // The skip on the second level brings the rating panel first; closing it deals level 3.
    void CloseRating(SmileProcess& p) {
        ASSERT_TRUE(Active(p, "Canvas/ratingPanel"));
        Tap(p, "Canvas/ratingPanel/card/closeButton");
        Step(p, 1);
        ASSERT_EQ(Text(p, "Canvas/levelLabel"), "LEVEL 3");
    }
};

}  // namespace

TEST_F(AdsAndHelpTest, FirstLevelTeachesPairByPairWithTheFinger) {
    auto p = Launch("instant");
    EXPECT_TRUE(Active(*p, "Levels/fingerOneLevel"));
    EXPECT_EQ(PairOf(0, Ends(*p, "Levels/levels/0/tutorLine1")), 0) << "the lowest pair first";
    EXPECT_FALSE(Active(*p, "Canvas/hintButton")) << "no hint while the tutorial shows, video or not";

    Join(*p, 0, 0);
    Step(*p, kFrame);
    EXPECT_TRUE(Active(*p, "Levels/fingerOneLevel"));
    EXPECT_EQ(PairOf(0, Ends(*p, "Levels/levels/0/tutorLine1")), 1) << "on to the next pair";

    Join(*p, 0, 1, false);  // a mistake: the tutorial stays, and so does the hidden skip
    Step(*p, kFrame);
    EXPECT_EQ(PairOf(0, Ends(*p, "Levels/levels/0/tutorLine1")), 1);
    EXPECT_FALSE(Active(*p, "Canvas/skipButton"));
    EXPECT_FALSE(Active(*p, "Canvas/hintButton"));
}

TEST_F(AdsAndHelpTest, HintAfterAVideoDrawsARightPairNotYetJoined) {
    auto p = Launch("instant");
    PlayFirstLevel(*p);
    ASSERT_TRUE(Active(*p, "Canvas/hintButton")) << "a video is ready and no tutorial runs";
    Join(*p, 1, 0);  // pair 0 is done, so the hint must show another

    Tap(*p, "Canvas/hintButton");
    Step(*p, 0.2);  // the video opens, pays and closes over a few frames
    EXPECT_TRUE(Logged("rewarded video shown for RV_HINT"));
    EXPECT_TRUE(Logged("RewardedVideoAdRewardedEvent RV_HINT"));
    const int hinted = PairOf(1, Ends(*p, "Levels/levels/1/hintLine"));
    EXPECT_GT(hinted, 0) << "a right pair, and not the joined one";
    EXPECT_TRUE(Active(*p, "Levels/fingerOneLevel"));
    EXPECT_FALSE(Active(*p, "Canvas/hintButton")) << "one hint at a time";

    if (hinted <= 0) return;
    Join(*p, 1, hinted);
    Step(*p, kFrame);
    EXPECT_FALSE(Get(*p, "Levels/levels/1/hintLine")["ok"].get<bool>()) << "the drawn hint goes away";
    EXPECT_FALSE(Active(*p, "Levels/fingerOneLevel"));
    EXPECT_TRUE(Active(*p, "Canvas/hintButton"));
}

TEST_F(AdsAndHelpTest, FirstSkipIsFreeAndTheSecondAsksForAVideo) {
    auto p = Launch("instant");
    PlayFirstLevel(*p);
    EXPECT_FALSE(Active(*p, "Canvas/skipButton")) << "no offer before a mistake";
    Join(*p, 1, 0, false);
    Step(*p, kFrame);
    ASSERT_TRUE(Active(*p, "Canvas/skipButton")) << "a wrong line on the board earns the offer";
    EXPECT_FALSE(Active(*p, "Canvas/skipButton/videoBadge")) << "the first skip is free";

    const std::size_t before = Log().size();
    Tap(*p, "Canvas/skipButton");
    Step(*p, 0.5);
    EXPECT_FALSE(Logged("ShowRewarded", before)) << "skipped at once, no video";
    EXPECT_EQ(Pref(*p, "WASSKIP"), 1);
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), 1) << "a skip stores no progress; the next win does";
    CloseRating(*p);

    Join(*p, 2, 0, false);
    Step(*p, kFrame);
    ASSERT_TRUE(Active(*p, "Canvas/skipButton"));
    EXPECT_TRUE(Active(*p, "Canvas/skipButton/videoBadge")) << "the next skip costs a video";
    Tap(*p, "Canvas/skipButton");
    Step(*p, 1);
    EXPECT_TRUE(Logged("rewarded video shown for RV_SKIP"));
    EXPECT_TRUE(Logged("RewardedVideoAdRewardedEvent RV_SKIP"));
    EXPECT_EQ(Text(*p, "Canvas/levelLabel"), "LEVEL 4");
    EXPECT_TRUE(Active(*p, "Levels/levels/3"));
}

TEST_F(AdsAndHelpTest, WithoutVideosOnlyTheFreeSkipIsOffered) {
    auto p = Launch("nofill");
    PlayFirstLevel(*p);
    EXPECT_FALSE(Active(*p, "Canvas/hintButton"));
    Join(*p, 1, 0, false);
    Step(*p, kFrame);
    ASSERT_TRUE(Active(*p, "Canvas/skipButton")) << "the free skip needs no video";
    Tap(*p, "Canvas/skipButton");
    Step(*p, 0.5);
    EXPECT_EQ(Pref(*p, "WASSKIP"), 1);
    CloseRating(*p);

    Join(*p, 2, 0, false);
    Step(*p, kFrame);
    EXPECT_FALSE(Active(*p, "Canvas/skipButton")) << "the free skip is used and no video can pay for another";
    EXPECT_FALSE(Active(*p, "Canvas/hintButton"));
}

TEST_F(AdsAndHelpTest, IdlePlayerIsCountedDownIntoAnInterstitial) {
    auto p = Launch("instant");
    p->Command(kEmptySpot);
    Step(*p, 3.9);
    EXPECT_FALSE(Active(*p, "Canvas/noTouchPlash"));
    Step(*p, 0.2);
    ASSERT_TRUE(Active(*p, "Canvas/noTouchPlash")) << "4 s without a touch, an interstitial loaded";
    EXPECT_EQ(Text(*p, "Canvas/noTouchPlash/text"), "Ads In 5");
    Step(*p, 2);
    EXPECT_EQ(Text(*p, "Canvas/noTouchPlash/text"), "Ads In 3");

    p->Command(kEmptySpot);  // a touch calls it off; the next count starts again at 5
    EXPECT_FALSE(Active(*p, "Canvas/noTouchPlash"));
    Step(*p, 4.1);
    ASSERT_TRUE(Active(*p, "Canvas/noTouchPlash"));
    EXPECT_EQ(Text(*p, "Canvas/noTouchPlash/text"), "Ads In 5");
    EXPECT_FALSE(Logged("InterstitialAdOpenedEvent"));

    Step(*p, 5.1);
    EXPECT_TRUE(Logged("InterstitialAdOpenedEvent"));
    EXPECT_TRUE(Logged("InterstitialAdClosedEvent"));
    EXPECT_FALSE(Active(*p, "Canvas/noTouchPlash"));
    EXPECT_EQ(Text(*p, "Canvas/levelLabel"), "LEVEL 1") << "the game waited for nothing";
}

TEST_F(AdsAndHelpTest, NoCountdownWhenNoInterstitialLoads) {
    auto p = Launch("nofill");
    Step(*p, 4.5);
    EXPECT_FALSE(Active(*p, "Canvas/noTouchPlash"));
    Step(*p, 6);
    EXPECT_FALSE(Logged("InterstitialAdOpenedEvent"));
}

TEST_F(AdsAndHelpTest, OfflineForTenSecondsCoversTheGameWithTheNotice) {
    auto p = Launch("nofill", {"--network", "off"});
    Step(*p, 8);  // under 9 s offline since the game started
    EXPECT_FALSE(Active(*p, "Canvas/noInternetConnectionPanel"));
    Step(*p, 2);
    EXPECT_TRUE(Active(*p, "Canvas/noInternetConnectionPanel"));
    EXPECT_TRUE(Active(*p, "Canvas/blackPanel"));
}

TEST_F(AdsAndHelpTest, ExtraIqForAVideoThenThePlainNextButtonWithoutAnInterstitial) {
    auto p = Launch("instant");
    Solve(*p, 0);
    Step(*p, 3);
    ASSERT_TRUE(Active(*p, "Canvas/adNextButton"));
    EXPECT_EQ(Text(*p, "Canvas/adNextButton/label"), "GET +30% IQ");
    EXPECT_EQ(Pref(*p, "perCurStatus"), 10) << "the win's own rise";

    Tap(*p, "Canvas/adNextButton");
    Step(*p, 0.2);  // opened, paid, closed: the IQ is paid once the video has closed
    EXPECT_TRUE(Logged("RewardedVideoAdRewardedEvent RV_INCREASE_IQ"));
    EXPECT_EQ(Pref(*p, "perCurStatus"), 40);
    EXPECT_FALSE(Active(*p, "Canvas/adNextButton"));
    Step(*p, 1.2);
    EXPECT_FALSE(Active(*p, "Canvas/nextButton")) << "the plain button waits 1.5 s";
    Step(*p, 0.4);
    ASSERT_TRUE(Active(*p, "Canvas/nextButton"));

    // Long past the spacing of interstitials: still none, this win has had its video.
    ASSERT_EQ(p->Command({{"cmd", "clock"}, {"advance", 30}})["ok"], true);
    const std::size_t before = Log().size();
    Tap(*p, "Canvas/nextButton");
    Step(*p, 1);
    EXPECT_EQ(Text(*p, "Canvas/levelLabel"), "LEVEL 2");
    EXPECT_FALSE(Logged("InterstitialAdOpenedEvent", before));
    EXPECT_EQ(Pref(*p, "perCurStatus"), 40);
}

TEST_F(AdsAndHelpTest, DecliningTheVideoLongAfterTheLastAdBringsAnInterstitial) {
    auto p = Launch("instant");
    Solve(*p, 0);
    Step(*p, 3.5);
    ASSERT_TRUE(Active(*p, "Canvas/noThanksAd"));
    ASSERT_EQ(p->Command({{"cmd", "clock"}, {"advance", 30}})["ok"], true);
    Tap(*p, "Canvas/noThanksAd");
    Step(*p, 1);
    EXPECT_TRUE(Logged("InterstitialAdOpenedEvent"));
    EXPECT_TRUE(Logged("InterstitialAdClosedEvent"));
    EXPECT_EQ(Text(*p, "Canvas/levelLabel"), "LEVEL 2") << "the next level follows the closed interstitial";
    EXPECT_EQ(Pref(*p, "perCurStatus"), 10);
}
