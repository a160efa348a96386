// The two bonus levels in the whole scene, played with real drags from a small content file
// whose first simple levels are a sorting level (tutorial on), a set level (tutorial on) and
// another sorting level.
#include <gtest/gtest.h>

#include "levels_other/bonus_level_manager1.h"
#include "levels_other/bonus_level_manager2.h"
#include "levels_other/drag_drop.h"
#include "levels_other/image_crossfade.h"
#include "platform/render/ui/image.h"
#include "support/shipped_scene.h"

using namespace engine;
using smile::BonusLevelManager1;
using smile::BonusLevelManager2;

namespace {

// The helpers pick objects by the level's present state and not by fixed positions, because a deal
// can come out in more than one order. The scene is built in the constructor, and gtest makes a
// new fixture object for each test, so no test sees the drops of another.
class BonusLevelsTest : public ShippedScene {
protected:
    BonusLevelsTest() { BuildScene(ContentDir()); }

    static std::string ContentDir() {
        std::string dir = SMILE_TEST_DIR;
        dir += "/levels_other/bonus_content";
        return dir;
    }
    // The saved level must be written before the ready event fires, since that event starts the
    // game, and the half second lets the level come up. With 0 the key is left unset, as on a
    // first launch, and the sorting test relies on that when it later checks that nothing was
    // stored.
    template <class Manager>
    Manager* StartAt(int savedLevel) {
        if (savedLevel > 0) PlayerPrefs::SetInt("SAVELEVEL", savedLevel);
        publisher->Fire(publisher->onReadyEvent);
        Run(0.5f);
        return mm->curLevelObj->GetComponent<Manager>();
    }
    // A child that is being destroyed can still be in the list, so those are skipped. The result
    // is null when no live emoji waits.
    static GameObject* Waiting(const BonusLevelManager1& level) {
        for (const auto& child : level.itemSlot->children())
            if (!child->isDestroying()) return child.get();
        return nullptr;
    }
    // Used candidates are inactive and are passed over, so the same call keeps working from set to
    // set. With right false it returns the first active candidate that CheckName refuses, and null
    // when there is none.
    static GameObject* Candidate(const BonusLevelManager2& level, bool right) {
        for (const auto& place : level.places)
            if (place->activeSelf() && level.CheckName(place->name) == right) return place.get();
        return nullptr;
    }
    // Child 0 is the one the tests watch: its sprite tells which set is on screen.
    static const Sprite& Shown(const BonusLevelManager2& level, int c) {
        return level.itemSlot->GetChild(c)->GetComponent<Image>()->sprite;
    }
    GameObject* Cross(const GameObject* field) const { return field->FindChild("failed"); }
};

}  // namespace

TEST_F(BonusLevelsTest, SortingTakesEachEmojiIntoItsGroupsZoneAndRefusesTheOther) {
    auto* level = StartAt<BonusLevelManager1>(0);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(mm->bonusField1->activeSelf());
    EXPECT_EQ(level->perm.size(), 6u);
    EXPECT_EQ(level->place1->GetChild(0)->GetComponent<Image>()->sprite, Sprite::Emoji("🍎")) << "the example";
    EXPECT_TRUE(mm->canvasFinger->activeSelf()) << "the tutorial";

    GameObject* emoji = Waiting(*level);
    // The first letter of the name gives the group: names that start with f belong in place1, the
    // others in place2. Here other is the zone of the opposite group, so the first drag is wrong
    // whichever emoji was dealt.
    const bool first = emoji->name[0] == 'f';
    GameObject* other = first ? level->place2 : level->place1;
    Drag(ScreenOf(emoji), ScreenOf(other));
    EXPECT_NE(Cross(mm->bonusField1), nullptr) << "a red cross where it was let go";
    EXPECT_EQ(Waiting(*level), emoji) << "it waits again in the item slot";
    // Held must read 1 here. A 2 would mean the wrong zone had kept the emoji as well.
    EXPECT_EQ(BonusLevelManager1::Held(*other), 1);
    Run(0.6f);
    EXPECT_EQ(Cross(mm->bonusField1), nullptr);

    // Six emojis are dealt and five are sorted here. The last is dropped after the loop, so the
    // test can check first that nothing is stored while one is still waiting. The slot is asked
    // again on every pass because a placed emoji moves under its zone.
    for (int sorted = 0; sorted < 5; ++sorted) {
        emoji = Waiting(*level);
        ASSERT_NE(emoji, nullptr);
        GameObject* zone = emoji->name[0] == 'f' ? level->place1 : level->place2;
        Drag(ScreenOf(emoji), ScreenOf(zone));
        EXPECT_EQ(emoji->parent(), zone);
        EXPECT_TRUE(emoji->GetComponent<smile::DragDrop>()->stoped);
        if (sorted == 2) Shot("level_bonus_sort");
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("SAVELEVEL"));
    emoji = Waiting(*level);
    Drag(ScreenOf(emoji), ScreenOf(emoji->name[0] == 'f' ? level->place1 : level->place2));
    Frame();
    EXPECT_TRUE(level->end);
    // Progress is stored as soon as the last emoji lands, before the win screen has had time to
    // appear.
    EXPECT_EQ(PlayerPrefs::GetInt("SAVELEVEL"), 1);
    Run(1.5f);
    EXPECT_TRUE(mm->greenWin->activeSelf());
}

TEST_F(BonusLevelsTest, ACompletedSetCrossfadesIntoTheNextAndTheThirdWins) {
    // Levels are counted from 0, so a saved level of 1 starts the second one, the set level.
    auto* level = StartAt<BonusLevelManager2>(1);
    ASSERT_NE(level, nullptr);
    // These are the two orders of three that leave no number in its own place. An order such as 0,
    // 2, 1 would keep the 0 where it was and fail here.
    EXPECT_TRUE(level->perm == (std::vector<int>{1, 2, 0}) || level->perm == (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(level->curIdx, 1);
    EXPECT_EQ(Shown(*level, 0), Sprite::Emoji("🍎"));

    Drag(ScreenOf(Candidate(*level, false)), ScreenOf(level->itemSlot));
    EXPECT_NE(Cross(mm->bonusField2), nullptr);
    EXPECT_EQ(level->curIdx, 1) << "a wrong candidate costs nothing";

    // The first pictures of the second and third sets, in the order they should appear. The
    // opening set starts with the apple checked above.
    const char* firsts[] = {"🚗", "🐶"};
    // Two sets lead on to another one. The third is played after the loop because it ends the
    // level.
    for (int stage = 0; stage < 2; ++stage) {
        GameObject* right = Candidate(*level, true);
        Drag(ScreenOf(right), ScreenOf(level->itemSlot));
        EXPECT_FALSE(right->activeSelf()) << "a used candidate is put away";
        // The three pictures of the set plus the placed candidate make 4. Once the crossfade is
        // over the count must be back at 3.
        EXPECT_EQ(level->itemSlot->childCount(), 4) << "the candidate sits in the slot";
        // The three waits sample the crossfade about 0.2, 0.8 and 1.4 seconds after the drop: in
        // the pause, while the cover is fading in, and after the handover.
        Run(0.2f);
        EXPECT_NE(Shown(*level, 0), Sprite::Emoji(firsts[stage])) << "the fade waits a moment";
        Run(0.6f);
        GameObject* cover = level->itemSlot->GetChild(0)->FindChild(
            smile::ImageCrossfade::GetTempChildName(*level->itemSlot->GetChild(0)->GetComponent<Image>()));
        ASSERT_NE(cover, nullptr) << "the next set shows through";
        EXPECT_EQ(cover->GetComponent<Image>()->sprite, Sprite::Emoji(firsts[stage]));
        if (stage == 0) Shot("level_bonus_sets");
        Run(0.6f);
        EXPECT_EQ(Shown(*level, 0), Sprite::Emoji(firsts[stage]));
        EXPECT_EQ(level->itemSlot->childCount(), 3) << "the placed candidate faded away";
    }
    EXPECT_EQ(PlayerPrefs::GetInt("SAVELEVEL"), 1) << "not won yet";
    Drag(ScreenOf(Candidate(*level, true)), ScreenOf(level->itemSlot));
    EXPECT_EQ(PlayerPrefs::GetInt("SAVELEVEL"), 2);
    Run(1.5f);
    EXPECT_TRUE(mm->greenWin->activeSelf());
}

// The shared fields go with their level: the next one starts on a clear screen.
TEST_F(BonusLevelsTest, LeavingABonusLevelHidesItsFieldAndARestartDealsAgain) {
    auto* level = StartAt<BonusLevelManager2>(1);
    Drag(ScreenOf(Candidate(*level, true)), ScreenOf(level->itemSlot));
    // The restart comes while the crossfade of the first set is still pending, so it has to undo
    // the placed candidate and the running fade together.
    level->Restart();
    Run(0.1f);
    EXPECT_EQ(level->curIdx, 1);
    EXPECT_EQ(level->itemSlot->childCount(), 3);
    EXPECT_EQ(Shown(*level, 0), Sprite::Emoji("🍎"));
    for (const auto& place : level->places) EXPECT_TRUE(place->activeSelf());
    // 1.5 seconds is longer than the crossfade took in the test above. A fade that outlived the
    // restart would have put the car in place of the apple by now.
    Run(1.5f);
    EXPECT_EQ(Shown(*level, 0), Sprite::Emoji("🍎")) << "the fade of the old deal was stopped";
    // The field and the slot belong to the main manager and not to the level object, so switching
    // the level off does not hide them by itself.
    level->gameObject()->SetActive(false);
    EXPECT_FALSE(mm->bonusField2->activeSelf());
    EXPECT_FALSE(mm->ItemSlot2->activeSelf());
}
