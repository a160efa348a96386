// Game start and the rule that picks the next level.
#include <gtest/gtest.h>

#include "game_flow/sounds.h"
#include "platform/services/haptics.h"
#include "platform/services/network.h"
#include "support/game_flow_scene.h"

using namespace smile;
using engine::PlayerPrefs;

namespace {

// Checks how saved counters, branches and ad settings decide which level or offer comes next. The
// tests set these values, then call StartGame or the methods that choose a level, and look at the
// active child of the level lists. A simple-level counter n stands for n levels already taken: it
// picks child n modulo the list's length and then grows by one. Saved values must therefore be
// written before StartGame, while a counter set afterwards takes effect at the next choice.
class GameStartTest : public GameFlowScene {};

}  // namespace

TEST_F(GameStartTest, FirstStartWithAnEmptyStore) {
    // Switched off beforehand, so that the start itself has to turn it on when nothing is stored.
    engine::Haptics::enabled = false;
    StartGame();

    EXPECT_TRUE(engine::Haptics::enabled);
    EXPECT_TRUE(Sounds::soundOn);
    EXPECT_EQ(ActiveIn(mm->levels), Level(mm->levels, 0));
    EXPECT_EQ(mm->curLevelObj.get(), Level(mm->levels, 0));
    // The level is enabled just once; a second enabling would mean that the start had set it up
    // twice.
    EXPECT_EQ(DummyOf(Level(mm->levels, 0))->enables, 1);
    EXPECT_EQ(Label(), "LEVEL 1");
    EXPECT_EQ(mm->levelType, 1);
    // Child 2 of the skip button is its video badge, hidden while the first skip is still free.
    EXPECT_FALSE(Shown(mm->skipButton->GetChild(2)));
    ASSERT_EQ(publisher->levelCalls.size(), 1u);
    EXPECT_EQ(publisher->levelCalls[0], (engine::ScriptedPublisherSdk::LevelCall{"started", 1, ""}));
    EXPECT_EQ(ad->lastInterstitialTouch, Now());
}

TEST_F(GameStartTest, SavedSwitchesAndSkipBadge) {
    PlayerPrefs::SetInt(kVibro, 0);
    PlayerPrefs::SetInt(kSound, 1);
    PlayerPrefs::SetInt(kWasSkip, 1);
    PlayerPrefs::SetInt(kHaveRate, 1);
    StartGame();
    EXPECT_FALSE(engine::Haptics::enabled);
    EXPECT_TRUE(Sounds::soundOn);
    EXPECT_TRUE(mm->wasSkip);
    EXPECT_TRUE(mm->haveRate);
    EXPECT_TRUE(Shown(mm->skipButton->GetChild(2)));  // the video badge of later skips
}

TEST_F(GameStartTest, StartLevelOverridesTheSavedCounter) {
    PlayerPrefs::SetInt(kSaveLevel, 2);
    // The start number counts from one: 4 plays the fourth child and leaves the counter at 4. The
    // saved 2 would have led to the third child.
    mm->startLevel = 4;
    StartGame();
    EXPECT_EQ(mm->levelNumer, 4);
    EXPECT_EQ(ActiveIn(mm->levels), Level(mm->levels, 3));
    EXPECT_EQ(Label(), "LEVEL 4");
}

TEST_F(GameStartTest, SavedFullNumberInABonusSlotStartsTheBonusLevelAtOnce) {
    struct Case {
        int remoteBranch;
        const char* list;
        int levelType;
    };
    // Remote value 0 sends the bonus slot to the family list with level type 3, and value 1 to the
    // new bonus list with type 2.
    for (Case c : {Case{0, "familyLevels", 3}, Case{1, "bonusLevelsNew", 2}}) {
        SCOPED_TRACE(c.list);
        // The game is started twice in one scene, so levels left active by the first pass are
        // turned off before the second.
        for (GameObject* l : {ActiveIn(mm->levels), ActiveIn(mm->familyLevels), ActiveIn(mm->bonusLevelsNew)})
            if (l) l->SetActive(false);
        SetBonusBranch(c.remoteBranch);
        PlayerPrefs::SetInt(kSaveLevel, 9);  // full number 9: 9 % 5 == 4
        StartGame();
        EXPECT_EQ(mm->curLevelObj->parent()->name, c.list);
        EXPECT_EQ(mm->levelType, c.levelType);
        // A level that starts straight from the save has not gone through the offer panel and does
        // not carry the bonus mark that GetBonusLevel sets.
        EXPECT_FALSE(mm->isBonusNow);
        EXPECT_FALSE(Shown(mm->specialLevelPanelOld->gameObject()));
        EXPECT_EQ(Label(), "BONUS LEVEL");
    }
}

TEST_F(GameStartTest, CountersWrapPastTheirLists) {
    // 8 % 5 is 3, and child 3 is the fourth level.
    PlayerPrefs::SetInt(kSaveLevel, 8);  // five simple levels: the fourth child
    StartGame();
    EXPECT_EQ(ActiveIn(mm->levels), Level(mm->levels, 3));

    // The family list is done after three; the old-style counter wraps its own list.
    mm->familyNumer = 3;
    mm->oldBonusLevelNumer = 7;
    mm->GetBonusLevel(true, false);
    EXPECT_EQ(mm->curLevelObj.get(), Level(mm->bonusLevelsOld, 1));
    // Only the counter of the list that supplied the level moves on; the family counter stays at
    // 3, so later choices still find that list finished.
    EXPECT_EQ(mm->oldBonusLevelNumer, 8);
    EXPECT_EQ(mm->familyNumer, 3);
    EXPECT_TRUE(mm->isBonusNow);
}

// The full number adds the simple, temporary and new bonus counters: 10 + 2 + 3 = 15. Remote value
// 0 adds the 3 family levels and gives 18.
TEST_F(GameStartTest, FullNumberCountsFamilyLevelsOnlyInBonusBranchZero) {
    mm->levelNumer = 10;
    mm->temporaryNumer = 2;
    mm->bonusLevelNumer = 3;
    mm->familyNumer = 3;
    mm->oldBonusLevelNumer = 4;  // never counted itself
    SetBonusBranch(0);
    EXPECT_EQ(mm->GetFullNumer(), 18);
    SetBonusBranch(1);
    // Remote value 1 is read back as 3, so this setting is the branch three of the tests below.
    EXPECT_EQ(mm->BonusAbTest->SetMeta(), 3);
    EXPECT_EQ(mm->GetFullNumer(), 15);
}

TEST_F(GameStartTest, RatingPanelMomentsReplaceTheNextLevel) {
    struct Case {
        int levelNumer;
        bool haveRate;
        bool rating;
    };
    // levelNumer 2 asks whatever the player did before; full number 27 only asks once.
    for (Case c : {Case{2, true, true}, Case{2, false, true}, Case{27, false, true}, Case{27, true, false},
                   Case{3, false, false}}) {
        SCOPED_TRACE(c.levelNumer);
        mm->ratingPanel->SetActive(false);
        // The other counters are still zero here, so this value is also the full number. None of
        // the cases leaves a remainder of 4 by five, so no bonus offer gets in the way.
        mm->levelNumer = c.levelNumer;
        mm->haveRate = c.haveRate;
        mm->NextLevelActionPost();
        EXPECT_EQ(Shown(mm->ratingPanel), c.rating);
        // A rating moment holds the counter back, since no level has been started; otherwise the
        // next level starts and the counter grows by one.
        EXPECT_EQ(mm->levelNumer, c.levelNumer + (c.rating ? 0 : 1));
    }
}

TEST_F(GameStartTest, BranchZeroOffersTheOldBonusEveryFifthLevel) {
    StartGame();
    ad->isRevardedAvailable = true;
    // 4 % 5 is 4, so this is a bonus slot. The counter must still be 4 while the offer is open,
    // because no level has been taken yet.
    mm->levelNumer = 4;
    mm->NextLevelActionPost();
    EXPECT_TRUE(Shown(mm->specialLevelPanelOld->gameObject()));
    EXPECT_TRUE(mm->specialLevelPanelOld->isReward());
    EXPECT_TRUE(Shown(mm->specialLevelPanelOld->buttonPlay->gameObject()));
    EXPECT_EQ(mm->levelNumer, 4);

    // Moves the time away from the start of the game, so the check on lastInterstitial can pass
    // only if the click has set it anew.
    clock->AdvanceSeconds(5);
    mm->map->SetActive(true);
    mm->specialLevelPanelOld->Clicked();
    EXPECT_EQ(ad->revardType, 2);
    EXPECT_EQ(ad->lastInterstitial, Now());
    EXPECT_EQ(mediation->rewardedShows, std::vector<std::string>{"RV_SPECIAL_LEVEL"});
    EXPECT_FALSE(Shown(mm->map));

    // Set to 1 first, so that the 0 expected below must have been written by the refusal.
    PlayerPrefs::SetInt(kIsPreviousBonus, 1);
    mm->NoThanksBonusLevel();
    EXPECT_FALSE(mm->specialLevelPanelOld->isReward());
    EXPECT_EQ(mm->levelNumer, 5);  // the slot plays a simple level
    EXPECT_EQ(PlayerPrefs::GetInt(kIsPreviousBonus, -1), 0);
}

TEST_F(GameStartTest, BranchThreeAlternatesNewAndOldBonusLevels) {
    SetBonusBranch(1);
    StartGame();
    mm->levelNumer = 4;

    // Every fifth slot: a new-style bonus level, offered free, easy or hard.
    mm->NextLevelActionPost();
    EXPECT_TRUE(Shown(mm->specialLevelPanel->gameObject()));
    EXPECT_FALSE(mm->specialLevelPanel->isReward());
    // The argument false takes the easy version of the level.
    TakeFreeOffer(false);
    EXPECT_EQ(mm->curLevelObj.get(), Level(mm->bonusLevelsNew, 0));
    EXPECT_TRUE(mm->isBonusNow);
    EXPECT_EQ(mm->previousBonus, 1);
    EXPECT_FALSE(Shown(mm->specialLevelPanelOld->gameObject()));

    // Won: the very next choice is the old-style offer, though 5 % 5 is not 4.
    mm->Win(1, false);
    // The win stores the mark of the bonus level just played, and this mark opens the way to the
    // old-style offer outside the usual fifth slot.
    EXPECT_EQ(PlayerPrefs::GetInt(kIsPreviousBonus), 1);
    EXPECT_TRUE(mm->CanStartThreeABBonusOldLevel());
    mm->NextLevelActionPost();
    EXPECT_TRUE(Shown(mm->specialLevelPanelOld->gameObject()));

    // Taken: a family level, which does not count in the full number of this branch.
    const int before = mm->GetFullNumer();
    mm->GetBonusLevel(true, false);
    EXPECT_EQ(mm->curLevelObj.get(), Level(mm->familyLevels, 0));
    EXPECT_EQ(mm->GetFullNumer(), before);
}

TEST_F(GameStartTest, WithoutBonusOffersABonusSlotStillStartsALevel) {
    for (int revardTest : {2, -1}) {
        SCOPED_TRACE(revardTest);
        // With either value the bonus offers are off, and a bonus slot falls back to the simple
        // list.
        ad->revardTest = revardTest;
        // Set again on each pass because starting the level raises it. 9 % 5 is 4, which is a
        // bonus slot and also picks child 4.
        mm->levelNumer = 9;
        mm->NextLevelActionPost();
        EXPECT_EQ(mm->curLevelObj.get(), Level(mm->levels, 4));
        EXPECT_TRUE(Shown(mm->curLevelObj));
        EXPECT_FALSE(Shown(mm->specialLevelPanelOld->gameObject()));
    }
}

TEST_F(GameStartTest, OfferButtonColours) {
    engine::Image* image = mm->adNextButton->GetComponent<engine::Image>();
    engine::Text* label = mm->adNextButton->GetChild(0)->GetComponent<engine::Text>();
    engine::Text* noThanks = mm->noThanksAd->GetComponent<engine::Text>();
    engine::Button* button = mm->adNextButton->GetComponent<engine::Button>();

    // Red belongs to neither state of the button, so it survives only if the call really changes
    // nothing.
    image->color = engine::Color::red();
    mm->SwitchColorAdButton(true);  // already green: nothing changes
    EXPECT_EQ(image->color, engine::Color::red());

    // Before readiness the frame keeps the button in step with the video's availability.
    Frame();
    EXPECT_EQ(image->color, engine::Color::FromBytes(0x6F, 0x6F, 0x6F));
    EXPECT_EQ(label->color, engine::Color::FromBytes(0xA2, 0xA2, 0xA2));
    EXPECT_EQ(noThanks->color, engine::Color::FromBytes(0xE7, 0xE7, 0xE7));
    // The colours and the interactable flag must change together, or a grey button could still be
    // pressed.
    EXPECT_FALSE(button->interactable);
    ad->isRevardedAvailable = true;
    Frame();
    EXPECT_EQ(image->color, engine::Color::FromBytes(0x17, 0xC3, 0x33));
    EXPECT_EQ(label->color, engine::Color::white());
    EXPECT_EQ(noThanks->color, engine::Color::FromBytes(0xA2, 0xA2, 0xA2));
    EXPECT_TRUE(button->interactable);
}

TEST_F(GameStartTest, IdleNoticeAndConnectivityNotice) {
    ApplyReadyValues();
    StartGame();
    mediation->interstitialReady = true;
    clock->AdvanceSeconds(4);
    Frame();
    EXPECT_FALSE(Shown(mm->noTouchPlash));  // exactly 4 s is not yet idle
    clock->AdvanceMillis(1);
    Frame();
    EXPECT_TRUE(Shown(mm->noTouchPlash));
    engine::Input::PointerDown(0, {100, 100});
    Frame();
    EXPECT_FALSE(Shown(mm->noTouchPlash));
    // The touch hides the notice and also restarts the idle time from now.
    EXPECT_EQ(ad->lastInterstitialTouch, Now());

    engine::Network::ForceReachable(false);
    // This limit is strict too: at exactly 10 s offline nothing is shown, and one millisecond more
    // brings up the panel with its dark background.
    clock->AdvanceSeconds(10);
    Frame();
    EXPECT_FALSE(Shown(mm->noInternetConnectionPanel));
    clock->AdvanceMillis(1);
    Frame();
    EXPECT_TRUE(Shown(mm->noInternetConnectionPanel));
    EXPECT_TRUE(Shown(mm->blackPanel));
    engine::Network::ForceReachable(true);
    // One frame with the network back is enough to remove both panels; the player does not have to
    // close anything.
    Frame();
    EXPECT_FALSE(Shown(mm->noInternetConnectionPanel));
    EXPECT_FALSE(Shown(mm->blackPanel));
}
