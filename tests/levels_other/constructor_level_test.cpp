// A constructor level in the whole scene, played with real taps on its parts: a rainbow from
// the sun and the rain.
#include <gtest/gtest.h>

#include "levels_other/constructor_level_manager.h"
#include "support/puzzle_scene.h"

using namespace engine;
using smile::ConstructorLevelManager;

namespace {

// A part carries its state in two children: child 0 is shown while it is selected, child 1 when it
// was a wrong pick. The helpers read these by index, so a change in the order of the children
// breaks them.
class ConstructorLevelTest : public PuzzleScene {
protected:
    ConstructorLevelManager* level = nullptr;
    void SetUp() override { level = StartAt<ConstructorLevelManager>(kConstructor); }

    GameObject* Part(const std::string& name) const { return level->currentField->FindChild(name); }
    static bool Selected(const GameObject* part) { return part->GetChild(0)->activeSelf(); }
    static bool MarkedWrong(const GameObject* part) { return part->GetChild(1)->activeSelf(); }
};

}  // namespace

TEST_F(ConstructorLevelTest, AWrongPairFailsAtOnceMarkingOnlyTheWrongPart) {
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->answer1, "part3") << "the sun";
    EXPECT_EQ(level->answer2, "part1") << "the rain";
    GameObject* sun = Part("part3");
    GameObject* apple = Part("part0");
    Tap(sun);
    EXPECT_TRUE(Selected(sun));
    Tap(sun);
    EXPECT_FALSE(Selected(sun)) << "a second tap deselects";
    // The sun has to be picked again, since the second tap took it back. Without this tap the
    // apple would be the first pick and no pair would be judged.
    Tap(sun);
    Tap(apple);
    EXPECT_TRUE(MarkedWrong(apple));
    EXPECT_FALSE(MarkedWrong(sun)) << "a right part is not marked";
    Shot("level_constructor_wrong");
    // The rain is a right answer, yet it must stay unselected, because the second pick has already
    // used up the attempt.
    Tap(Part("part1"));
    EXPECT_FALSE(Selected(Part("part1"))) << "taps after the second pick are ignored";
    Run(1.5f);
    ASSERT_TRUE(mm->redFail->activeSelf()) << "one attempt";
    EXPECT_EQ(PlayerPrefs::GetInt("SAVELEVEL"), kConstructor) << "a fail stores nothing";

    Tap(mm->restartButton2);
    Run(0.5f);
    EXPECT_FALSE(MarkedWrong(apple)) << "dealt again";
    // Here the rain goes first although answer1 is the sun, which shows that the order of the two
    // taps does not matter.
    Tap(Part("part1"));
    Tap(sun);
    EXPECT_EQ(PlayerPrefs::GetInt("SAVELEVEL"), kConstructor + 1) << "rain then sun wins";
}

TEST_F(ConstructorLevelTest, TheFirstConstructorLevelOfALaunchPointsAtBothRightParts) {
    EXPECT_TRUE(level->tutor) << "the first of this launch";
    // The flag is static and SetUp has already started the level, so it is down by the time the
    // test body runs.
    EXPECT_FALSE(ConstructorLevelManager::isFirst);
    ASSERT_TRUE(mm->finger->activeSelf());
    Tap(Part("part3"));
    Run(0.6f);
    const Vector3 rain = Part("part1")->transform()->position();
    // The finger rests half a unit right of and below the centre of the part, so the check adds
    // that offset to the rain's position.
    EXPECT_LT(Vector3::Distance(mm->finger->transform()->position(), rain + Vector3{0.5f, -0.5f, 0}), 0.01f);
    Tap(Part("part1"));
    EXPECT_FALSE(mm->finger->activeSelf());
}
