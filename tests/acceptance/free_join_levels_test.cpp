// A circle and a painting level played through the automation port on the real binary: the
// shipped content with its first two simple levels replaced by two of the kind, so the
// second one is met with its tutorial learnt and a hint can be paid for.
#include <gtest/gtest.h>

#include <filesystem>

#include "played_game.h"

namespace {

class FreeJoinLevelsTest : public PlayedGame {
protected:
    std::unique_ptr<SmileProcess> LaunchWith(const json& first, const json& second) {
        content_["levels"][0] = first;
        content_["levels"][1] = second;
        return Launch("instant", {"--content-dir", WriteContent(content_), "--remote-config",
                                  std::string(SMILE_DATA_DIR) + "/remote_config.json"});
    }
    // Draws from the emoji of column `fromColumn`, row `from`, to that of `toColumn`, row `to`.
    void Draw(SmileProcess& p, int level, int fromColumn, int from, int toColumn, int to) {
        const json& columns = content_["levels"][level]["columns"];
        const auto slots = Slots(p);
        const json r = p.Command({{"cmd", "drag"},
                                  {"from", PathOf(slots, columns[fromColumn][from])},
                                  {"to", PathOf(slots, columns[toColumn][to])},
                                  {"seconds", 0.3}});
        ASSERT_EQ(r["ok"], true) << r;
        Step(p, 1.0 / 60);
    }
    // The emoji whose slot is nearest a world point.
    static std::string Nearest(SmileProcess& p, const json& point) {
        std::string best;
        double bestD = 1e9;
        for (const Slot& s : Slots(p)) {
            const double d = std::hypot(s.x - point[0].get<double>(), s.y - point[1].get<double>());
            if (d < bestD) bestD = d, best = s.emoji;
        }
        return best;
    }
    // The row of level `level` whose two emojis are a and b; -1 when they are not partners.
    int PairOf(int level, const std::string& a, const std::string& b) const {
        const json& columns = content_["levels"][level]["columns"];
        for (std::size_t i = 0; i < columns[0].size(); ++i)
            if ((columns[0][i] == a && columns[1][i] == b) || (columns[0][i] == b && columns[1][i] == a))
                return static_cast<int>(i);
        return -1;
    }
    static bool IsRed(const json& line) {
        return line.contains("color") && line["color"][0].get<double>() > 0.8 && line["color"][2].get<double>() < 0.1;
    }
    static bool IsRed(SmileProcess& p, const std::string& path) { return IsRed(Get(p, path)["object"]); }
    // The last line drawn on the level at `level`.
    static json NewestLine(SmileProcess& p, const std::string& level) {
        json newest;
        const json dump = p.Command({{"cmd", "dump"}, {"path", level}});
        for (const json& o : dump["objects"])
            for (const json& child : o["children"])
                if (child["name"] == "line") newest = child;
        return newest;
    }
    static bool Exists(SmileProcess& p, const std::string& path) { return Get(p, path)["ok"].get<bool>(); }
    // The first level won, its offer declined: the second level deals.
    static void NextLevel(SmileProcess& p) {
        Step(p, 3.5);
        Tap(p, Active(p, "Canvas/adNextButton") ? "Canvas/noThanksAd" : "Canvas/nextButton");
        Step(p, 1);
        ASSERT_EQ(Text(p, "Canvas/levelLabel"), "LEVEL 2");
    }
    // Pays for a hint on level `level` and joins the pair it shows, which must be a right one.
    void TakeAndFollowHint(SmileProcess& p, int level) {
        const std::string at = "Levels/levels/" + std::to_string(level);
        ASSERT_TRUE(Active(p, "Canvas/hintButton")) << "a video is ready and the tutorial is learnt";
        Tap(p, "Canvas/hintButton");
        Step(p, 0.2);
        ASSERT_TRUE(Exists(p, at + "/hintLine"));
        EXPECT_TRUE(Active(p, "Levels/finger")) << "the finger points at the hint";
        const json points = Get(p, at + "/hintLine")["object"]["points"];
        const int hinted = PairOf(level, Nearest(p, points.front()), Nearest(p, points.back()));
        ASSERT_GE(hinted, 0) << "the hint joins two partners";
        Draw(p, level, 0, hinted, 1, hinted);
        EXPECT_FALSE(Exists(p, at + "/hintLine")) << "the drawn hint goes away";
        EXPECT_FALSE(Active(p, "Levels/finger"));
    }
};

const nlohmann::json kCircleA = {{"type", "LevelManagerCircle"}, {"columns", {{"🍇", "🔥", "🤡"}, {"🍷", "🚒", "🎪"}}}};
const nlohmann::json kCircleB = {{"type", "LevelManagerCircle"}, {"columns", {{"🏬", "📱", "🎹"}, {"🛍", "🔋", "🎶"}}}};
const nlohmann::json kPaintingA = {
    {"type", "LevelManagerPainting"},
    {"columns", {{"🧁", "🐭", "🍪", "🤒", "💧", "🐖"}, {"🧈", "🪤", "🥛", "🍲", "🪴", "🐽"}}}};
const nlohmann::json kPaintingB = {
    {"type", "LevelManagerPainting"},
    {"columns", {{"🐙", "🪨", "👮", "🥏", "🐐", "🐑"}, {"🖋", "🦎", "🦹", "🐶", "🧀", "🐺"}}}};

}  // namespace

TEST_F(FreeJoinLevelsTest, CircleJudgesEachLineAsDrawnAndTakesAHint) {
    auto p = LaunchWith(kCircleA, kCircleB);
    ASSERT_TRUE(Active(*p, "Levels/fields/Set_Circle3_3"));
    EXPECT_EQ(Get(*p, "Levels/levels/0/tutorLine1")["object"]["points"].size(), 13u) << "a curve of 13 points";
    EXPECT_TRUE(Active(*p, "Levels/fingerLine"));
    EXPECT_FALSE(Active(*p, "Canvas/hintButton")) << "the first circle level keeps its tutorial";

    Draw(*p, 0, 0, 0, 0, 1);  // two emojis of one column
    EXPECT_TRUE(IsRed(*p, "Levels/levels/0/line")) << "red at once";
    EXPECT_TRUE(Exists(*p, "Levels/levels/0/line/wrongMark"));
    EXPECT_TRUE(Exists(*p, "Levels/levels/0/tutorLine1"));

    Draw(*p, 0, 0, 2, 1, 2);
    EXPECT_FALSE(Exists(*p, "Levels/levels/0/tutorLine1")) << "a right line ends the tutorial";
    EXPECT_FALSE(Active(*p, "Levels/fingerLine"));

    Draw(*p, 0, 1, 0, 1, 1);  // the last two, wrong too: three lines judge the level
    Step(*p, 2);
    EXPECT_TRUE(Active(*p, "Canvas/redFail"));
    EXPECT_EQ(Pref(*p, "TutorCircle3"), 1);

    Tap(*p, "Canvas/restartButton2");
    Step(*p, 1);
    for (int i = 0; i < 3; ++i) Draw(*p, 0, 0, i, 1, i);
    NextLevel(*p);
    ASSERT_TRUE(Exists(*p, "Levels/levels/1/tutorLine1")) << "every circle level shows its pair";
    TakeAndFollowHint(*p, 1);
}

TEST_F(FreeJoinLevelsTest, PaintingDealsItsFirstLayoutStrokesSnapAndTakesAHint) {
    auto p = LaunchWith(kPaintingA, kPaintingB);
    ASSERT_TRUE(Active(*p, "Levels/fields/Set_Painting"));
    // The first painting level: f0–s0, f1–s4, f2–s5, f3–s2, f4–s1, f5–s3.
    for (const auto& [slot, emoji] : {std::pair{"f0", "🧁"}, {"s0", "🧈"}, {"s4", "🪤"}, {"s3", "🐽"}})
        EXPECT_EQ(Get(*p, std::string("Levels/fields/Set_Painting/") + slot)["object"]["sprite"], emoji) << slot;

    Draw(*p, 0, 0, 0, 1, 0);
    EXPECT_FALSE(Exists(*p, "Levels/levels/0/tutorLine1")) << "a right stroke ends the tutorial";
    const json stroke = Get(*p, "Levels/levels/0/line")["object"]["points"];
    EXPECT_GT(stroke.size(), 3u) << "the stroke kept the finger's way";
    EXPECT_EQ(Nearest(*p, stroke.back()), "🧈") << "its end snapped onto the emoji";
    // Two idle seconds bring the tutorial back once, and the painting tutorial counts as seen.
    Step(*p, 2.2);
    EXPECT_TRUE(Exists(*p, "Levels/levels/0/tutorLine1"));
    EXPECT_EQ(Pref(*p, "TutorPainting"), 1);

    for (int i = 3; i < 6; ++i) Draw(*p, 0, 0, i, 1, i);
    Draw(*p, 0, 0, 1, 0, 2);  // a stroke between two emojis of one column
    EXPECT_TRUE(IsRed(NewestLine(*p, "Levels/levels/0"))) << "red at once";
    Draw(*p, 0, 1, 1, 1, 2);  // and the last two: six strokes judge the level
    Step(*p, 2);
    EXPECT_TRUE(Active(*p, "Canvas/redFail"));
    Tap(*p, "Canvas/restartButton2");
    Step(*p, 1);
    for (int i = 0; i < 6; ++i) Draw(*p, 0, 0, i, 1, i);
    NextLevel(*p);
    TakeAndFollowHint(*p, 1);
}
