// The encircle level played through the automation port: loops drawn with pointer events
// round two emojis on the first encircle level, whose layout is fixed (f0–s0, f2–s1, f1–s2).
#include <gtest/gtest.h>

#include <cmath>

#include "played_game.h"

namespace {

// Ends in a slash so that a slot name can be appended directly.
constexpr const char* kSet = "Levels/fields/Set_Painting_Encircle/";

class EncircleLevelTest : public PlayedGame {
protected:
    std::unique_ptr<SmileProcess> LaunchWithEncircleFirst() {
        // Each row is one triple: the first two columns are the pair to catch and the third is the
        // picture shown for it, so ☁ and ⚡ give ⛈. Slot numbers need not follow the rows: f1 with
        // s2 yields 🍳, the third row.
        content_["levels"][0] = {{"type", "LevelManagerPaintingEncircle"},
                                 {"columns", {{"☁", "🐝", "🥚"}, {"⚡", "🌸", "🔥"}, {"⛈", "🍯", "🍳"}}}};
        return Launch("nofill", {"--content-dir", WriteContent(content_)});
    }
    static std::pair<double, double> ScreenOf(SmileProcess& p, const std::string& slot) {
        const json s = Get(p, kSet + slot)["object"]["screen"];
        return {s[0].get<double>(), s[1].get<double>()};
    }
    // A narrow loop round the line between two slots, drawn point by point, one frame each.
    static void Encircle(SmileProcess& p, const std::string& a, const std::string& b) {
        const auto [ax, ay] = ScreenOf(p, a);
        const auto [bx, by] = ScreenOf(p, b);
        // The slot across from `a` in its own row: "f0" gives "s0" and "s2" gives "f2". It serves
        // only to measure the screen scale, whichever slot `b` is. If the two stand 370 pixels
        // apart, the radius comes to 35.
        const auto [rx, ry] = ScreenOf(p, std::string(1, a[0] == 'f' ? 's' : 'f').append(a, 1));
        // Slots of one row stand 3.7 world units apart; the loop keeps 0.35 from the line.
        const double radius = 0.35 / 3.7 * std::hypot(rx - ax, ry - ay);
        const double heading = std::atan2(by - ay, bx - ax);
        std::vector<std::pair<double, double>> loop;
        for (int end = 0; end < 2; ++end)
            for (int i = 0; i <= 6; ++i) {
                // The first pass bends round `b` from 90 degrees before the heading to 90 after
                // it, the second round `a` from there to 270, in steps of 30. The jumps between
                // the two half circles form the straight sides.
                const double angle = heading - M_PI / 2 + M_PI * (end + i / 6.0);
                const double cx = end == 0 ? bx : ax, cy = end == 0 ? by : ay;
                loop.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
            }
        // Back to the first of the 14 points, so the stroke closes before the pointer is lifted.
        loop.push_back(loop.front());
        ASSERT_EQ(p.Command({{"cmd", "down"}, {"x", loop[0].first}, {"y", loop[0].second}})["ok"], true);
        Step(p, 1.0 / 60);
        for (const auto& [x, y] : loop) {
            ASSERT_EQ(p.Command({{"cmd", "move"}, {"x", x}, {"y", y}})["ok"], true);
            Step(p, 1.0 / 60);
        }
        ASSERT_EQ(p.Command({{"cmd", "up"}, {"x", loop.back().first}, {"y", loop.back().second}})["ok"], true);
        Step(p, 1.0 / 60);
    }
    // Either next button counts as a win, with or without an ad.
    static bool Won(SmileProcess& p) { return Active(p, "Canvas/nextButton") || Active(p, "Canvas/adNextButton"); }
};

}  // namespace

TEST_F(EncircleLevelTest, WonOnlyWhenEveryPairIsCaught) {
    auto p = LaunchWithEncircleFirst();
    ASSERT_TRUE(Active(*p, "Levels/fields/Set_Painting_Encircle"));
    EXPECT_EQ(Get(*p, "Levels/levels/0/tutorLine1")["object"]["points"].size(), 20u)
        << "the first layout shows the pair of the last second-column slot";
    EXPECT_TRUE(Active(*p, "Levels/fingerLine"));
    EXPECT_FALSE(Active(*p, "Canvas/hintButton"));
    EXPECT_FALSE(Active(*p, "Canvas/skipButton"));
    // Taken before any stroke, to compare exactly with where the slot stands after the wrong pair.
    const auto home = ScreenOf(*p, "f0");

    Encircle(*p, "f0", "s1");  // a cloud and a flower: no pair
    Step(*p, 1.2);
    EXPECT_TRUE(Active(*p, std::string(kSet) + "f0")) << "a wrong pair comes back";
    EXPECT_EQ(ScreenOf(*p, "f0"), home);
    EXPECT_FALSE(Active(*p, "Levels/fields/Point_Painting_Encircle/image"));

    // Drawn from the second column to the first: the order of the two slots must not matter.
    Encircle(*p, "s0", "f0");
    Step(*p, 0.6);
    EXPECT_EQ(Get(*p, "Levels/fields/Point_Painting_Encircle/image")["object"]["sprite"], "⛈");
    EXPECT_FALSE(Active(*p, std::string(kSet) + "f0"));
    EXPECT_FALSE(Active(*p, "Levels/levels/0/tutorLine1")) << "a right catch ends the tutorial";
    Step(*p, 1.2);
    EXPECT_FALSE(Active(*p, "Levels/fields/Point_Painting_Encircle/image"));

    Encircle(*p, "f2", "s1");
    // Long enough for a win or a fail to show if two pairs out of three were wrongly taken as the
    // end.
    Step(*p, 3);
    EXPECT_FALSE(Won(*p)) << "a pair still stands";
    EXPECT_FALSE(Active(*p, "Canvas/redFail"));
    Encircle(*p, "f1", "s2");
    // The last pair shows its picture like the others, and the win is looked for only after a
    // further 3.5 s.
    Step(*p, 0.6);
    EXPECT_EQ(Get(*p, "Levels/fields/Point_Painting_Encircle/image")["object"]["sprite"], "🍳");
    Step(*p, 3.5);
    EXPECT_TRUE(Won(*p));
}
