// The meta branch's win screen through the automation port on the real binary: the claim
// button always names the block under the swinging emoji, a claim pays that multiple of the
// reward (stars, inventory emojis, IQ), and no thanks pays the reward as it stands. The
// branch's fail screen leaves the way on open.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "played_game.h"

using nlohmann::json;

namespace {

const std::string kScreen = "Canvas/winScreen/background/";
const std::string kBlocks = kScreen + "multiplierObj/blocks/block";
constexpr int kBlockCount = 5;

class WinScreenTest : public PlayedGame {
protected:
    std::unique_ptr<SmileProcess> WinFirstLevel() {
        auto p = Launch("instant", {"--branch", "meta=5"});
        Solve(*p, 0);
        Step(*p, 1.5);  // the judge, the win delay, the screen and its buttons coming in
        return p;
    }
    static double CentreX(const json& object) { return object["rect"][0].get<double>() + object["rect"][2].get<double>() / 2; }
    // The label of the block whose slot holds x; empty on a slot's edge.
    static std::string BlockAt(SmileProcess& p, double x) {
        for (int i = 0; i < kBlockCount; ++i) {
            const json block = Get(p, kBlocks + std::to_string(i))["object"];
            const double left = block["rect"][0], right = left + block["rect"][2].get<double>();
            if (x > left + 1 && x < right - 1) return Text(p, kBlocks + std::to_string(i) + "/label");
        }
        return "";
    }
    // The multiple of the claim, from its "X{n}" log line; 0 when there was none.
    int Claimed() const {
        std::smatch m;
        const std::string log = Log();
        return std::regex_search(log, m, std::regex("\\[info\\] X([0-9]+)\\n")) ? std::stoi(m[1]) : 0;
    }
};

TEST_F(WinScreenTest, TheClaimNamesTheBlockUnderTheEmojiAndPaysThatMultiple) {
    auto p = WinFirstLevel();
    ASSERT_TRUE(Active(*p, kScreen + "multiplierObj/multiplierEmoji"));
    std::set<std::string> seen;
    for (int sample = 0; sample < 60; ++sample) {
        const double x = CentreX(Get(*p, kScreen + "multiplierObj/multiplierEmoji")["object"]);
        const std::string under = BlockAt(*p, x);
        if (!under.empty()) {
            EXPECT_EQ(Text(*p, kScreen + "buttonClaim/label"), "CLAIM " + under) << "emoji at x " << x;
            seen.insert(under);
        }
        Step(*p, 0.07);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"X2", "X3", "X5"})) << "the swing crosses every block";

    ASSERT_EQ(Get(*p, kScreen + "buttonClaim")["object"]["interactable"], true);
    Tap(*p, kScreen + "buttonClaim");
    Step(*p, 4);  // the drop, the recount, the stars' flight
    const int n = Claimed();
    ASSERT_GE(n, 2);
    EXPECT_EQ(Text(*p, kScreen + "buttonClaim/label"), std::string("CLAIM X").append(std::to_string(n))) << "the label it was claimed under";
    EXPECT_EQ(Pref(*p, "STARS"), 50 * n);
    EXPECT_EQ(Pref(*p, "emojiInventory"), n);
    EXPECT_EQ(Pref(*p, "perCurStatus"), 10 * n);
    EXPECT_FALSE(Active(*p, kScreen.substr(0, kScreen.size() - 1))) << "closed";
    EXPECT_TRUE(Logged("rewarded video shown for RV_MULTIPLIER")) << "the claim's video after the close";
}

TEST_F(WinScreenTest, NoThanksPaysTheRewardAsItStandsAndAsksForNoVideo) {
    auto p = WinFirstLevel();
    Step(*p, 2.5);  // the words fade in from 2 s after the screen opened
    Tap(*p, kScreen + "buttonNoThanks");
    Step(*p, 4);
    EXPECT_EQ(Claimed(), 0);
    EXPECT_EQ(Pref(*p, "STARS"), 50);
    EXPECT_EQ(Pref(*p, "emojiInventory"), 1);
    EXPECT_EQ(Pref(*p, "perCurStatus"), 10);
    EXPECT_FALSE(Logged("RV_MULTIPLIER"));
    EXPECT_TRUE(Active(*p, "Levels/levels/1")) << "on to the next level";
}

TEST_F(WinScreenTest, TheFailScreenHasTheRestartButtonOverIt) {
    auto p = Launch("instant", {"--branch", "meta=5"});
    for (int i = 0; i < Pairs(0); ++i) Join(*p, 0, i, false);
    Step(*p, 2);
    ASSERT_TRUE(Active(*p, "Canvas/failScreen/background"));
    EXPECT_FALSE(Active(*p, "Canvas/redFail")) << "the branch's fail screen instead of the panel";
    ASSERT_TRUE(Active(*p, "Canvas/restartButton2"));
    Tap(*p, "Canvas/restartButton2");
    Step(*p, 1);
    EXPECT_FALSE(Active(*p, "Canvas/failScreen/background"));
    EXPECT_TRUE(Active(*p, "Levels/levels/0")) << "the same level dealt again";
}

}  // namespace
