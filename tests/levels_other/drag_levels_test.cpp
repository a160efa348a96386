// Shadow and half levels in the whole scene, played with real drags.
#include <gtest/gtest.h>

#include "game_flow/level_progress.h"
#include "levels_other/half_level_manager.h"
#include "levels_other/item_slot.h"
#include "levels_other/shadow_level_manager.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/image.h"
#include "support/puzzle_scene.h"

using namespace engine;
using smile::DragSlotLevel;

namespace {

// Both kinds of level are driven through their common base, DragSlotLevel. Items and slots are
// numbered from 1 there, and Check tells which of them belong together, so the tests need not know
// how the deal came out.
class DragLevelsTest : public PuzzleScene {
protected:
    // The slot that takes item n, or one that does not.
    static GameObject* SlotFor(const DragSlotLevel& level, int n, bool right = true) {
        for (int k = 1; k <= DragSlotLevel::kItems; ++k)
            if (level.Check(k, n) == right) return level.Slot(k);
        return nullptr;
    }
    void DropOn(const DragSlotLevel& level, int n, const GameObject* slot) { Drag(ScreenOf(level.Item(n)), ScreenOf(slot)); }
    // The cross hangs under the parent of shadow1, not under the item or the slot. The lookup
    // gives null once it is gone, which is how the tests see that it went.
    GameObject* Cross() const { return mm->shadow1->parent()->FindChild("failed"); }
};

}  // namespace

TEST_F(DragLevelsTest, ShadowDropsFillTheirShadowsAWrongOneShowsACrossAndTheThirdWins) {
    DragSlotLevel* level = StartAt<DragSlotLevel>(kShadow);
    // StartAt hands back the base type, so the cast is what proves that a shadow level was
    // started.
    ASSERT_NE(dynamic_cast<smile::ShadowLevelManager*>(level), nullptr);
    EXPECT_TRUE(level->perm == (std::vector<int>{1, 2, 0}) || level->perm == (std::vector<int>{2, 0, 1}))
        << "a rotation: no slot shows its own item's emoji";
    GameObject* wrong = SlotFor(*level, 1, false);
    DropOn(*level, 1, wrong);
    ASSERT_NE(Cross(), nullptr) << "a red cross where the item was let go";
    EXPECT_EQ(Cross()->GetComponent<Image>()->color, smile::ItemSlot::kFailedColor);
    EXPECT_EQ(wrong->GetComponent<Image>()->color, smile::ShadowLevelManager::kShadowColor);
    EXPECT_TRUE(level->Holder(1)->activeSelf());
    EXPECT_EQ(level->Item(1)->GetComponent<CanvasGroup>()->alpha, 1) << "the item is back home";
    EXPECT_EQ(level->cnt, 3) << "a wrong drop costs nothing";
    Run(0.6f);
    EXPECT_EQ(Cross(), nullptr) << "the cross grows, fades and goes";

    GameObject* right = SlotFor(*level, 1);
    DropOn(*level, 1, right);
    EXPECT_EQ(right->GetComponent<Image>()->color, Color::white()) << "the shadow turned into the emoji";
    EXPECT_FALSE(level->Holder(1)->activeSelf());
    DropOn(*level, 2, SlotFor(*level, 2));
    EXPECT_FLOAT_EQ(smile::LevelProgress::Share(), 2.f / 3) << "the bar under the title: two of three placed";
    Run(0.5f);  // the bar fills
    Shot("level_shadow");
    // The key must still be missing with two of three items placed. The third drop then stores 1
    // at once, before the win screen shows.
    EXPECT_FALSE(PlayerPrefs::HasKey("SAVELEVEL"));
    DropOn(*level, 3, SlotFor(*level, 3));
    EXPECT_TRUE(level->IsWin);
    EXPECT_EQ(PlayerPrefs::GetInt("SAVELEVEL"), 1);
    Run(3);
    EXPECT_TRUE(mm->greenWin->activeSelf());
    // A win that was paid twice would leave 20 here.
    EXPECT_EQ(PlayerPrefs::GetInt("STARS"), 10) << "one win, paid once";
}

TEST_F(DragLevelsTest, HalfDropShowsTheWholeEmojiAndARestartDealsAgain) {
    DragSlotLevel* level = StartAt<DragSlotLevel>(kHalf);
    auto* half = dynamic_cast<smile::HalfLevelManager*>(level);
    ASSERT_NE(half, nullptr);
    // The item shows the right half of the emoji, from 0.5 across with a width of 0.5, and its
    // slot shows the left half, from 0. The emoji list counts from 0 while items count from 1, so
    // item 1 goes with entry 0.
    EXPECT_EQ(level->Item(1)->GetComponent<Image>()->sprite, half->fullEmojis[0].Sub({0.5f, 0, 0.5f, 1}));
    GameObject* slot = SlotFor(*level, 1);
    EXPECT_EQ(slot->GetComponent<Image>()->sprite, half->fullEmojis[0].Sub({0, 0, 0.5f, 1}));
    DropOn(*level, 1, slot);
    EXPECT_EQ(slot->GetComponent<Image>()->sprite, half->fullEmojis[0]);
    EXPECT_FALSE(level->Holder(1)->activeSelf());
    Shot("level_half");

    // The restart comes with one item already placed, so its holder has to come back and the count
    // has to return to 3.
    level->Restart();
    EXPECT_EQ(level->cnt, 3);
    for (int n = 1; n <= DragSlotLevel::kItems; ++n) EXPECT_TRUE(level->Holder(n)->activeSelf());
    // The slot is looked up afresh because the new deal may have put item 1 somewhere else.
    EXPECT_EQ(SlotFor(*level, 1)->GetComponent<Image>()->sprite, half->fullEmojis[0].Sub({0, 0, 0.5f, 1}));
}

TEST_F(DragLevelsTest, SecondBonusLevelTeachesTheShadowDragAndLeavingHidesTheField) {
    StartAt<DragSlotLevel>(kPairs);
    GameObject* shadowLevel = mm->levels->GetChild(kShadow);
    mm->curLevelObj->SetActive(false);
    // The number has to be set before the level is switched on, since the tutorial is already
    // decided when SetActive returns. The test starts on the pairs level and changes levels by
    // hand to control that order.
    mm->bonusLevelNumer = 2;
    shadowLevel->SetActive(true);
    auto* level = shadowLevel->GetComponent<DragSlotLevel>();
    EXPECT_TRUE(level->tutor);
    ASSERT_TRUE(mm->canvasFinger->activeSelf());
    // The drag is spelled out here because the Drag helper would also let go, and the finger must
    // be seen to vanish while the item is still held.
    Input::PointerDown(0, ScreenOf(level->Item(2)));
    Frame();
    Input::PointerMove(0, ScreenOf(level->Item(2)) + Vector2{0, 60});
    Frame();
    EXPECT_FALSE(mm->canvasFinger->activeSelf()) << "any drag hides the finger";
    Input::PointerUp(0, ScreenOf(level->Item(2)) + Vector2{0, 60});
    Frame();

    shadowLevel->SetActive(false);
    for (int i = 1; i <= DragSlotLevel::kItems; ++i) {
        EXPECT_FALSE(level->Slot(i)->activeSelf());
        EXPECT_FALSE(level->Holder(i)->activeSelf()) << "no item is left over the next level";
    }
    // The tutorial flag falls when the level is switched off, so it does not carry over to a later
    // play.
    EXPECT_FALSE(level->tutor);
}
