// Cups, chests and the offline star income in the shipped scene: a charged cup sends its
// chests to the free cells only, chests merge into a top chest whose reward is paid once,
// and the income paid at an opening for every kind of saved "exitTime".
#include <gtest/gtest.h>

#include "ads/video_script.h"
#include "game_flow/star_count.h"
#include "meta_game/level_up_controller.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/particles_manager.h"
#include "meta_game/prize_offer_panel.h"
#include "meta_game/saved_local_time.h"
#include "meta_game/single_chest.h"
#include "meta_game/single_cup.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/ui_controller.h"
#include "support/log_capture.h"
#include "support/meta_board_scene.h"

using namespace engine;
using namespace smile;
using namespace smile::ZindleMetaGame;

namespace {

// Cells run from 0 to 23. The other two are the kinds saved with a piece, as SavedKind reads them
// back; a plain emoji is saved without naming one.
constexpr int kCells = 24, kCup = 1, kChest = 2;

// The helpers are public because the lambdas in the income cases call them through a reference to
// this class, where a derived test body could not reach protected members.
class MetaIncomeSceneTest : public MetaBoardScene {
public:
    UIController* Ui() const { return mm->_activatorMeta->uiController.get(); }
    // Null both for an empty cell and for a piece that is no cup.
    SingleCup* CupOn(int cell) const {
        SingleDragableObject* piece = Cell(cell)->GetCurentObject();
        return piece ? piece->gameObject()->GetComponent<SingleCup>() : nullptr;
    }
    int Stars() const { return StarCount::_instance()->stars(); }
    void SaveExit(const std::string& text) { PlayerPrefs::SetString("exitTime", text); }
    // A negative argument gives a time ahead of the clock: -86400 is this hour tomorrow. The
    // seconds are widened before the multiplication, which would overflow a 32-bit int past about
    // 24 days.
    std::string SecondsAgo(int seconds) const {
        return SavedLocalTime::Format(clock->UtcMillis() - std::int64_t{seconds} * 1000, clock->UtcOffsetMinutes());
    }
    std::string Now() const { return SavedLocalTime::Format(clock->UtcMillis(), clock->UtcOffsetMinutes()); }
};

}  // namespace

TEST_F(MetaIncomeSceneTest, ACupSendsItsChestsOnlyToFreeCellsAndWaitsWhenNoneIs) {
    Start(1);
    Save(0, 0, kCup);
    // Fills cells 1 to 21 with emojis of levels 1 to 3, leaving only 22 and 23 free.
    for (int c = 1; c < kCells - 2; ++c) Save(c, 1 + c % 3);
    Open();
    ASSERT_TRUE(CupOn(0));
    EXPECT_TRUE(CupOn(0)->IsCharged()) << "a player's first cup comes charged";
    Press(0);
    EXPECT_EQ(Saved(22), 1);
    EXPECT_EQ(SavedKind(22), kChest);
    EXPECT_EQ(SavedKind(23), kChest) << "two free cells: two chests, none lost";
    ASSERT_TRUE(Cell(23)->IsBusy());
    EXPECT_EQ(Cell(23)->GetCurentObject()->Type(), DragAbleType::Chest);
    EXPECT_FALSE(CupOn(0)->IsCharged());
    EXPECT_EQ(PlayerPrefs::GetString("startChargeTime", ""), Now());

    // One second past the charge time, with cells 22 and 23 now taken by the chests.
    clock->AdvanceSeconds(CupOn(0)->_chargeTime + 1);
    Run(0.5f);
    ASSERT_TRUE(CupOn(0)->IsCharged());
    Press(0);
    EXPECT_TRUE(CupOn(0)->IsCharged()) << "a full board keeps the charge for later";

    // A chest in flight is saved on its cell: closing meanwhile keeps it.
    Cell(23)->GetCurentObject()->gameObject()->GetComponent<SingleChest>()->DestroyObject();
    Run(0.1f);
    Hold({0});
    // The finger is lifted directly and only half a second runs, so the checks catch the chest
    // before it lands.
    Input::PointerUp(0, At(0));
    Run(0.5f);
    EXPECT_EQ(ParticlesManager::Current()->FlyingCount(), 1);
    // The cell is reserved while the chest is on its way; after the reopening below it simply
    // holds the chest.
    EXPECT_TRUE(Cell(23)->IsTemp());
    Close();
    EXPECT_EQ(SavedKind(23), kChest);
    Open();
    EXPECT_TRUE(Cell(23)->IsBusy());
    EXPECT_FALSE(Cell(23)->IsTemp());
}

TEST_F(MetaIncomeSceneTest, FiveChestsMergeIntoATopChestWhoseRewardIsPaidOnce) {
    Start(1);
    Save(10, 0, kCup);
    Open();
    // One fixed reward, so the offer's text and the stars paid are known.
    mm->_activatorMeta->levelUpController->_chestRewards = {{OfferType::Stars, 30}};
    Hold({10});
    Input::PointerUp(0, At(10));
    Run(0.75f);
    EXPECT_EQ(ParticlesManager::Current()->FlyingCount(), 5);
    Shot("meta_chests_flying");
    Run(1);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(SavedKind(c), kChest) << "in board order, cell " << c;
    // 40% of the charge passes, so the 12:00 shown is the other 60% of a full 20:00.
    clock->AdvanceSeconds(CupOn(10)->_chargeTime * 0.4f);
    Run(0.5f);
    EXPECT_EQ(CupOn(10)->_timerText->text, "12:00");
    Shot("meta_cup_charging");
    // Two level 1 chests make a level 2 on cell 1, two more make another on cell 3, and those two
    // make the level 3 top chest on cell 3. The fifth chest stays on cell 4.
    Hold({0, 1});
    Release(1);
    Hold({2, 3});
    Release(3);
    Hold({1, 3});
    Release(3);
    ASSERT_EQ(Saved(3), 3);
    auto* top = Cell(3)->GetCurentObject()->gameObject()->GetComponent<SingleChest>();
    ASSERT_TRUE(top && top->_isMax);
    const int before = Stars();
    VideoScript::_instance->isRevardedAvailable = true;  // the offer shows its video button
    Hold({3});
    // Only a single frame follows the release, so that the second press meets a chest that is
    // still opening.
    Input::PointerUp(0, At(3));
    Frame();
    Press(3);  // pressed again while it opens
    EXPECT_EQ(Saved(3), 0) << "the cell is empty in the save from the press";
    ASSERT_TRUE(Ui()->_chestOffer->IsShown());
    EXPECT_EQ(Ui()->_chestOffer->_offerText->text, "Add 30 stars");
    Shot("meta_chest_reward");
    Tap(Ui()->_chestOffer->_offerAcceptButton->gameObject());
    EXPECT_EQ(Stars(), before + 30);
    mm->_activatorMeta->levelUpController->GetDoubleChestUpgrade();  // a late video pays nothing more
    EXPECT_EQ(Stars(), before + 30);
    EXPECT_FALSE(Ui()->_chestOffer->IsShown());
    Run(0.5f);
    EXPECT_FALSE(Cell(3)->IsBusy());
}

// Closed for 185 s with pieces yielding 5 and 20 every 60 s: 75 stars, on the panel since
// the absence is above 30 s, paid when collected.
TEST_F(MetaIncomeSceneTest, OfflineIncomeForEachKindOfSavedExitTime) {
    struct Case {
        const char* name;
        // A function, so that the time is taken from the clock when the case runs.
        std::function<std::string(const MetaIncomeSceneTest&)> exitTime;
        int paid;
        bool panel;
        // Whether opening the board replaces the saved time with the current one.
        bool renewed;
    };
    // Each whole 60 s period pays 5 + 20 = 25 stars: 185 s hold three, so 75; 20 s hold none; two
    // hours are cut to one, 60 * 25 = 1500. A saved time ahead of the clock pays nothing and stays
    // saved, so that time already counted is not paid again.
    const std::vector<Case> cases{
        {"185 s away", [](const auto& t) { return t.SecondsAgo(185); }, 75, true, true},
        {"20 s away: paid silently", [](const auto& t) { return t.SecondsAgo(20); }, 0, false, true},
        {"two hours away: one hour paid", [](const auto& t) { return t.SecondsAgo(7200); }, 1500, true, true},
        {"clock set back a day", [](const auto& t) { return t.SecondsAgo(-86400); }, 0, false, false},
        {"unreadable", [](const auto&) { return std::string("2024 13 1 0 0 0"); }, 0, false, true},
        {"absent", [](const auto&) { return std::string(); }, 0, false, true},
    };
    Start(1);
    Save(4, 7);   // yields 5
    Save(9, 10);  // yields 20
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string saved = c.exitTime(*this);
        if (saved.empty())
            PlayerPrefs::DeleteKey("exitTime");
        else
            SaveExit(saved);
        const int before = Stars();
        LogCapture log;
        Open();
        EXPECT_EQ(Ui()->OfflineMetaIncomeAnimator->activeSelf(), c.panel);
        if (c.panel) {
            EXPECT_EQ(Ui()->OfflineMetaIncomeText->text, std::to_string(c.paid));
            EXPECT_EQ(Stars(), before) << "paid only when collected";
            if (c.paid == 75) Shot("meta_offline_income");
            Tap(Ui()->OfflineMetaInvomeGetButton->gameObject());
        }
        EXPECT_EQ(Stars(), before + c.paid);
        // Read before the board closes, so it shows what the opening itself left saved.
        EXPECT_EQ(PlayerPrefs::GetString("exitTime", ""), c.renewed ? Now() : saved);
        if (std::string(c.name) == "unreadable") {
            EXPECT_TRUE(log.Has("saved exitTime \"2024 13 1 0 0 0\" cannot be read; nothing is paid for the absence, "
                                "counted from now"));
        }
        Close();
        Run(0.5f);
    }
}

// Back a day, reopen, forward again, reopen: nothing is paid for time already counted.
TEST_F(MetaIncomeSceneTest, MovingTheClockBackAndForthEarnsNothing) {
    Start(1);
    Save(9, 10);
    Open();
    Close();
    const int before = Stars();
    for (int round = 0; round < 3; ++round) {
        clock->AdvanceSeconds(-86400);
        Open();
        Close();
        // Each round ends 10 s later than it began, too short for a full 60 s period.
        clock->AdvanceSeconds(86400 + 10);
        Open();
        EXPECT_FALSE(Ui()->OfflineMetaIncomeAnimator->activeSelf());
        Close();
    }
    EXPECT_EQ(Stars(), before);
    // Two full periods of 60 s at 20 stars make 40; the last 5 s add nothing.
    clock->AdvanceSeconds(125);
    Open();
    EXPECT_EQ(Ui()->OfflineMetaIncomeText->text, "40") << "time past the latest close still pays";
}

TEST_F(MetaIncomeSceneTest, AnIncomeLeftUncollectedGoesWithTheBoard) {
    Start(1);
    Save(9, 10);
    SaveExit(SecondsAgo(185));
    Open();
    ASSERT_TRUE(Ui()->OfflineMetaIncomeAnimator->activeSelf());
    const int before = Stars();
    // Three periods at 20 stars, 60 in all, wait on the panel; closing without a tap gives them
    // up.
    Close();
    Open();
    EXPECT_FALSE(Ui()->OfflineMetaIncomeAnimator->activeSelf()) << "no panel of an older absence";
    EXPECT_EQ(Stars(), before);
}
