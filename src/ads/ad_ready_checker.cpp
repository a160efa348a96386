/*
 * Switches a rewarded button to its ready look. On enabling, a video available now, or the adReady
 * flag that all checkers share, gives that look at once. Otherwise the button is blocked and the
 * checker waits for the mediation SDK's event, which leads to the same AdReady.
 */
#include "ads/ad_ready_checker.h"

#include "platform/core/statics.h"
#include "platform/sdk/sdks.h"

namespace smile {

bool ADReadyChecker::adReady = false;

namespace {
[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] { ADReadyChecker::adReady = false; });
}

void ADReadyChecker::OnEnable() {
    if (Sdks::Publisher().IsRewardedVideoAvailable() || adReady) {
        AdReady();
        return;
    }
    // Each activation listens again; a checker that is gone ignores the event.
    ObjectRef<ADReadyChecker> self(this);
    Sdks::Mediation().onRewardedVideoAdAvailableEvent.Add({this, "RewardedVideoAdAvailable"},
                                                          [self](const AdInfo& info) {
                                                              if (self) self->RewardedVideoAdAvailable(info);
                                                          });
    // Only the button changes here; the two objects keep the state they had until AdReady.
    if (adButton) adButton->interactable = false;
}

void ADReadyChecker::AdReady() {
    // Set for every checker, so one enabled later skips the wait.
    adReady = true;
    adNotReadyObject->SetActive(false);
    adReadyObject->SetActive(true);
    if (adButton) adButton->interactable = true;
}

void ADReadyChecker::RewardedVideoAdAvailable(const AdInfo&) { AdReady(); }

}  // namespace smile
