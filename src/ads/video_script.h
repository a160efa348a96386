#pragma once
// The ad front: the game's door to the publisher and mediation SDKs, the keeper of the ad
// clocks and kinds, and the clock every time stamp of the game comes from.
//
// So far it holds what the game flow reads and calls, with the values they have before the
// publisher SDK reports ready; the readiness step, the remote values, the ad events and the
// reward payments are still to come.
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace smile {
using namespace engine;

class HasMeta;
class BonusABTest;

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
    int soundTest = 0;
    int skipTest = 0;  // remote "SkipRV": when the line levels offer the skip
    bool wasRevarded = false;
    bool closeRevarded = false;  // no rewarded video is on screen
    int googleTest = 0;
    int fonColorsTest = 0;
    int mapTest = 0;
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
    // The caller sets revardType (and currentLevelObj or cntProcents where they matter).
    void ShowRewarded();
    // The caller sets interType first.
    void ShowInterstitial();

    void Awake() override;
};

}  // namespace smile
