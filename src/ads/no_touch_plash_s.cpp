/*
 * Counts down on an idle player's screen and then asks VideoScript for an interstitial. Enabling
 * the plate starts the coroutine, while Update checks each frame that the reason for it still
 * holds and otherwise stops it. Both read the idle clock and the intervals kept in VideoScript, so
 * its instance must exist before the plate is enabled.
 */
#include "ads/no_touch_plash_s.h"

#include <string>

#include "ads/video_script.h"
#include "platform/core/game_object.h"
#include "platform/render/ui/text.h"

namespace smile {

void NoTouchPlashS::SetCount(std::int64_t seconds) {
    gameObject()->GetChild(0)->GetComponent<Text>()->SetText("Ads In " + std::to_string(seconds));
}

void NoTouchPlashS::OnEnable() {
    SetCount(VideoScript::_instance->noTouchIndicator);
    ShareBand(neighbour && neighbour->gameObject()->activeSelf());
    StartCoroutine(Countdown());
}

// Puts both plates back in the centre, so the neighbour does not stay shifted alone.
void NoTouchPlashS::OnDisable() { ShareBand(false); }

void NoTouchPlashS::Update() {
    const VideoScript& ad = *VideoScript::_instance;
    const std::int64_t quiet = VideoScript::GetTimestamp() - ad.lastInterstitialTouch;
    // The intervals are in seconds and the clock in milliseconds: with 9 and 5 the plate stays
    // while the last touch is at least 4000 ms old.
    if (ad.InterstitialReady() && quiet >= (ad.noTouchInterval - ad.noTouchIndicator) * 1000) {
        ShareBand(neighbour && neighbour->gameObject()->activeSelf());
        return;
    }
    StopAllCoroutines();
    gameObject()->SetActive(false);
}

void NoTouchPlashS::ShareBand(bool apart) {
    constexpr float kHalfGap = 190;  // half the width of both plates side by side, centre to centre
    auto* own = gameObject()->GetComponent<RectTransform>();
    const auto place = [](RectTransform* rt, float x) {
        if (rt) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
    };
    place(own, apart ? kHalfGap : 0);
    place(neighbour.get(), apart ? -kHalfGap : 0);
}

Coroutine NoTouchPlashS::Countdown() {
    VideoScript& ad = *VideoScript::_instance;
    for (std::int64_t i = 0; i < ad.noTouchIndicator; ++i) {
        SetCount(ad.noTouchIndicator - i);
        co_await WaitForSeconds(1);
    }
    ad.interType = 0;  // nothing waits for this one
    // Restarting the idle clock here keeps the quiet spell just used from counting towards another
    // countdown.
    ad.lastInterstitialTouch = VideoScript::GetTimestamp();
    ad.ShowInterstitial();
    gameObject()->SetActive(false);
}

}  // namespace smile
