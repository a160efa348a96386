#pragma once
// Countdown of a hard special level: a plate with the minutes and seconds left, a fail when
// the time is up, and a pause while the meta-game is open or an ad covers the screen. Time is
// the ad front's wall clock, so it runs on while the app is in the background.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/ui/text.h"
#include "platform/time/coroutine.h"

namespace smile {
using namespace engine;

class MainManager;

class SLTimer : public ComponentOf<SLTimer, Behaviour> {
public:
    ENGINE_COMPONENT(SLTimer)

    float claimCooldown = 72;  // hours allowed for a hard level; the scene sets the real one
    ObjectRef<GameObject> panel;
    ObjectRef<Text> text;  // "{0:D2}:{1:D2}", minutes and seconds left
    ObjectRef<MainManager> mainManager;
    bool IsTime = false;  // a countdown is running

    void StartTimer();
    // Called by the win and fail effects.
    void StopTime();
    // The meta-game opens and closes over a running countdown: its time does not count.
    void ActivateMeta();
    void DeactivateMeta();
    // An interstitial or a rewarded video covers the game: the player cannot play meanwhile.
    void AdOpened();
    void AdClosed();

    // The minutes and seconds components of a time span, two digits each.
    static std::string Format(std::int64_t millis);

private:
    Coroutine Countdown();
    void RunCountdown();
    void StopCountdown();
    std::int64_t CooldownMillis() const;
    bool Paused() const { return metaOpen_ || adShowing_; }
    void Hold(bool& reason);
    void Release(bool& reason);

    std::optional<std::int64_t> _lastClaimTime;  // UTC ms
    std::int64_t _time = 0;                       // ms elapsed when the pause began
    bool metaOpen_ = false, adShowing_ = false;   // the reasons of a pause
    Scheduler::CoroutineId routine_ = 0;
};

}  // namespace smile
