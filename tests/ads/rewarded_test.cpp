// Rewarded videos through the ad front: the placement of each reward kind, the events of
// the mediation SDK, the payment of each kind into the part that asked, and the two
// companions for the publisher's own videos and for the rewarded buttons' look.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ads/ad_controller.h"
#include "ads/ad_ready_checker.h"
#include "content/album_prefab.h"
#include "game_flow/albom_script.h"
#include "game_flow/status_titles.h"
#include "support/ad_front_scene.h"
#include "support/line_level_scene.h"
#include "support/log_capture.h"

using namespace smile;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Every test here begins with the readiness values in and one rewarded video announced as
// available, so a test about a missing video has to fire the unavailable event itself.
class RewardedTest : public AdFrontScene {
protected:
    RewardedTest() {
        Ready();
        Fire(mediation->onRewardedVideoAdAvailableEvent, Info());
    }
    // The player watches the requested video to its end.
    void WatchAndPay(const std::string& placement) {
        Fire(mediation->onRewardedVideoAdOpenedEvent, Info());
        Fire(mediation->onRewardedVideoAdRewardedEvent, Placement(placement), Info());
        Fire(mediation->onRewardedVideoAdClosedEvent, Info());
    }
    // Reads the pay back from the saved preferences; the extra IQ tests count on it being 0 before
    // the pay.
    int Percent() const { return PlayerPrefs::GetInt(kPerCurStatus); }
    // True only while the delayed call is still pending, so ask before enough frames have run to
    // carry it out.
    bool AfterAdIQRan() const { return mm->IsInvoking("nextButtonNoAd"); }
};

TEST_F(RewardedTest, AvailabilityFollowsTheMediationEvents) {
    EXPECT_TRUE(ad->isRevardedAvailable);
    EXPECT_TRUE(ad->RewardedAvailable());
    Fire(mediation->onRewardedVideoAdUnavailableEvent);
    EXPECT_FALSE(ad->RewardedAvailable());
    Fire(mediation->onRewardedVideoAdAvailableEvent, Info());
    EXPECT_TRUE(ad->RewardedAvailable());
}

// Walks the reward kinds and checks the placement each request ends up with. Kind 3 is the only
// one that depends on more than its number: 50% gives Extra_Bonus_IQ, 10% or 0% gives
// RV_INCREASE_IQ, and 50% on meta branch 5 gives RV_MULTIPLIER. A number with no placement of its
// own, such as 99, falls back to RV_HINT.
TEST_F(RewardedTest, EachKindHasItsPlacement) {
    struct Case {
        int kind, cntProcents, metaBranch;
        const char* placement;
    };
    const Case cases[] = {
        {0, 0, 0, "RV_HINT"},          {1, 0, 0, "RV_HINT"},           {2, 0, 0, "RV_SPECIAL_LEVEL"},
        {3, 50, 0, "Extra_Bonus_IQ"},  {3, 10, 0, "RV_INCREASE_IQ"},   {3, 0, 0, "RV_INCREASE_IQ"},
        {3, 50, 5, "RV_MULTIPLIER"},   {4, 0, 0, "RV_SKIP"},           {5, 0, 0, "RV_STARS"},
        {6, 0, 0, "RV_ARROW"},         {7, 0, 0, "Play_minigame"},     {8, 0, 0, "RV_SPIN_WHEEL"},
        {9, 0, 0, "RV_SHOP"},          {10, 0, 0, "RV_BEST_EMOJI"},    {11, 0, 0, "RV_DOUBLE_SPIN"},
        {12, 0, 0, "RV_DOUBLE_CHEST"}, {13, 0, 0, "RV_ADD_EXTRA_EMOJI"}, {14, 0, 0, "RV_HINT"},
        {15, 0, 0, "RV_HINT"},         {99, 0, 0, "RV_HINT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.cntProcents << "% meta " << c.metaBranch);
        ad->revardType = c.kind;
        ad->cntProcents = c.cntProcents;
        // Set for each case, so that the 5 of the multiplier case does not reach the cases after
        // it.
        mm->hasMeta->_setMeta = c.metaBranch;
        // Stands for a pay left over from an earlier video. The request must clear it, or the new
        // reward could be given before its video was watched.
        ad->wasRevarded = true;
        ad->ShowRewarded();
        EXPECT_FALSE(ad->wasRevarded);
        // The list grows from case to case and its last entry is the request just made; back() on
        // an empty list would be undefined, hence the ASSERT.
        ASSERT_FALSE(mediation->rewardedShows.empty());
        EXPECT_EQ(mediation->rewardedShows.back(), c.placement);
    }
}

TEST_F(RewardedTest, RequestWithoutAVideoOnlyLogsAndClearsThePay) {
    Fire(mediation->onRewardedVideoAdUnavailableEvent);
    LogCapture log;
    ad->revardType = 4;
    ad->wasRevarded = true;
    ad->ShowRewarded();
    EXPECT_FALSE(ad->wasRevarded);
    EXPECT_TRUE(mediation->rewardedShows.empty());
    // Comparing the whole list also proves that nothing else was logged.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ShowRewarded", "False"}));
}

// closeRevarded is false from the opened event to the closed one. No pay is fired here, so the two
// clocks are stamped by the close of an unpaid video as well.
TEST_F(RewardedTest, OpenedAndClosedMarkTheVideoOnScreen) {
    LogCapture log;
    Fire(mediation->onRewardedVideoAdOpenedEvent, Info());
    EXPECT_FALSE(ad->closeRevarded);
    Fire(mediation->onRewardedVideoAdClickedEvent, Placement("RV_HINT"), Info());
    // Moves the time on, so that the stamps can equal Now() only if the close wrote them.
    clock->AdvanceSeconds(30);
    Fire(mediation->onRewardedVideoAdClosedEvent, Info());
    EXPECT_TRUE(ad->closeRevarded);
    EXPECT_EQ(ad->lastInterstitial, Now());
    EXPECT_EQ(ad->lastInterstitialTouch, Now());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"RewardedVideoAdOpenedEvent", "RewardedVideoAdClickedEvent RV_HINT",
                                                     "RewardedVideoAdClosedEvent"}));
}

// The extra IQ is paid in the first frame that has both the pay and the close, once.
struct IQCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores, as gtest requires.
    const char* name;
    // True fires the pay and then the close; false fires them the other way round.
    bool paidFirst;
    int metaBranch;
    // What the saved percent must be once both events are in; 0 means that this path pays nothing.
    int percentAfter;
};

// Lets gtest print the case by name in its messages. It has to stay in the namespace of IQCase to
// be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const IQCase& c) { return os << c.name; }

class ExtraIQTest : public RewardedTest, public testing::WithParamInterface<IQCase> {};

// Sends the two events in either order. For PaidBeforeClosed the percent is 0 after the pay and 50
// after the close; for ClosedBeforePaid it is 0 after the close and 50 after the pay. On meta
// branch 5 it stays 0 throughout, and the next step is not scheduled from here either.
TEST_P(ExtraIQTest, IsPaidOnceBothThePayAndTheCloseHaveCome) {
    const IQCase& c = GetParam();
    mm->hasMeta->_setMeta = c.metaBranch;
    mm->GetIQ50();
    Fire(mediation->onRewardedVideoAdOpenedEvent, Info());
    if (c.paidFirst)
        Fire(mediation->onRewardedVideoAdRewardedEvent, Placement("Extra_Bonus_IQ"), Info());
    else
        Fire(mediation->onRewardedVideoAdClosedEvent, Info());
    // One half alone must neither pay nor move the flow on, whichever half it is.
    EXPECT_EQ(Percent(), 0);
    EXPECT_FALSE(AfterAdIQRan());

    if (c.paidFirst)
        Fire(mediation->onRewardedVideoAdClosedEvent, Info());
    else
        Fire(mediation->onRewardedVideoAdRewardedEvent, Placement("Extra_Bonus_IQ"), Info());
    EXPECT_EQ(Percent(), c.percentAfter);
    EXPECT_EQ(AfterAdIQRan(), c.percentAfter > 0);
    // The mark is used up even where nothing was paid, so no later frame can find it and pay.
    EXPECT_FALSE(ad->wasRevarded);
    // More frames would show a repeated pay: the percent must still be 50, not 100.
    Run(0.5f);
    EXPECT_EQ(Percent(), c.percentAfter);
}

INSTANTIATE_TEST_SUITE_P(Orders, ExtraIQTest,
                         testing::Values(IQCase{"PaidBeforeClosed", true, 0, 50}, IQCase{"ClosedBeforePaid", false, 0, 50},
                                         IQCase{"MetaWinScreenPaysItself", true, 5, 0}),
                         [](const testing::TestParamInfo<IQCase>& info) { return std::string(info.param.name); });

// Only the pay is fired, with no opened or closed event, so these effects do not wait for the
// close. Of the four kinds, 4 alone reports a skipped level to the publisher.
TEST_F(RewardedTest, PaidVideoStampsTheClocksShowsTheBannerAndLogs) {
    struct Case {
        int kind;
        const char* placement;
        int skippedCalls;
    };
    for (Case c : {Case{4, "RV_SKIP", 1}, Case{14, "RV_HINT", 0}, Case{15, "RV_HINT", 0}, Case{0, "RV_HINT", 0}}) {
        SCOPED_TRACE(c.kind);
        LogCapture log;
        // The calls add up over the loop; without this the skip of kind 4 would be counted again
        // for kinds 14, 15 and 0.
        publisher->levelCalls.clear();
        // Hidden first, so that a banner on screen afterwards can only come from this round.
        publisher->bannerDisplayed = false;
        clock->AdvanceSeconds(7);
        ad->revardType = c.kind;
        ad->ShowRewarded();
        Fire(mediation->onRewardedVideoAdRewardedEvent, Placement(c.placement), Info());
        EXPECT_EQ(LevelCalls("skipped"), c.skippedCalls);
        EXPECT_EQ(ad->lastInterstitial, Now());
        EXPECT_EQ(ad->lastInterstitialTouch, Now());
        EXPECT_TRUE(publisher->bannerDisplayed);
        EXPECT_TRUE(log.Has(std::string("RewardedVideoAdRewardedEvent ") + c.placement));
    }
}

TEST_F(RewardedTest, SpecialLevelVideoClosesTheOfferOnScreenAndPlaysTheLevel) {
    struct Case {
        int previousBonus;
        bool oldOffer;
    };
    // Branch 3 (the default): the new offer, or the old one right after a new-style level,
    // whose first plays are the family levels.
    for (Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.oldOffer ? "old offer" : "new offer");
        // This saved value picks the offer: 0 leads to the new panel and the new bonus levels, 1
        // to the old panel and the family levels.
        PlayerPrefs::SetInt(kIsPreviousBonus, c.previousBonus);
        SpecialLevel* offer = c.oldOffer ? mm->specialLevelPanelOld.get() : mm->specialLevelPanel.get();
        offer->gameObject()->SetActive(true);
        mm->TakeBonusLevel();
        Fire(mediation->onRewardedVideoAdRewardedEvent, Placement("RV_SPECIAL_LEVEL"), Info());
        EXPECT_TRUE(mm->isBonusNow);
        // The parent object tells which set the level was taken from.
        EXPECT_EQ(mm->curLevelObj->parent(), c.oldOffer ? mm->familyLevels.get() : mm->bonusLevelsNew.get());
        // The offer need not vanish in the same frame as the pay; it has 0.6 s of game time to go.
        Run(0.6f);
        EXPECT_FALSE(offer->gameObject()->activeSelf());
        // Puts the played level away before the second case starts its own.
        mm->curLevelObj->SetActive(false);
    }
}

// The special level is the exception among the kinds: a failed show starts it just as a pay would,
// and also closes the offer. The second half shows that a skip gets nothing from the same event.
TEST_F(RewardedTest, SpecialLevelIsPlayedEvenWhenItsVideoFailsToShow) {
    LogCapture log;
    PlayerPrefs::SetInt(kIsPreviousBonus, 1);  // the old offer is the one on screen
    mm->specialLevelPanelOld->gameObject()->SetActive(true);
    mm->TakeBonusLevel();
    clock->AdvanceSeconds(5);
    Fire(mediation->onRewardedVideoAdShowFailedEvent, Error(engine::AdError::AlreadyShowing), Info());
    EXPECT_TRUE(mm->isBonusNow);
    EXPECT_EQ(mm->curLevelObj->parent(), mm->familyLevels.get());
    EXPECT_EQ(ad->lastInterstitialTouch, Now());
    EXPECT_TRUE(log.Has("RewardedVideoAdShowFailedEvent 521"));
    Run(0.6f);
    EXPECT_FALSE(mm->specialLevelPanelOld->gameObject()->activeSelf());

    // Any other kind gets nothing for a video that never showed.
    mm->TakeSkip();  // the free one
    // This one asks for a video, and it is that video which fails below.
    mm->TakeSkip();
    // Drops anything reported by the free skip, so that a count of 0 speaks for the failed video
    // alone.
    publisher->levelCalls.clear();
    Fire(mediation->onRewardedVideoAdShowFailedEvent, Error(engine::AdError::NotLoaded), Info());
    Run(0.1f);
    EXPECT_EQ(LevelCalls("skipped"), 0);
}

// Checks both halves of the trade: the album asks with kind 5 and placement RV_STARS, and the pay
// alone, with no close, brings the stars from 0 to 100.
TEST_F(RewardedTest, AlbumVideoPaysAHundredStars) {
    AlbomScript* albom = BuildAlbum(engine::GameObject::Create("Canvas"), *mm);
    albom->gameObject()->SetActive(true);
    albom->GetStars();
    EXPECT_EQ(ad->revardType, 5);
    EXPECT_EQ(mediation->rewardedShows.back(), "RV_STARS");
    Fire(mediation->onRewardedVideoAdRewardedEvent, Placement("RV_STARS"), Info());
    EXPECT_EQ(Stars(), 100);
}

// A video asked for through ADController carries a callback and sets the kind to -1. Two SDKs then
// report the same video, and only the publisher's report may run the callback, or the player would
// be paid twice.
TEST_F(RewardedTest, PublisherVideoPaysTheCallersActionOnce) {
    LogCapture log;
    int paid = 0;
    clock->AdvanceSeconds(12);
    ADController::Instance().ShowRewardAD("TryAgainForRV", [&paid] { ++paid; });
    EXPECT_EQ(publisher->interstitialLoads, 1);  // made on first use
    EXPECT_EQ(publisher->rewardedShows, std::vector<std::string>{"TryAgainForRV"});
    EXPECT_EQ(ad->revardType, -1);
    // The clocks are stamped by the request itself, before any video event has come.
    EXPECT_EQ(ad->lastInterstitial, Now());
    EXPECT_EQ(ad->lastInterstitialTouch, Now());

    // The mediation SDK's pay only marks it; the publisher's notification pays.
    clock->AdvanceSeconds(5);
    publisher->bannerDisplayed = false;
    Fire(mediation->onRewardedVideoAdOpenedEvent, Info());
    Fire(mediation->onRewardedVideoAdRewardedEvent, Placement("TryAgainForRV"), Info());
    EXPECT_TRUE(ad->wasRevarded);
    EXPECT_FALSE(publisher->bannerDisplayed);
    // Still the stamp of the request, 5 s or 5000 ms ago: for kind -1 the mediation pay does not
    // touch the clocks, nor the banner.
    EXPECT_EQ(ad->lastInterstitial, Now() - 5000);
    EXPECT_EQ(paid, 0);
    publisher->Fire(publisher->onRewardedVideoRewardedEvent, std::string("TryAgainForRV"));
    Frame();
    EXPECT_EQ(paid, 1);
    // The same notification again finds no action left to run.
    publisher->Fire(publisher->onRewardedVideoRewardedEvent, std::string("TryAgainForRV"));
    Frame();
    EXPECT_EQ(paid, 1);
    // Each publisher notification logs "reward", even the second, which pays nothing, while the
    // mediation pay leaves no line for kind -1.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"sub", "RewardedVideoAdOpenedEvent", "reward", "reward"}));
    // Asking for the instance again must not build another one, which would load a second
    // interstitial.
    ADController::Instance();
    EXPECT_EQ(publisher->interstitialLoads, 1);
}

// A lives video that never paid must not restart the level when a hint video pays later.
TEST_F(RewardedTest, ActionOfAnUnpaidVideoWaitsForItsOwnPlacement) {
    int restarts = 0, hearts = 0;
    ADController::Instance().ShowRewardAD("TryAgainForRV", [&restarts] { ++restarts; });
    // The placement differs from the one the waiting action was given for, so the action is not
    // run.
    publisher->Fire(publisher->onRewardedVideoRewardedEvent, std::string("RV_HINT"));
    Frame();
    EXPECT_EQ(restarts, 0);
    ADController::Instance().ShowRewardAD("RefillHearts", [&hearts] { ++hearts; });
    // Matches the newer request only: the hearts are paid, and the older action stays unrun.
    publisher->Fire(publisher->onRewardedVideoRewardedEvent, std::string("RefillHearts"));
    Frame();
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(hearts, 1);
}

// The ready state is a static shared by all checkers, so these tests need it to be false when they
// begin.
class ReadyCheckerTest : public RewardedTest {
protected:
    ADReadyChecker* Checker() {
        GameObject* button = GameObject::Create("rewardedButton");
        // Kept inactive while the parts are wired up, so that the checker does not start with its
        // fields unset; the test activates it when ready.
        button->SetActive(false);
        auto* checker = button->AddComponent<ADReadyChecker>();
        checker->adNotReadyObject = GameObject::Create("notReady", button);
        checker->adReadyObject = GameObject::Create("ready", button);
        checker->adReadyObject->SetActive(false);
        checker->adButton = button->AddComponent<engine::Button>();
        return checker;
    }
    // All three signs have to agree; a button that can be pressed under the "not ready" picture
    // does not count.
    static bool ReadyLook(const ADReadyChecker* c) {
        return c->adReadyObject->activeSelf() && !c->adNotReadyObject->activeSelf() && c->adButton->interactable;
    }
};

TEST_F(ReadyCheckerTest, OnceAVideoWasAvailableTheButtonStaysReady) {
    Fire(mediation->onRewardedVideoAdUnavailableEvent);
    ADReadyChecker* first = Checker();
    first->gameObject()->SetActive(true);
    // The fixture's available event came before this checker existed and has not made it ready.
    EXPECT_FALSE(first->adButton->interactable);
    EXPECT_TRUE(first->adNotReadyObject->activeSelf());
    EXPECT_FALSE(first->adReadyObject->activeSelf());

    Fire(mediation->onRewardedVideoAdAvailableEvent, Info());
    EXPECT_TRUE(ReadyLook(first));

    // No video now, yet a button shown later looks ready at once.
    Fire(mediation->onRewardedVideoAdUnavailableEvent);
    ADReadyChecker* later = Checker();
    later->gameObject()->SetActive(true);
    EXPECT_TRUE(ReadyLook(later));
    EXPECT_TRUE(ADReadyChecker::adReady);
}

// Here the publisher's flag is enough: it is seen when the button is shown, with no mediation
// event after that.
TEST_F(ReadyCheckerTest, PublisherAvailabilityIsReadyAtOnce) {
    publisher->rewardedVideoAvailable = true;
    ADReadyChecker* checker = Checker();
    checker->gameObject()->SetActive(true);
    EXPECT_TRUE(ReadyLook(checker));
}

TEST_F(ReadyCheckerTest, ACheckerThatIsGoneIgnoresTheEvent) {
    ADReadyChecker* checker = Checker();
    checker->gameObject()->SetActive(true);
    GameObject::Destroy(checker->gameObject());
    // Destroy takes effect with the frame, so the checker is gone only after this.
    Frame();
    Fire(mediation->onRewardedVideoAdAvailableEvent, Info());
    // Still false, so the handler of the destroyed checker did not run.
    EXPECT_FALSE(ADReadyChecker::adReady);
}

}  // namespace

// The hint is paid on the level object the request named, when a line level plays there.
class HintRewardTest : public LineLevelScene {};

// Pays the same hint twice, first with the flow as the requested object and then with the level.
// The order matters: a hint given in the second round would hide a wrong one in the first.
TEST_F(HintRewardTest, HintVideoShowsAHintOnTheRequestedLineLevel) {
    Experienced();
    LevelManager* lm = StartPairs(3);
    VideoScript* ad = VideoScript::_instance;
    // The cast gives both entries one type, which the braced list needs for its element type to be
    // deduced.
    for (GameObject* target : {static_cast<GameObject*>(flow), lm->gameObject()}) {
        ad->revardType = 1;
        ad->currentLevelObj = target;
        mediation->Fire(mediation->onRewardedVideoAdRewardedEvent, engine::AdPlacement{"RV_HINT", "reward", 1},
                        engine::AdInfo{"", ""});
        // The pay is looked for after a frame has run, not straight after the event.
        Frame();
        EXPECT_EQ(lm->hintIn, target == lm->gameObject());
        EXPECT_EQ(ad->lastInterstitial, clock->UtcMillis());
    }
    EXPECT_TRUE(lm->hintLine);
}
