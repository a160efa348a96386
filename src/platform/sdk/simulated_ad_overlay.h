#pragma once
// What the simulated SDKs put on screen, on a canvas above the game's ("SimulatedAds"):
// the banner strip, the cross-promotion tile, a short system notice, and in demo mode
// the interstitial card (close button after its countdown) and the rewarded video (close
// at any time; pays only when watched to the end). It reads the simulated SDKs' state
// each frame and is built in the current world the first time there is something to show,
// so the logic never needs it and headless runs get only what they use.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace engine {

class Image;
class Text;
class SimulatedMediationSdk;
class SimulatedPublisherSdk;

class SimulatedAdOverlay : public ComponentOf<SimulatedAdOverlay, Behaviour> {
public:
    ENGINE_COMPONENT(SimulatedAdOverlay)

    // Called at every frame start while simulated SDKs serve.
    static void Sync();

private:
    static SimulatedAdOverlay* Build();
    static bool Wanted(const SimulatedMediationSdk& ads, const SimulatedPublisherSdk& publisher);
    void Refresh(const SimulatedMediationSdk& ads, const SimulatedPublisherSdk& publisher);
    void RefreshInterstitial(const SimulatedMediationSdk& ads, bool shown);
    void RefreshVideo(const SimulatedMediationSdk& ads, bool shown);

    ObjectRef<GameObject> banner_, crossPromo_, notice_, interstitial_, interstitialClose_, video_;
    ObjectRef<Text> noticeText_, countdownText_, videoText_;
    ObjectRef<Image> videoProgress_;
};

}  // namespace engine
