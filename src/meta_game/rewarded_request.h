#pragma once
// Asks the ad front for a rewarded video of reward kind `kind`; the request restarts the
// interstitial pacing clocks, as every meta-game request does.
#include "ads/video_script.h"

namespace smile::ZindleMetaGame {

inline void RequestRewarded(int kind) {
    VideoScript* ad = VideoScript::_instance.get();
    if (!ad) return;
    ad->revardType = kind;
    ad->lastInterstitial = ad->lastInterstitialTouch = VideoScript::GetTimestamp();
    ad->ShowRewarded();
}

inline bool RewardedAvailable() {
    const VideoScript* ad = VideoScript::_instance.get();
    return ad && ad->RewardedAvailable();
}

}  // namespace smile::ZindleMetaGame
