/*
 * Joins the ad SDKs to the game flow: Awake subscribes the handlers, OnServicesReady reads the
 * branch values and starts the game, and the event handlers pay rewards or resume the step an ad
 * interrupted. A rewarded video's meaning is held in revardType, an interstitial's follow-up in
 * interType, and both must stay unchanged from the request until the ad's events arrive.
 * closeRevarded is false while a rewarded video is open, which holds back interstitials and the
 * extra IQ. The two timestamps restart as ads end, so the waits for the next one begin afresh.
 */
#include "ads/video_script.h"

#include "ads/bonus_ab_test.h"
#include "ads/revive_panel.h"
#include "game_flow/albom_script.h"
#include "game_flow/arrow_script.h"
#include "game_flow/main_manager.h"
#include "game_flow/status_old.h"
#include "levels_line/line_level.h"
#include "levels_other/bonus_level_time.h"
#include "levels_other/sl_timer.h"
#include "levels_other/special_level.h"
#include "meta_game/best_emoji_rewarded_button.h"
#include "meta_game/has_meta.h"
#include "meta_game/level_up_controller.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/spin_wheel.h"
#include "platform/core/branches.h"
#include "platform/core/log.h"
#include "platform/sdk/sdks.h"
#include "platform/time/wall_clock.h"
#include "shop/shop.h"

namespace smile {
namespace {

// Placement names of the rewarded videos by reward kind; unknown kinds go under the hint's.
std::string PlacementFor(int revardType, int cntProcents, int metaBranch) {
    switch (revardType) {
        case 2: return "RV_SPECIAL_LEVEL";
        case 3:
            // Tested before the percentage, so in meta branch 5 even 50 percent goes out as
            // RV_MULTIPLIER.
            if (metaBranch == 5) return "RV_MULTIPLIER";
            return cntProcents == 50 ? "Extra_Bonus_IQ" : "RV_INCREASE_IQ";
        case 4: return "RV_SKIP";
        case 5: return "RV_STARS";
        case 6: return "RV_ARROW";
        case 7: return "Play_minigame";
        case 8: return "RV_SPIN_WHEEL";
        case 9: return "RV_SHOP";
        case 10: return "RV_BEST_EMOJI";
        case 11: return "RV_DOUBLE_SPIN";
        case 12: return "RV_DOUBLE_CHEST";
        case 13: return "RV_ADD_EXTRA_EMOJI";
        default: return "RV_HINT";
    }
}

// A restart may bring an interstitial from this full level number on.
int StartInterLevelFor(int remoteValue) {
    // Remote 0 gives level 1 and remote 1 gives level 4; any other number, negative ones included,
    // gives 5.
    switch (remoteValue) {
        case 0: return 1;
        case 1: return 4;
        default: return 5;
    }
}

int Remote(const char* key, int defaultValue) { return Sdks::Publisher().GetRemoteInt(key, defaultValue); }

// There is no null check here, so MainManager must exist before readiness and before any reward or
// follow-up step is handled.
MainManager& Flow() { return *MainManager::_instance; }

// A hard level's countdown waits while an ad covers the game.
void HoldCountdown(bool held) {
    // Most levels need no hold: without a flow or a timer the call does nothing, so the ad
    // handlers can call it for any ad.
    if (!MainManager::_instance || !MainManager::_instance->SlTimer) return;
    SLTimer& timer = *MainManager::_instance->SlTimer;
    if (held)
        timer.AdOpened();
    else
        timer.AdClosed();
}

}  // namespace

ObjectRef<VideoScript> VideoScript::_instance;

void VideoScript::Awake() {
    // The first instance stays the shared one; a later one does not replace it.
    if (!_instance) _instance = this;
    initNoTouch = false;
    // All handlers are in place before Initialize, so an event raised during start-up still finds
    // its listener.
    SubscribeToPublisher();
    SubscribeToRewarded();
    SubscribeToInterstitials();
    SubscribeToBanners();
    Sdks::Publisher().Initialize();
    // There is one scene for the whole run, so the ad front lives as long as the game.
}

void VideoScript::SubscribeToPublisher() {
    PublisherSdk& p = Sdks::Publisher();
    // This event needs no reaction. The owner and name together identify the subscription, the
    // same pair ADController hands to Remove.
    p.onLoadedEvent.Add({this, "OnLoaded"}, [](bool, const std::string&) {});
    Listen(p.onReadyEvent, "OnServicesReady", &VideoScript::OnServicesReady);
}

void VideoScript::SubscribeToRewarded() {
    MediationSdk& m = Sdks::Mediation();
    Listen(m.onRewardedVideoAdOpenedEvent, "RewardedVideoAdOpenedEvent", &VideoScript::RewardedVideoAdOpenedEvent);
    Listen(m.onRewardedVideoAdClosedEvent, "RewardedVideoAdClosedEvent", &VideoScript::RewardedVideoAdClosedEvent);
    Listen(m.onRewardedVideoAdAvailableEvent, "RewardedVideoAdAvailable", &VideoScript::RewardedVideoAdAvailable);
    Listen(m.onRewardedVideoAdUnavailableEvent, "RewardedVideoAdUnavailable", &VideoScript::RewardedVideoAdUnavailable);
    Listen(m.onRewardedVideoAdShowFailedEvent, "RewardedVideoAdShowFailedEvent",
           &VideoScript::RewardedVideoAdShowFailedEvent);
    Listen(m.onRewardedVideoAdRewardedEvent, "RewardedVideoAdRewardedEvent", &VideoScript::RewardedVideoAdRewardedEvent);
    Listen(m.onRewardedVideoAdClickedEvent, "RewardedVideoAdClickedEvent", &VideoScript::RewardedVideoAdClickedEvent);
}

void VideoScript::SubscribeToInterstitials() {
    MediationSdk& m = Sdks::Mediation();
    Listen(m.onInterstitialAdReadyEvent, "InterstitialAdReadyEvent", &VideoScript::InterstitialAdReadyEvent);
    Listen(m.onInterstitialAdLoadFailedEvent, "InterstitialAdLoadFailedEvent", &VideoScript::InterstitialAdLoadFailedEvent);
    Listen(m.onInterstitialAdOpenedEvent, "InterstitialAdOpenedEvent", &VideoScript::InterstitialAdOpenedEvent);
    Listen(m.onInterstitialAdClickedEvent, "InterstitialAdClickedEvent", &VideoScript::InterstitialAdClickedEvent);
    Listen(m.onInterstitialAdShowSucceededEvent, "InterstitialAdShowSucceededEvent",
           &VideoScript::InterstitialAdShowSucceededEvent);
    Listen(m.onInterstitialAdShowFailedEvent, "InterstitialAdShowFailedEvent", &VideoScript::InterstitialAdShowFailedEvent);
    Listen(m.onInterstitialAdClosedEvent, "InterstitialAdClosedEvent", &VideoScript::InterstitialAdClosedEvent);
}

void VideoScript::SubscribeToBanners() {
    MediationSdk& m = Sdks::Mediation();
    Listen(m.onBannerAdLoadedEvent, "BannerAdLoadedEvent", &VideoScript::BannerAdLoadedEvent);
    Listen(m.onBannerAdLoadFailedEvent, "BannerAdLoadFailedEvent", &VideoScript::BannerAdLoadFailedEvent);
    Listen(m.onBannerAdClickedEvent, "BannerAdClickedEvent", &VideoScript::BannerAdClickedEvent);
    Listen(m.onBannerAdScreenPresentedEvent, "BannerAdScreenPresentedEvent", &VideoScript::BannerAdScreenPresentedEvent);
    Listen(m.onBannerAdScreenDismissedEvent, "BannerAdScreenDismissedEvent", &VideoScript::BannerAdScreenDismissedEvent);
    Listen(m.onBannerAdLeftApplicationEvent, "BannerAdLeftApplicationEvent", &VideoScript::BannerAdLeftApplicationEvent);
}

// Milliseconds of the wall clock, so intervals kept in seconds have to be multiplied by 1000
// before they are compared with a difference of two stamps.
std::int64_t VideoScript::GetTimestamp() { return WallClock::Get().UtcMillis(); }

bool VideoScript::InterstitialReady() const { return Sdks::Mediation().IsInterstitialReady(); }

void VideoScript::ShowBanner() { Sdks::Publisher().LoadBanner(BannerSize::Smart, BannerPosition::Bottom); }

// Without a HasMeta object the branch is 0, which takes the ordinary paths wherever 5 is tested.
int VideoScript::MetaBranch() const { return HasMeta ? HasMeta->SetMeta() : 0; }

// ---------------------------------------------------------------- readiness

// The game starts in the middle: the first level is dealt before the later values are read,
// so it still sees their values from before readiness.
void VideoScript::OnServicesReady() {
    // Control is set and saved first, then a lives value from the branches may replace it. Both
    // happen in one call, before RevivePanel's frame count runs out, so the panel applies just the
    // final branch.
    RevivePanel::SetBranch(ABReviveTest::Control);
    // The debug switch of the lives branch, from the command line.
    if (const int lives = Branches::Get("lives", 0); lives != 0 && RevivePanel::Instance())
        RevivePanel::Instance()->SetTestBranch(lives);
    // From here to StartGame come the values the first level may already depend on. Moving one
    // below that call would change what the first level sees.
    fonColorsTest = Branches::Get("fonColorsTest", 1);
    mapTest = Branches::Get("mapTest", 2);
    startInterTest = Remote(kLevelStartInterstitials, 0);
    startInterLevel = StartInterLevelFor(startInterTest);
    grabTest = Remote(kGrabEmojiMinigame, 0);
    // Loaded ahead of need, since ShowInterstitial can show one at once only if it is ready.
    Sdks::Mediation().LoadInterstitial();
    // The wait for the first interstitial counts from readiness, not from zero, which would look
    // like a very old ad.
    lastInterstitial = GetTimestamp();
    // No video is open yet; left false, this would make ShowInterstitial turn down every request
    // until a rewarded video had closed.
    closeRevarded = true;
    ShowBanner();
    // Both tests read their branch before the game starts, because BonusABTest::SetMeta answers 0
    // until ABStart has run and the first level would follow the wrong branch.
    if (HasMeta) HasMeta->ABStart();
    if (BonusAbTest) BonusAbTest->ABStart();
    Flow().StartGame();
    if (BonusLevelTime::_instance) BonusLevelTime::_instance->StartGame();
    Log::Info("OnReadyEvent");
    ReadRemoteValuesAfterStart();
}

void VideoScript::ReadRemoteValuesAfterStart() {
    timerLong = Branches::Get("timerLong", 20);
    interstitialsWay = Branches::Get("interstitialsWay", 0);
    interstitialsWayNoTouch = 1;
    NoWifiTest = 1;
    progressBarTest = Remote(kLevelBar, 1);
    GameObject* bar = Flow().progressBar;
    // Can only switch the bar on. Other remote values leave it as the scene has it, and meta
    // branch 5 keeps it hidden.
    if (progressBarTest == 1 && bar && !bar->activeSelf() && MetaBranch() != 5) bar->SetActive(true);
    revardTest = Remote(kBonusLevel, 0);
    skipTest = Remote(kSkipRV, 2);
    soundTest = Remote(kSFX, 0);
    Flow().SoundOnn();
    googleTest = Branches::Get("googleTest", 1);
    initNoTouch = true;
    // Both are seconds. The plate accepts a quiet spell from 9 - 5 = 4 seconds on and then counts
    // 5 more, so the interstitial comes after about 9 seconds without a touch.
    noTouchInterval = 9;
    noTouchIndicator = 5;
    shopTest = Branches::Get("shopTest", 0);
    // Branch 2 gets the cheaper album on top of the shop, since the next line also covers it;
    // branch 1 gets the shop alone.
    if (shopTest == 2) AlbomScript::SetCheapStartCosts();
    if (shopTest > 0 && Flow().shop) Flow().shop->SetActive(true);
    Remote(kStickerCollectionRetest, 0);  // asked for; nothing uses it
}

// ---------------------------------------------------------------- rewarded videos

void VideoScript::ShowRewarded() {
    Log::Info("ShowRewarded");
    Log::Info(isRevardedAvailable ? "True" : "False");
    // Cleared before the availability check, so a reward left over from an earlier video cannot be
    // paid under the new revardType.
    wasRevarded = false;
    if (!isRevardedAvailable) return;
    Sdks::Mediation().ShowRewardedVideo(PlacementFor(revardType, cntProcents, MetaBranch()));
}

// The extra IQ waits until the video has also closed, so the bar fills where it is seen.
void VideoScript::Update() {
    // The reward and the close may arrive in either order; the frame that finds both flags set
    // handles the reward once and clears it. For a kind other than 3 there is nothing to pay here
    // and the flag is simply dropped.
    if (!wasRevarded || !closeRevarded) return;
    if (revardType == 3 && MetaBranch() != 5) PayIQ();
    wasRevarded = false;
}

// AddStatus raises the bar by cntProcents, then the flow goes on through AfterAdIQ, the same step
// that follows an interstitial of type 3.
void VideoScript::PayIQ() {
    Flow().status->GetComponent<StatusOld>()->AddStatus(cntProcents, true);
    Flow().AfterAdIQ();
}

void VideoScript::HideSpecialLevelOffer() {
    MainManager& mm = Flow();
    // The new panel is the one on screen when the bonus branch is not 0 and the flow does not say
    // it is the old level's turn. Otherwise, and without a BonusAbTest object, the old panel is
    // hidden.
    const bool newOffer = BonusAbTest && BonusAbTest->SetMeta() != 0 && !mm.CanStartThreeABBonusOldLevel();
    (newOffer ? mm.specialLevelPanel : mm.specialLevelPanelOld)->Hide();
}

// Kinds without a built target, or with nothing to pay in the ad front, pay nothing.
void VideoScript::PayReward() {
    // Runs inside the reward event, possibly with the video still open. The objects paid through a
    // shared instance are checked for null first, so a reward whose target is absent is passed
    // over quietly.
    switch (revardType) {
        case 1:
            if (currentLevelObj)
                if (auto* lines = currentLevelObj->GetComponent<LineLevel>()) lines->TakeHint();
            break;
        case 2:
            // The offer goes away before the bonus level begins. RewardedVideoAdShowFailedEvent
            // takes the same two steps, so a change here belongs there too.
            HideSpecialLevelOffer();
            Flow().GetBonusLevel(true, false);
            break;
        case 4: Flow().SkipLevel(); break;
        case 5:
            if (AlbomScript::_instance) AlbomScript::_instance->GetStarsRevarded();
            break;
        case 6:
            if (ArrowScript::_instance) ArrowScript::_instance->GetStarsRevarded();
            break;
        case 7:
            if (BonusLevelTime::_instance) BonusLevelTime::_instance->GrubMiniGameActive();
            break;
        case 8:
            if (SpinWheel) SpinWheel->Spin();
            break;
        case 9:
            if (Shop) Shop->AddCurrentAdAmount();
            break;
        case 10:
            if (BestEmojiRewardedButton) BestEmojiRewardedButton->Spawn();
            break;
        case 11:
            if (LevelUpController) LevelUpController->GetDoubleUpgrade();
            break;
        case 12:
            if (LevelUpController) LevelUpController->GetDoubleChestUpgrade();
            break;
        case 13:
            if (MetaGameManager) MetaGameManager->AddExtraEmoji();
            break;
        default: break;  // 3 pays in Update; 14, 15 and the rest pay nothing here
    }
}

void VideoScript::RewardedVideoAdRewardedEvent(const AdPlacement& placement, const AdInfo&) {
    // Set for the ADController's videos too; Update clears it again once the video has closed.
    wasRevarded = true;
    // ShowRewardAD has already restarted both clocks for this kind, and the close event restarts
    // them again, so leaving early loses nothing there.
    if (revardType == -1) return;  // ADController pays through the publisher's notification
    PayReward();
    const std::int64_t now = GetTimestamp();
    // Restarted now and again at the close, so neither an idle countdown nor the next interstitial
    // follows straight after a video.
    lastInterstitialTouch = now;
    lastInterstitial = now;
    Sdks::Publisher().DisplayBanner();
    Log::Info("RewardedVideoAdRewardedEvent " + placement.placementName);
}

void VideoScript::RewardedVideoAdOpenedEvent(const AdInfo&) {
    // From now until the close event ShowInterstitial shows nothing and Update keeps the extra IQ
    // back.
    closeRevarded = false;
    HoldCountdown(true);
    Log::Info("RewardedVideoAdOpenedEvent");
}

void VideoScript::RewardedVideoAdClosedEvent(const AdInfo&) {
    closeRevarded = true;
    HoldCountdown(false);
    const std::int64_t now = GetTimestamp();
    lastInterstitial = now;
    lastInterstitialTouch = now;
    Log::Info("RewardedVideoAdClosedEvent");
}

// The flag follows the SDK's events and is not asked for afresh; ShowRewarded refuses while it is
// false.
void VideoScript::RewardedVideoAdAvailable(const AdInfo&) { isRevardedAvailable = true; }

void VideoScript::RewardedVideoAdUnavailable() { isRevardedAvailable = false; }

// The special level was promised: it is played even without its video.
void VideoScript::RewardedVideoAdShowFailedEvent(const AdError& error, const AdInfo&) {
    if (revardType == 2) {
        HideSpecialLevelOffer();
        Flow().GetBonusLevel(true, false);
    }
    Log::Info("RewardedVideoAdShowFailedEvent " + std::to_string(error.code));
    // A countdown held for this video must run on, as no close event can be counted on after a
    // failed show. Just the idle clock restarts; lastInterstitial keeps its time.
    HoldCountdown(false);
    lastInterstitialTouch = GetTimestamp();
}

void VideoScript::RewardedVideoAdClickedEvent(const AdPlacement& placement, const AdInfo&) {
    Log::Info("RewardedVideoAdClickedEvent " + placement.placementName);
}

// ---------------------------------------------------------------- interstitials

void VideoScript::ShowInterstitial() {
    // A rewarded video is on screen: no interstitial over it, but the next level must not
    // wait for one that is never shown.
    if (!closeRevarded) {
        // Called directly because interstitialWaiting_ has not been set for this request, so
        // ContinueInterstitialStep would do nothing.
        if (interType == 6) Flow().NextLevelActionPost();
        return;
    }
    // Set before the SDK is called, so an event raised within that call already finds the step
    // waiting.
    interstitialWaiting_ = true;
    // With an ad ready the step is left to the closed or show-failed event, which ends the wait.
    if (InterstitialReady()) {
        Sdks::Mediation().ShowInterstitial();
        return;
    }
    // If this load fails within the call, the failure handler has already taken the step and the
    // line below finds nothing waiting. Types other than 6 keep their wait, and a later load
    // failure can still resume them.
    Sdks::Mediation().LoadInterstitial();
    // Only the step between levels goes on without its interstitial.
    if (interType == 6) ContinueInterstitialStep();
}

void VideoScript::ContinueInterstitialStep() {
    // Several events can end one wait, and this check lets just the first of them through. Without
    // it a failed preload could repeat WinPost or FailPost for a step already taken.
    if (!interstitialWaiting_) return;
    // Cleared before the step runs, so a step that asks for another interstitial sets a new wait
    // that is not wiped on return.
    interstitialWaiting_ = false;
    switch (interType) {
        case 1: Flow().FailPost(); break;
        case 2: Flow().WinPost(); break;
        case 3: Flow().AfterAdIQ(); break;
        case 6: Flow().NextLevelActionPost(); break;
        default: break;  // 0: nothing waits
    }
}

void VideoScript::InterstitialAdReadyEvent(const AdInfo&) { Log::Info("InterstitialAdReadyEvent"); }

void VideoScript::InterstitialAdLoadFailedEvent(const AdError& error) {
    // Preloads fail through here as well; with no step waiting the call does nothing.
    ContinueInterstitialStep();
    // Failures under the fail and win types, 1 and 2, go unlogged.
    if (interType != 1 && interType != 2) Log::Info("InterstitialAdLoadFailedEvent " + std::to_string(error.code));
}

void VideoScript::InterstitialAdOpenedEvent(const AdInfo&) {
    HoldCountdown(true);
    Log::Info("InterstitialAdOpenedEvent");
}

void VideoScript::InterstitialAdClickedEvent(const AdInfo&) { Log::Info("InterstitialAdClickedEvent"); }

void VideoScript::InterstitialAdShowSucceededEvent(const AdInfo&) { Log::Info("InterstitialAdShowSucceededEvent"); }

void VideoScript::InterstitialAdShowFailedEvent(const AdError& error, const AdInfo&) {
    // Lets the level's timer run on before the step, which may itself deal with the level.
    HoldCountdown(false);
    ContinueInterstitialStep();
    Sdks::Mediation().LoadInterstitial();
    if (interType == 1 || interType == 2) return;
    Log::Info("InterstitialAdShowFailedEvent " + std::to_string(error.code));
}

void VideoScript::InterstitialAdClosedEvent(const AdInfo&) {
    HoldCountdown(false);
    Sdks::Publisher().DisplayBanner();
    Log::Info("InterstitialAdClosedEvent");
    // Fetches the next interstitial as soon as this one is used up.
    Sdks::Mediation().LoadInterstitial();
    const std::int64_t now = GetTimestamp();
    // The clocks restart before the waiting step runs, so whatever the step starts already
    // measures from this ad's end.
    lastInterstitial = now;
    lastInterstitialTouch = now;
    ContinueInterstitialStep();
}

// ---------------------------------------------------------------- banners

void VideoScript::BannerAdLoadedEvent(const AdInfo&) {
    // ShowBanner merely asks for a load; the banner is put on screen here, once it has arrived.
    Sdks::Publisher().DisplayBanner();
    Log::Info("BannerAdLoadedEvent");
}

// Nothing is asked for again here: the failure is logged and the game goes on without a banner.
void VideoScript::BannerAdLoadFailedEvent(const AdError& error) {
    Log::Info("BannerAdLoadFailedEvent " + std::to_string(error.code));
}

void VideoScript::BannerAdClickedEvent(const AdInfo&) { Log::Info("BannerAdClickedEvent"); }

void VideoScript::BannerAdScreenPresentedEvent(const AdInfo&) { Log::Info("BannerAdScreenPresentedEvent"); }

void VideoScript::BannerAdScreenDismissedEvent(const AdInfo&) { Log::Info("BannerAdScreenDismissedEvent"); }

void VideoScript::BannerAdLeftApplicationEvent(const AdInfo&) { Log::Info("BannerAdLeftApplicationEvent"); }

}  // namespace smile
