#pragma once
// The ad front: the game's door to the publisher and mediation SDKs. It starts the game once
// the publisher SDK is ready, reads the remote values of this run, keeps the ad clocks and
// kinds, pays rewarded videos into the part of the game that asked for them, continues the
// step that waited for an interstitial, and owns the clock every time stamp comes from.
#include <cstdint>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/sdk/ad_error.h"
#include "platform/sdk/ad_info.h"
#include "platform/sdk/ad_placement.h"

namespace smile {
using namespace engine;

class HasMeta;
class BonusABTest;
class Shop;
namespace ZindleMetaGame {
class SpinWheel;
class BestEmojiRewardedButton;
class LevelUpController;
class MetaGameManager;
}  // namespace ZindleMetaGame

// Remote configuration keys read at readiness.
inline constexpr const char* kLevelStartInterstitials = "Level_Start_Interstitials";
inline constexpr const char* kGrabEmojiMinigame = "Grab_Emoji_Minigame";
inline constexpr const char* kLevelBar = "LevelBar";
inline constexpr const char* kBonusLevel = "BonusLevel";
inline constexpr const char* kSkipRV = "SkipRV";
inline constexpr const char* kSFX = "SFX";
inline constexpr const char* kStickerCollectionRetest = "Sticker_Collection_Retest";

class VideoScript : public ComponentOf<VideoScript, Behaviour> {
public:
    ENGINE_COMPONENT(VideoScript)

    static ObjectRef<VideoScript> _instance;

    std::int64_t lastInterstitial = 0;       // ms; spacing of interstitials
    std::int64_t lastInterstitialTouch = 0;  // ms; the idle countdown runs from it
    bool isRevardedAvailable = false;
    int revardType = 0;
    int cntProcents = 0;
    int timerLong = 30;  // seconds between interstitials
    int interstitialsWay = 0;
    int interstitialsWayNoTouch = 0;
    int interType = 0;
    int NoWifiTest = 0;
    int progressBarTest = 0;
    int revardTest = 0;
    int skipTest = 0;  // remote "SkipRV": when the line levels offer the skip
    int soundTest = 0;
    bool wasRevarded = false;
    bool closeRevarded = false;  // no rewarded video is on screen
    int googleTest = 0;
    int fonColorsTest = 0;
    int mapTest = 0;
    int startInterTest = 0;
    int grabTest = 0;
    ObjectRef<ZindleMetaGame::SpinWheel> SpinWheel;
    ObjectRef<smile::Shop> Shop;
    ObjectRef<ZindleMetaGame::BestEmojiRewardedButton> BestEmojiRewardedButton;
    ObjectRef<ZindleMetaGame::LevelUpController> LevelUpController;
    ObjectRef<ZindleMetaGame::MetaGameManager> MetaGameManager;
    ObjectRef<GameObject> currentLevelObj;  // the level a hint or skip reward acts on
    bool initNoTouch = false;
    std::int64_t noTouchInterval = 0;   // seconds
    std::int64_t noTouchIndicator = 0;  // seconds
    int shopTest = 0;
    int startInterLevel = 0;
    ObjectRef<smile::HasMeta> HasMeta;
    ObjectRef<BonusABTest> BonusAbTest;

    // The first family levels always stand in for the first bonus slots.
    int familyTest() const { return 1; }

    // UTC milliseconds since the Unix epoch.
    static std::int64_t GetTimestamp();
    bool InterstitialReady() const;
    void ShowBanner();
    // The caller sets revardType (and currentLevelObj or cntProcents where they matter).
    void ShowRewarded();
    bool RewardedAvailable() const { return isRevardedAvailable; }
    // The caller sets interType first.
    void ShowInterstitial();

    void Awake() override;
    void Update() override;

    // ---- publisher SDK ----
    void OnServicesReady();

    // ---- rewarded videos ----
    void RewardedVideoAdOpenedEvent(const AdInfo& adInfo);
    void RewardedVideoAdClosedEvent(const AdInfo& adInfo);
    void RewardedVideoAdAvailable(const AdInfo& adInfo);
    void RewardedVideoAdUnavailable();
    void RewardedVideoAdShowFailedEvent(const AdError& error, const AdInfo& adInfo);
    void RewardedVideoAdRewardedEvent(const AdPlacement& placement, const AdInfo& adInfo);
    void RewardedVideoAdClickedEvent(const AdPlacement& placement, const AdInfo& adInfo);

    // ---- interstitials ----
    void InterstitialAdReadyEvent(const AdInfo& adInfo);
    void InterstitialAdLoadFailedEvent(const AdError& error);
    void InterstitialAdOpenedEvent(const AdInfo& adInfo);
    void InterstitialAdClickedEvent(const AdInfo& adInfo);
    void InterstitialAdShowSucceededEvent(const AdInfo& adInfo);
    void InterstitialAdShowFailedEvent(const AdError& error, const AdInfo& adInfo);
    void InterstitialAdClosedEvent(const AdInfo& adInfo);

    // ---- banners ----
    void BannerAdLoadedEvent(const AdInfo& adInfo);
    void BannerAdLoadFailedEvent(const AdError& error);
    void BannerAdClickedEvent(const AdInfo& adInfo);
    void BannerAdScreenPresentedEvent(const AdInfo& adInfo);
    void BannerAdScreenDismissedEvent(const AdInfo& adInfo);
    void BannerAdLeftApplicationEvent(const AdInfo& adInfo);

private:
    // Handlers hold the ad front by reference, so an SDK that outlives it calls nothing.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, const char* method, Handler handler) {
        ObjectRef<VideoScript> self(this);
        event.Add({this, method}, [self, handler](Args... args) {
            if (self) (self.get()->*handler)(args...);
        });
    }
    void SubscribeToPublisher();
    void SubscribeToRewarded();
    void SubscribeToInterstitials();
    void SubscribeToBanners();
    void ReadRemoteValuesAfterStart();
    int MetaBranch() const;
    void PayReward();
    void PayIQ();
    void HideSpecialLevelOffer();
    void ContinueInterstitialStep();

    // A continuation runs once per request: a later load failure finds nothing waiting.
    bool interstitialWaiting_ = false;
};

}  // namespace smile
