#include "ads/ad_controller.h"

#include <utility>

#include "ads/video_script.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/sdk/sdks.h"

namespace smile {

std::unique_ptr<ADController> ADController::instance;

// A fresh launch makes a new one, subscribed to the SDKs of that launch.
const bool ADController::resetOnLaunch = engine::Statics::OnReset([] {
    if (!instance) return;
    engine::Sdks::Publisher().onRewardedVideoRewardedEvent.Remove({instance.get(), "Reward"});
    instance.reset();
});

ADController& ADController::Instance() {
    if (!instance) {
        instance = std::make_unique<ADController>();
        instance->Initialize();
    }
    return *instance;
}

void ADController::Initialize() {
    engine::Log::Info("sub");
    engine::PublisherSdk& publisher = engine::Sdks::Publisher();
    publisher.LoadInterstitial();
    publisher.onRewardedVideoRewardedEvent.Add({this, "Reward"}, [this](const std::string& placement) { Reward(placement); });
}

void ADController::ShowRewardAD(const std::string& placement, Action action) {
    VideoScript& ad = *VideoScript::_instance;
    ad.revardType = -1;
    adAction = std::move(action);
    adPlacement = placement;
    ad.lastInterstitial = VideoScript::GetTimestamp();
    ad.lastInterstitialTouch = VideoScript::GetTimestamp();
    engine::Sdks::Publisher().ShowRewardedVideo(placement);
}

// Taken out before it runs, so an action that asks for another video keeps that one's.
void ADController::Reward(const std::string& placement) {
    engine::Log::Info("reward");
    if (placement != adPlacement) return;
    Action action = std::exchange(adAction, nullptr);
    adPlacement.clear();
    if (action) action();
}

}  // namespace smile
