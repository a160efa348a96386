/*
 * Shows the time to the next heart and hands over the hearts that are due. Update reads the count
 * and due time from ReviveController; once the time has passed, TimerLeft works out how many
 * hearts that makes and RevivePanel::AddHeartByTimer stores them.
 */
#include "ads/hearts_timer.h"

#include <cstdio>

#include "ads/revive_controller.h"
#include "ads/revive_panel.h"
#include "platform/time/wall_clock.h"

namespace smile {

void HeartsTimer::Update() {
    if (ReviveController::HeartsCount() >= kMaxHearts) {
        if (timerText) timerText->text = "";
        return;
    }
    std::int64_t left = ReviveController::NextHeartTime() - WallClock::Get().UtcMillis();
    if (left <= 0) {
        TimerLeft();
        // Filling up drops the cached due time, so it is asked for only while a heart is missing.
        left = ReviveController::HeartsCount() >= kMaxHearts
                   ? 0
                   : ReviveController::NextHeartTime() - WallClock::Get().UtcMillis();
    }
    if (timerText) timerText->text = ReviveController::HeartsCount() >= kMaxHearts ? "" : Countdown(left);
}

// Counted rather than stepped: a time far in the past must not take millions of steps.
void HeartsTimer::TimerLeft() {
    const std::int64_t interval = ReviveController::IntervalMillis();
    // The Control branch has an interval of 0, which must not reach the division.
    if (interval <= 0) return;
    const std::int64_t due = ReviveController::NextHeartTime(), now = WallClock::Get().UtcMillis();
    if (now < due) return;
    // The heart at due counts too: 400 s late at 180 s a heart gives 2 + 1 = 3, and the next is
    // due at due + 540 s.
    const std::int64_t n = (now - due) / interval + 1;
    // Capped before the cast to int; 6 fills up from any count.
    RevivePanel::AddHeartByTimer(n > kMaxHearts ? kMaxHearts + 1 : static_cast<int>(n), due + n * interval);
}

std::string HeartsTimer::Countdown(std::int64_t millisLeft) {
    // Rounded up, so 61500 ms shows 01:02 and 00:00 appears only when nothing is left.
    const std::int64_t seconds = millisLeft <= 0 ? 0 : (millisLeft + 999) / 1000;
    char text[24];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace smile
