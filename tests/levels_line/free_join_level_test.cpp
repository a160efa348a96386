// The circle and painting levels on the line level scene: their curves and strokes, the
// tutorial's comeback after idle seconds, the painting level's deals and a restart.
#include <gtest/gtest.h>

#include "levels_line/level_manager_circle.h"
#include "levels_line/level_manager_painting.h"
#include "levels_line/line_path.h"
#include "support/line_level_scene.h"

using namespace engine;
using smile::LevelManagerCircle;
using smile::LevelManagerPainting;

namespace {

// Starts circle and painting levels on the shared scene and plays them with finger moves. Slots
// are named by column and row, "f0" for the first column and "s0" for the second.
class FreeJoinLevelTest : public LineLevelScene {
protected:
    LevelManagerCircle* StartCircle(int pairs) {
        const Columns all = {{"🐶", "🐝", "🔑", "🐱", "🐰", "🚗"}, {"🦴", "🍯", "🔒", "🐟", "🥕", "⛽"}};
        Columns columns;
        // Takes the first entries of both columns, so equal rows stay partners. There are six
        // rows, so pairs must not go above 6.
        for (const auto& c : all) columns.emplace_back(c.begin(), c.begin() + pairs);
        return StartAs<LevelManagerCircle>(columns);
    }
    LevelManagerPainting* StartPainting() {
        return StartAs<LevelManagerPainting>({{"🐶", "🐝", "🔑", "🐱", "🐰", "🚗"}, {"🦴", "🍯", "🔒", "🐟", "🥕", "⛽"}});
    }
    // Round the centre, so the finger meets no other emoji on its way.
    void DragViaCentre(const GameObject* from, const GameObject* to) {
        const Vector2 centre = ScreenOf(mm->fields->FindChild("Point_Circle"));
        Down(ScreenOf(from));
        MoveTo((ScreenOf(from) + centre) / 2);
        MoveTo(centre);
        MoveTo(ScreenOf(to));
        Up(ScreenOf(to));
    }
    static std::vector<Vector3> Points(const GameObject* line) { return line->GetComponent<LineRenderer>()->positions(); }
};

}  // namespace

TEST(LinePath, CurveEndsOnBothEndsWhateverTheSegments) {
    const Vector3 a{-2, 1, 0}, c{0, -1, 0}, b{2, 1, 0};
    // A curve has one point more than it has segments, so 12 segments give 13 points.
    const struct {
        float segments;
        std::size_t points;
    } cases[] = {{12, 13}, {3, 4}, {10, 11}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.segments);
        const std::vector<Vector3> curve = smile::LinePath::Curve(a, c, b, k.segments);
        ASSERT_EQ(curve.size(), k.points);
        EXPECT_EQ(curve.front(), a);
        EXPECT_EQ(curve.back(), b) << "a float step short of 1 still ends on the slot";
        // Both ends lie at y = 1 and the control point at y = -1. A straight line would stay at 1,
        // so a middle below 0.5 shows the bend.
        EXPECT_LT(curve[curve.size() / 2].y, 0.5f) << "it bends towards the control point";
    }
}

TEST_F(FreeJoinLevelTest, CircleTutorialComesBackOnceAfterTwoIdleSeconds) {
    LevelManagerCircle* level = StartCircle(3);
    ASSERT_TRUE(level->tutorOn) << "the first circle level of its size";
    EXPECT_TRUE(PlayerPrefs::HasKey(smile::kTutorCircle3));
    // Joins row 2 and not the tutorial's row 0, so the lowest pair is still open when the tutorial
    // returns.
    DragViaCentre(SlotOf('f', 2), SlotOf('s', 2));
    ASSERT_FALSE(level->tutorLine1) << "any right line ends the tutorial";
    Run(2.1f);
    ASSERT_TRUE(level->tutorLine1);
    EXPECT_EQ(level->tutorP1->name, SlotOf('f', 0)->name) << "the lowest pair still open";
    DragViaCentre(SlotOf('f', 0), SlotOf('s', 0));
    // Well past two idle seconds with row 1 still open, so only the limit of one comeback keeps
    // the tutorial away.
    Run(3);
    EXPECT_FALSE(level->tutorLine1) << "once per activation";

    // The first start stored the key for this size, so this one counts as a later level.
    LevelManagerCircle* later = StartCircle(3);
    EXPECT_TRUE(later->tutorLine1) << "later circle levels show the pair too";
    EXPECT_FALSE(later->tutorOn) << "but hold nothing back";
}

TEST_F(FreeJoinLevelTest, CircleRestartDealsAgainWithItsTutorial) {
    LevelManagerCircle* level = StartCircle(6);
    ASSERT_EQ(level->currentField->name, "Set_Circle6_6");
    // Both slots are in the first column, so they are no pair, yet the line is kept. That gives
    // Restart something to clear.
    DragViaCentre(SlotOf('f', 1), SlotOf('f', 2));
    ASSERT_EQ(level->lines.size(), 1u);
    level->Restart();
    Frame();
    EXPECT_TRUE(level->lines.empty());
    EXPECT_TRUE(level->tutorLine1);
    EXPECT_TRUE(mm->fields->FindChild("Square")->activeSelf());
    level->gameObject()->SetActive(false);
    EXPECT_FALSE(mm->fields->FindChild("Square")->activeSelf()) << "the board goes with the level";
    EXPECT_FALSE(fingerLine->gameObject()->activeSelf());
}

TEST_F(FreeJoinLevelTest, PaintingTutorialPairStaysPartnersOnceLearnt) {
    PlayerPrefs::SetInt(smile::kTutorPainting, 1);
    // One deal would check a single value of randomTutor; repeating it gives the others a chance
    // to come up.
    for (int deal = 0; deal < 12; ++deal) {
        LevelManagerPainting* level = StartPainting();
        // Turns randomTutor into the row shown: 1 gives row 3, 2 gives row 2 and anything else row
        // 0. Row 1 is never expected.
        const std::string row = std::to_string(level->randomTutor == 1 ? 3 : level->randomTutor == 2 ? 2 : 0);
        SCOPED_TRACE(row);
        ASSERT_TRUE(level->tutorLine1);
        EXPECT_EQ(level->tutorP1->name, "f" + row);
        EXPECT_EQ(level->tutorP2->name, "s" + row);
        // The row is a single digit, so its first character is enough to get the index back.
        const auto r = static_cast<std::size_t>(row[0] - '0');
        // The columns are shuffled separately, so equal entries in this row mean that both slots
        // hold the same pair.
        EXPECT_EQ(level->perm1[r], level->perm2[r]) << "the shown pair belongs together";
        EXPECT_FALSE(level->tutorOn);
    }
}

TEST_F(FreeJoinLevelTest, StrokeTakesAPointOnlyPastMinDistanceAndGoesWhenLetGo) {
    LevelManagerPainting* level = StartPainting();
    const Vector3 start = SlotOf('f', 0)->transform()->position();
    // Puts the last stroke point on the slot, so the distances below are measured from there.
    level->previousPosition = start;
    Down(ScreenOf(start));
    ASSERT_TRUE(level->currentLine);
    auto* stroke = level->currentLine->GetComponent<LineRenderer>();
    MoveTo(ScreenOf(start + Vector3{level->minDistance * 0.5f, 0, 0}));
    EXPECT_EQ(stroke->positionCount(), 1) << "not yet past minDistance";
    // Far enough from the slot to add the second point, but clear of the other emojis, so letting
    // go here joins nothing.
    const Vector3 away = start + Vector3{1.2f, 0.1f, 0};
    MoveTo(ScreenOf(away));
    EXPECT_EQ(stroke->positionCount(), 2);
    // The position has gone to screen coordinates and back, hence the tolerance.
    EXPECT_NEAR(level->previousPosition.x, away.x, 0.02f);
    Up(ScreenOf(away));
    Frame();
    EXPECT_FALSE(level->currentLine) << "a stroke let go away from any emoji goes";
    EXPECT_TRUE(level->lines.empty());
}
