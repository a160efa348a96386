// What follows a level's end: win, fail, skip, restart, and the way on to the next level.
#include <gtest/gtest.h>

#include "support/game_flow_scene.h"

using namespace smile;
using engine::PlayerPrefs;

namespace {

// Follows a level from its end to the start of the next. Tests end it with Win, Fail, a skip or a
// restart, then let frames run, because panels and buttons come in after delays and the way on
// often waits for the publisher's notification to call back. The checks cover the stars, stored
// counters, visible buttons, requested ads and reported level calls. Run plays frames without
// moving the time that Now() gives, so ad spacing is set separately through the clock.
class LevelOutcomeTest : public GameFlowScene {
protected:
    // StartGame comes after the ready values are applied, so a test begins with the first level
    // running, the level counter at 1 and one started call already reported.
    void SetUp() override {
        ApplyReadyValues();
        StartGame();
    }
    // Win with the usual delay and wait for the badge, the offer and the no-thanks fade.
    void WinAndSettle() {
        mm->Win(1.f, false);
        // Covers the slowest case: the badge has grown 1.4 s after the win, a new title delays the
        // offer by 0.9 s more, and the no-thanks text then fades in.
        Run(3.5f);
    }
    void FailAndSettle() {
        mm->Fail();
        // The restart buttons are up 1.5 s after a failure, so this leaves a little to spare.
        Run(1.6f);
    }
    bool AnyCounterStored() const {
        // Looks for the keys and not for their values, since a stored zero is a write as well.
        for (const SavedInt& key : {kSaveLevel, kSaveBonusLevel, kOldBonusLevel, kSaveTemporary, kSaveFamily})
            if (PlayerPrefs::HasKey(key)) return true;
        return false;
    }
};

}  // namespace

TEST_F(LevelOutcomeTest, OnlyAWinStoresTheCounters) {
    // A skipped or failed level is played again after a restart of the game.
    FailAndSettle();
    mm->Restart();
    // Restart waits for the failed notification to call back, so a few frames have to run before
    // the skip.
    Run(0.1f);
    mm->TakeSkip();
    Run(0.1f);
    EXPECT_EQ(mm->levelNumer, 2);
    EXPECT_FALSE(AnyCounterStored());

    // Two different values show that each counter goes to its own key.
    mm->familyNumer = 1;
    mm->temporaryNumer = 4;
    mm->Win(1.f, false);
    EXPECT_EQ(PlayerPrefs::GetInt(kSaveLevel), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(kSaveFamily), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(kSaveTemporary), 4);
    // The default of -1 separates a stored zero from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt(kSaveBonusLevel, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(kOldBonusLevel, -1), 0);
}

TEST_F(LevelOutcomeTest, WinPanelPaysStarsRaisesStatusAndShowsTheBadge) {
    mm->Win(1.f, false);
    EXPECT_TRUE(mm->fier->GetChild(0)->GetComponent<engine::ParticleSystem>()->isPlaying());
    // The delay is 1 s. The stars are read at 0.95 s and again at 1.05 s, which pins the moment of
    // payment from both sides.
    Run(0.95f);
    EXPECT_EQ(Stars(), 0);  // the panel waits for tdelay
    Run(0.1f);
    EXPECT_EQ(Stars(), 10);
    EXPECT_TRUE(Shown(mm->status));
    EXPECT_EQ(PlayerPrefs::GetInt(kPerCurStatus), 10);
    EXPECT_TRUE(Shown(mm->darkPanel));
    EXPECT_TRUE(Shown(mm->greenWin));
    EXPECT_FALSE(Shown(mm->progressBar));
    Run(0.5f);
    EXPECT_EQ(mm->greenWin->transform()->localScale(), (engine::Vector3{5, 5, 1}));
}

TEST_F(LevelOutcomeTest, HardSpecialLevelPaysTwentyOnce) {
    // The second argument makes the level a hard one, which pays 20 where an ordinary win pays 10.
    mm->GetBonusLevel(true, true);
    WinAndSettle();
    EXPECT_EQ(Stars(), 20);
    EXPECT_EQ(mm->starsRewardAmount->text, "+20");  // the pill shows what is paid
    // Moves on to an ordinary level. Had the double pay stayed on, the balance would be 40 and not
    // 20 + 10 = 30.
    mm->NextLevelActionPost();
    WinAndSettle();
    EXPECT_EQ(Stars(), 30);
    EXPECT_EQ(mm->starsRewardAmount->text, "+10");

    // A failed hard level loses its bonus.
    mm->GetBonusLevel(true, true);
    FailAndSettle();
    mm->Restart();
    Run(0.1f);
    WinAndSettle();
    // After the failure the replayed level pays only the usual 10, so 30 becomes 40 and not 50.
    EXPECT_EQ(Stars(), 40);
}

TEST_F(LevelOutcomeTest, WinWhileTheFailPanelIsUpShowsNothing) {
    FailAndSettle();
    // The failure has to be standing before the win arrives, since this flag is what the case
    // depends on.
    ASSERT_TRUE(mm->IsFail);
    mm->Win(1.f, false);
    Run(2.f);
    EXPECT_EQ(Stars(), 0);
    EXPECT_FALSE(Shown(mm->greenWin));
    EXPECT_EQ(PlayerPrefs::GetInt(kSaveLevel), 1);  // the progress stays stored
}

TEST_F(LevelOutcomeTest, OfferWaitsLongerWhenANewTitleIsReached) {
    struct Case {
        int percentBefore;
        float delay;
    };
    // The badge has grown 1.4 s after the win; the offer follows 0.3 s later, or 0.9 s.
    for (Case c : {Case{0, 0.3f}, Case{90, 0.9f}}) {
        SCOPED_TRACE(c.percentBefore);
        PlayerPrefs::SetInt(kPerCurStatus, c.percentBefore);
        mm->NextLevelActionPost();
        mm->Win(1.f, false);
        // Looks 0.05 s before the expected moment and then 0.05 s after it: at 1.65 s and 1.75 s
        // in the first case, at 2.25 s and 2.35 s in the second.
        Run(1.4f + c.delay - 0.05f);
        EXPECT_FALSE(Shown(mm->nextButton));
        Run(0.1f);
        EXPECT_TRUE(Shown(mm->nextButton));
    }
}

TEST_F(LevelOutcomeTest, WinOfferByWhatTheAdsHaveReady) {
    struct Case {
        const char* what;
        bool rewarded, interstitial, bonusNow;
        const char* shown;
        const char* label;
    };
    // A rewarded video is preferred when both ads are ready, an interstitial offers the smaller
    // gain, and the plain next button comes only when neither is there. After a bonus level the
    // video has a button of its own.
    const Case cases[] = {
        {"video", true, true, false, "adNextButton", "GET +30% IQ"},
        {"interstitial", false, true, false, "adNextButton", "GET +10% IQ"},
        {"nothing", false, false, false, "nextButton", ""},
        {"bonus level video", true, false, true, "adNextButton2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mm->NextLevelActionPost();
        // Set after the call that chooses a level, since that call could change the mark.
        mm->isBonusNow = c.bonusNow;
        ad->isRevardedAvailable = c.rewarded;
        mediation->interstitialReady = c.interstitial;
        WinAndSettle();
        for (auto* b : {mm->nextButton.get(), mm->adNextButton.get(), mm->adNextButton2.get()})
            EXPECT_EQ(b->activeSelf(), b->name == c.shown) << b->name;
        if (*c.label) {
            EXPECT_EQ(OfferLabel(), c.label);
        }
        // The no-thanks text belongs to an offer that can be refused; beside the plain next button
        // it would have nothing to refuse.
        EXPECT_EQ(Shown(mm->noThanksAd), std::string(c.shown) != "nextButton");
    }
}

TEST_F(LevelOutcomeTest, OffersSetTheirAdKinds) {
    ad->isRevardedAvailable = true;
    WinAndSettle();
    EXPECT_EQ(ad->revardType, 3);
    EXPECT_EQ(ad->cntProcents, 30);
    EXPECT_TRUE(mm->noThanksAd->GetComponent<engine::Button>()->interactable);  // faded in
    // The same method serves both offers. It shows the ad that the win panel has prepared, so
    // further down it leads to an interstitial worth 10.
    mm->GetIQ30();
    EXPECT_EQ(mediation->rewardedShows, std::vector<std::string>{"RV_INCREASE_IQ"});

    ad->isRevardedAvailable = false;
    mediation->interstitialReady = true;
    mm->NextLevelActionPost();
    WinAndSettle();
    EXPECT_EQ(ad->interType, 3);
    EXPECT_EQ(ad->cntProcents, 10);
    mm->GetIQ30();
    EXPECT_EQ(mediation->interstitialShows, 1);
}

TEST_F(LevelOutcomeTest, AfterAnExtraIqAdTheNextButtonComesAndNoInterstitialFollows) {
    ad->isRevardedAvailable = true;
    WinAndSettle();
    mm->AfterAdIQ();
    EXPECT_FALSE(Shown(mm->adNextButton));
    EXPECT_FALSE(Shown(mm->noThanksAd));
    // The next button is due about 1.5 s after the ad, and the two checks stand at 1.45 s and 1.55
    // s.
    Run(1.45f);
    EXPECT_FALSE(Shown(mm->nextButton));
    Run(0.1f);
    EXPECT_TRUE(Shown(mm->nextButton));

    // Far beyond the 20 s spacing, with an interstitial ready, so only the extra IQ ad just
    // watched can be what holds it back.
    clock->AdvanceSeconds(60);
    mediation->interstitialReady = true;
    mm->NextLevel();
    Run(0.1f);  // the completed notification calls back
    EXPECT_EQ(mediation->interstitialShows, 0);
    EXPECT_EQ(mm->levelNumer, 2);
}

TEST_F(LevelOutcomeTest, BetweenLevelsInterstitialWaitsForItsSpacing) {
    mediation->interstitialReady = true;
    // The counters used here, 5 and then 6, leave remainders 0 and 1 by five, so no bonus offer
    // interrupts the two level changes.
    mm->levelNumer = 5;
    clock->AdvanceSeconds(20);
    mm->NextLevelAction();
    EXPECT_EQ(mediation->interstitialShows, 0);  // exactly 20 s is too early
    EXPECT_EQ(mm->levelNumer, 6);

    clock->AdvanceMillis(1);
    // The spacing is now satisfied, at 20.001 s, so the open meta-game is the only thing left to
    // stop the ad.
    mm->_activatorMeta->IsMeta = true;  // none while the meta-game is open
    mm->NextLevelAction();
    EXPECT_EQ(mediation->interstitialShows, 0);
    EXPECT_EQ(mm->levelNumer, 7);

    mm->_activatorMeta->IsMeta = false;
    mm->NextLevelAction();
    EXPECT_EQ(mediation->interstitialShows, 1);
    EXPECT_EQ(ad->interType, 6);
    EXPECT_EQ(mm->levelNumer, 7);  // the ad front chooses the level when it closes
}

TEST_F(LevelOutcomeTest, InterstitialsPlacedAtTheOutcomeHoldItBack) {
    // With this setting the ad comes right at the win or the failure, before the result panel, and
    // not between levels.
    ad->interstitialsWay = 1;
    mediation->interstitialReady = true;
    clock->AdvanceSeconds(21);
    mm->Win(1.f, false);
    EXPECT_EQ(ad->interType, 2);
    EXPECT_EQ(mediation->interstitialShows, 1);
    // The counter is stored before the ad is over, so a game closed during the ad does not lose
    // the win.
    EXPECT_EQ(PlayerPrefs::GetInt(kSaveLevel), 1);
    Run(1.5f);
    EXPECT_EQ(Stars(), 0);  // the ad front goes on with WinPost when the ad closes
    // The test takes the part of the ad front here. The usual delay of 1 s starts only with this
    // call.
    mm->WinPost();
    Run(1.1f);
    EXPECT_EQ(Stars(), 10);

    mediation->interstitialReady = true;
    mm->Fail();
    EXPECT_EQ(ad->interType, 1);
    EXPECT_EQ(mediation->interstitialShows, 2);
    Run(1.5f);
    // The failure is held back in the same way: IsFail stays false while the ad stands between the
    // level and its panel.
    EXPECT_FALSE(mm->IsFail);
}

TEST_F(LevelOutcomeTest, EveryFifthLevelShowsTheMapBeforeTheCompletion) {
    // The full number is 5 here, a multiple of five, so the map comes up before the level is
    // reported.
    mm->levelNumer = 5;
    WinAndSettle();
    mm->NextLevel();
    EXPECT_TRUE(Shown(mm->map));
    EXPECT_FALSE(Shown(mm->curLevelObj));
    Run(0.1f);
    // The completed call is held until the map is left, and the start of level 6 is reported only
    // after it.
    EXPECT_EQ(LevelCalls("completed"), 0);

    mm->NextLevelAfterMap();
    EXPECT_FALSE(Shown(mm->map));
    Run(0.1f);
    EXPECT_EQ(LevelCalls("completed"), 1);
    EXPECT_EQ(publisher->levelCalls.back(), (engine::ScriptedPublisherSdk::LevelCall{"started", 6, ""}));
}

TEST_F(LevelOutcomeTest, FailPanelOffersSkipOnlyOutsideSimpleLevels) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*start)(MainManager*);
        bool skip;
    };
    const Case cases[] = {
        {"simple", [](MainManager* m) { m->GetSimpleLevel(); }, false},
        {"family", [](MainManager* m) { m->GetBonusLevel(true, false); }, true},
        {"old bonus", [](MainManager* m) { m->familyNumer = 3; m->GetBonusLevel(true, false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the level of the previous case, so that two levels are not active together.
        mm->TurnOffBeforeNext();
        c.start(mm);
        mm->Fail();
        Run(1.35f);
        EXPECT_TRUE(Shown(mm->redFail));
        EXPECT_FALSE(Shown(mm->restartButton2));  // after the badge has grown
        Run(0.15f);
        // The two layouts exclude each other: a simple level gets restartButton2 alone, the others
        // get restartButton together with the skip button.
        EXPECT_EQ(Shown(mm->restartButton2), !c.skip);
        EXPECT_EQ(Shown(mm->restartButton), c.skip);
        EXPECT_EQ(Shown(mm->skipButtonFail), c.skip);
        mm->Restart();
        Run(0.1f);
        EXPECT_FALSE(mm->IsFail);
        EXPECT_FALSE(Shown(mm->restartButton) || Shown(mm->restartButton2) || Shown(mm->skipButtonFail));
    }
}

TEST_F(LevelOutcomeTest, SkippingAFailedBonusLevelStoresItsBonusMarkAndMovesOn) {
    SetBonusBranch(1);
    // Counter 4 is a bonus slot. The bonus level then adds one to the full number, 4 + 1 = 5,
    // which is why the map appears after the skip.
    mm->levelNumer = 4;
    mm->NextLevelActionPost();  // a new-style bonus level
    TakeFreeOffer(false);
    ASSERT_EQ(mm->curLevelObj->parent()->name, "bonusLevelsNew");
    FailAndSettle();
    mm->SkipFailAction();
    // The mark is kept in the store while the field goes back to 0. The stored 1 is what brings
    // the old-style offer after the map.
    EXPECT_EQ(PlayerPrefs::GetInt(kIsPreviousBonus), 1);
    EXPECT_EQ(mm->previousBonus, 0);
    EXPECT_FALSE(mm->IsFail);
    EXPECT_TRUE(Shown(mm->map));  // the bonus level made the full number 5

    mm->NextLevelAfterMap();
    Run(0.1f);
    EXPECT_EQ(LevelCalls("completed"), 1);
    EXPECT_TRUE(Shown(mm->specialLevelPanelOld->gameObject()));  // the old-style offer comes next
}

TEST_F(LevelOutcomeTest, RestartReplaysTheSameLevel) {
    GameObject* level = mm->curLevelObj;
    FailAndSettle();
    mm->Restart();
    // Checked before any frame has run, to show that the replay does not begin inside the call
    // itself.
    EXPECT_EQ(DummyOf(level)->restarts, 0);  // waits for the failed notification
    Run(0.1f);
    EXPECT_EQ(DummyOf(level)->restarts, 1);
    EXPECT_EQ(mm->curLevelObj.get(), level);
    EXPECT_TRUE(Shown(mm->progressBar));
    EXPECT_FALSE(Shown(mm->darkPanel));
    EXPECT_EQ(LevelCalls("failed"), 1);
    EXPECT_EQ(publisher->levelCalls.back(), (engine::ScriptedPublisherSdk::LevelCall{"started", 1, ""}));
}

TEST_F(LevelOutcomeTest, RestartAsksForAnInterstitialOnlyThirtySecondsAfterTheLastAd) {
    struct Case {
        std::int64_t sinceLastAdMs;
        bool ready;
        int shows, loads;
    };
    // Nothing waits for it: the level restarts either way.
    for (Case c : {Case{30000, true, 0, 0}, Case{30001, true, 1, 0}, Case{30001, false, 0, 1}}) {
        SCOPED_TRACE(c.sinceLastAdMs);
        // Both counts start from zero in every case, so the expected numbers do not add up over
        // the loop.
        mediation->interstitialShows = mediation->interstitialLoads = 0;
        mediation->interstitialReady = c.ready;
        // Works because FailAndSettle does not move Now(); if its 1.6 s counted, the 30000 ms case
        // would already be past the limit.
        ad->lastInterstitial = Now() - c.sinceLastAdMs;
        const int restartsBefore = DummyOf(mm->curLevelObj)->restarts;
        FailAndSettle();
        mm->Restart();
        Run(0.1f);
        EXPECT_EQ(mediation->interstitialShows, c.shows);
        EXPECT_EQ(mediation->interstitialLoads, c.loads);
        EXPECT_EQ(ad->interType, 0);
        // Grows by exactly one whether an ad is shown, loaded or not asked for.
        EXPECT_EQ(DummyOf(mm->curLevelObj)->restarts, restartsBefore + 1);
    }
}

TEST_F(LevelOutcomeTest, FirstSkipIsFreeLaterOnesNeedAVideo) {
    // A video is ready from the beginning, so the empty list of shows proves that the first skip
    // is free by rule and not for lack of an ad.
    ad->isRevardedAvailable = true;
    mm->TakeSkip();
    EXPECT_TRUE(Shown(mm->skipButton->GetChild(2)));
    EXPECT_EQ(PlayerPrefs::GetInt(kWasSkip), 1);
    EXPECT_TRUE(mediation->rewardedShows.empty());
    Run(0.1f);
    EXPECT_EQ(LevelCalls("skipped"), 1);
    EXPECT_EQ(mm->curLevelObj.get(), Level(mm->levels, 1));

    // Moves the time on, so that lastInterstitial can equal Now() only if the second skip has
    // written it.
    clock->AdvanceSeconds(3);
    mm->TakeSkip();
    EXPECT_EQ(ad->revardType, 4);
    // The ad front keeps the level the skip was asked for, so the reward can be tied to that level
    // once the video is over.
    EXPECT_EQ(ad->currentLevelObj.get(), mm->curLevelObj.get());
    EXPECT_EQ(ad->lastInterstitial, Now());
    EXPECT_EQ(mediation->rewardedShows, std::vector<std::string>{"RV_SKIP"});
    EXPECT_FALSE(Shown(mm->skipButton));
}

TEST_F(LevelOutcomeTest, HintAsksForItsVideoOnTheCurrentLevel) {
    ad->isRevardedAvailable = true;
    clock->AdvanceSeconds(2);
    mm->TakeHint();
    EXPECT_EQ(ad->revardType, 1);
    EXPECT_EQ(ad->currentLevelObj.get(), mm->curLevelObj.get());
    // The time was moved on by 2 s above, so this value must come from the request and not from
    // the start of the game.
    EXPECT_EQ(ad->lastInterstitialTouch, Now());
    EXPECT_EQ(mediation->rewardedShows, std::vector<std::string>{"RV_HINT"});
}

TEST_F(LevelOutcomeTest, GrapResetTakesBackTheCounterOfTheLevelType) {
    // A simple level interrupted by the minigame is played again from its start.
    GameObject* level = mm->curLevelObj;
    mm->GrapReset();
    // The counter went from 1 back to 0, so the choice falls on child 0 again and raises it to 1.
    // The second enabling is what starts the level afresh.
    mm->NextLevelAction();
    EXPECT_EQ(mm->curLevelObj.get(), level);
    EXPECT_TRUE(Shown(mm->curLevelObj));
    EXPECT_EQ(DummyOf(level)->enables, 2);

    struct Case {
        int levelType;
        // A pointer to member lets one loop set and read a different counter for each level type.
        int MainManager::*counter;
    };
    for (Case c : {Case{2, &MainManager::bonusLevelNumer}, Case{3, &MainManager::familyNumer},
                   Case{4, &MainManager::temporaryNumer}}) {
        SCOPED_TRACE(c.levelType);
        mm->*c.counter = 5;
        mm->levelType = c.levelType;
        mm->GrapReset();
        EXPECT_EQ(mm->*c.counter, 4);
    }
    // A type without a counter of its own must leave the full number alone.
    mm->levelType = 7;
    const int full = mm->GetFullNumer();
    mm->GrapReset();
    EXPECT_EQ(mm->GetFullNumer(), full);
}

TEST_F(LevelOutcomeTest, LevelReplayedAfterTheGrabIsNoRatingMoment) {
    // Taking level 3's or 28's step back lands on a rating moment, yet no level has ended.
    mm->haveRate = false;
    // Playing level 3 takes the counter from 2 to 3, and the reset brings it back to 2, where the
    // rating panel would normally be asked for. Level 28 returns to 27 in the same way.
    for (int played : {3, 28}) {
        SCOPED_TRACE(played);
        mm->levelNumer = played - 1;
        mm->GetSimpleLevel();
        GameObject* level = mm->curLevelObj;
        mm->GrapReset();
        mm->NextLevelAction();
        EXPECT_FALSE(Shown(mm->ratingPanel));
        EXPECT_EQ(mm->curLevelObj.get(), level);
        // The replay counts the level again, so the number ends where it was before the
        // interruption.
        EXPECT_EQ(mm->GetFullNumer(), played);
    }
    // The second level replayed still asks once it ends.
    mm->levelNumer = 1;
    mm->GetSimpleLevel();
    mm->GrapReset();
    mm->NextLevelAction();
    // The counter is back at 2 after the replay. This call stands for a level that has really
    // ended, so the exception made for the replay must not last into it.
    mm->NextLevelActionPost();
    EXPECT_TRUE(Shown(mm->ratingPanel));
}
