/*
 * Carries a spin from click to prize: a click spins at once or makes a rewarded request,
 * FixedUpdate turns and slows the wheel, and the sector under the arrow goes to the UI controller
 * after a delay. The spin is recorded as owed when it starts, so the UI controller can bring it
 * back after a restart.
 */
#include "meta_game/spin_wheel.h"

#include "meta_game/fortune_wheel_arrow.h"
#include "meta_game/pending_wheel_prize.h"
#include "meta_game/rewarded_request.h"
#include "meta_game/single_price_zone.h"
#include "meta_game/ui_controller.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/time/random.h"

namespace smile::ZindleMetaGame {

namespace {
constexpr int kRewardedSpin = 8;
}

void SpinWheel::Start() {
    if (buttonSpin) buttonSpin->onClick.Add(this, "ClickSpinWheel", [](SpinWheel& w) { w.ClickSpinWheel(); });
}

void SpinWheel::ClickSpinWheel() {
    if (_isSpinning || _spinSpeed > 0) return;
    if (_uiController && _uiController->SpinRewarded())
        Spin();
    else
        RequestRewarded(kRewardedSpin);
}

void SpinWheel::Spin() {
    // Repeated from the click handler because the UI controller also calls Spin directly. The
    // speed test covers the gap before the first FixedUpdate sets _isSpinning.
    if (_isSpinning || _spinSpeed > 0) return;
    _spinSpeed = Random::Range(_minWheelSpeed, _maxWheelSpeed);
    PendingWheelPrize::OweSpin(!_uiController || _uiController->SpinRewarded());
    if (buttonSpin) buttonSpin->interactable = false;
}

void SpinWheel::FixedUpdate() {
    if (_spinSpeed > 0) {
        _isSpinning = true;
        if (wheelObj) wheelObj->SetLocalEulerAngles(wheelObj->localEulerAngles() + Vector3{0, 0, -_spinSpeed});
        // Starting at 8 and losing 0.05 a step, the wheel turns for about 160 steps and 644
        // degrees.
        _spinSpeed -= WheelSpeedLost;
    } else if (_isSpinning) {
        // Cleared at once, so the prize is scheduled a single time per spin.
        _isSpinning = false;
        Invoke("ShowSpinReward", _wheelSpinWinDelay, [this] { ShowSpinReward(); });
    }
}

void SpinWheel::ShowSpinReward() {
    // Comes before the early return, so the button works again even when no sector was found.
    if (buttonSpin) buttonSpin->interactable = true;
    SinglePriceZone = WheelArrow ? WheelArrow->GetSelectedPrice() : nullptr;
    if (!SinglePriceZone || !_uiController) return;
    if (_uiController->LuckWheelAnimator) _uiController->LuckWheelAnimator->SetActive(false);
    Log::Info(JoinText("fortune wheel prize ", OfferTypeName(SinglePriceZone->GetOfferType())));
    _uiController->ShowOffer(SinglePriceZone->GetOfferType(), SinglePriceZone->GetOfferAmount());
}

}  // namespace smile::ZindleMetaGame
