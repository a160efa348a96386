#include "ads/video_script.h"

#include <string>

#include "game_flow/main_manager.h"
#include "meta_game/has_meta.h"
#include "platform/core/log.h"
#include "platform/sdk/sdks.h"
#include "platform/time/wall_clock.h"

namespace smile {
namespace {

// Placement names of the rewarded videos by reward kind; unknown kinds go under the hint's.
std::string PlacementFor(int revardType, int cntProcents, int metaBranch) {
    switch (revardType) {
        case 2: return "RV_SPECIAL_LEVEL";
        case 3:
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

}  // namespace

ObjectRef<VideoScript> VideoScript::_instance;

void VideoScript::Awake() {
    if (!_instance) _instance = this;
}

std::int64_t VideoScript::GetTimestamp() { return WallClock::Get().UtcMillis(); }

bool VideoScript::InterstitialReady() const { return Sdks::Mediation().IsInterstitialReady(); }

void VideoScript::ShowRewarded() {
    Log::Info("ShowRewarded");
    Log::Info(isRevardedAvailable ? "True" : "False");
    wasRevarded = false;
    if (!isRevardedAvailable) return;
    const int metaBranch = HasMeta ? HasMeta->SetMeta() : 0;
    Sdks::Mediation().ShowRewardedVideo(PlacementFor(revardType, cntProcents, metaBranch));
}

void VideoScript::ShowInterstitial() {
    if (!closeRevarded) return;  // a rewarded video is on screen
    if (InterstitialReady()) {
        Sdks::Mediation().ShowInterstitial();
        return;
    }
    Sdks::Mediation().LoadInterstitial();
    // Only the step between levels goes on without its interstitial.
    if (interType == 6) MainManager::_instance->NextLevelActionPost();
}

}  // namespace smile
