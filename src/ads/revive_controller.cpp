/*
 * Holds the heart count and the next heart's due time in statics, filled from the save on first
 * use and saved again by their setters. A relaunch empties both, so the next read goes back to the
 * save. The length of a countdown comes from RevivePanel's branch.
 */
#include "ads/revive_controller.h"

#include <algorithm>

#include "ads/revive_panel.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/store/player_prefs.h"
#include "platform/time/wall_clock.h"

namespace smile {
using namespace engine;

std::optional<int> ReviveController::heartsCount;
std::optional<std::int64_t> ReviveController::nextHeartTime;
const bool ReviveController::resetOnLaunch = Statics::OnReset([] {
    heartsCount.reset();
    nextHeartTime.reset();
});

namespace {

std::int64_t Now() { return WallClock::Get().UtcMillis(); }

}  // namespace

int ReviveController::HeartsCount() {
    if (!heartsCount) heartsCount = kReviveHeartsCount.Get();
    return *heartsCount;
}

void ReviveController::SetHeartsCount(int value) {
    // Callers may add or take without checking: 0 - 1 stays 0 and 5 + 1 stays 5.
    value = std::clamp(value, 0, kMaxHearts);
    kReviveHeartsCount.Set(value);
    heartsCount = value;
    // Only the cached time goes, the saved text stays. After a loss TryToAddMinutes must therefore
    // run before NextHeartTime, which would load the old time again.
    if (value == kMaxHearts) nextHeartTime.reset();
}

std::int64_t ReviveController::NextHeartTime() {
    if (!nextHeartTime) nextHeartTime = LoadNextHeartTime();
    return *nextHeartTime;
}

void ReviveController::SetNextHeartTime(std::int64_t utcMillis) {
    utcMillis -= utcMillis % 1000;
    nextHeartTime = utcMillis;
    const WallClock& clock = WallClock::Get();
    PlayerPrefs::SetString(kReviveHeartsNextTime,
                           WallClock::ToLocal(utcMillis, clock.UtcOffsetMinutes()).DateTimeString());
}

// A time that cannot be read, or one further ahead than a whole refill takes (the clock was
// turned back, or the save was edited), would stall the hearts: it starts again from now.
std::int64_t ReviveController::LoadNextHeartTime() {
    const std::int64_t now = Now() - Now() % 1000;
    // With nothing saved the next heart is due at once.
    if (!PlayerPrefs::HasKey(kReviveHeartsNextTime)) return now;
    const std::string text = PlayerPrefs::GetString(kReviveHeartsNextTime, "");
    LocalDateTime local;
    const char* problem = nullptr;
    std::int64_t at = now;
    if (!LocalDateTime::ParseDateTime(text, local)) {
        problem = "cannot be read";
    } else {
        at = WallClock::FromLocal(local, WallClock::Get().UtcOffsetMinutes());
        // At 3 minutes a heart the limit is 5 * 180000 ms, a quarter of an hour ahead.
        if (at - now > kMaxHearts * IntervalMillis()) problem = "is further ahead than a full refill";
    }
    if (!problem) return at;
    std::string line = "saved ";
    line.append(kReviveHeartsNextTime).append(" \"").append(text).append("\" ").append(problem);
    Log::Warn(line.append("; the next heart is counted from now"));
    // Saved as well as returned, so the next launch does not meet the same bad text.
    SetNextHeartTime(now);
    return now;
}

void ReviveController::TryToAddMinutes() {
    // Looks at the cached time alone; an empty one or one already passed starts a full interval
    // from now.
    if (nextHeartTime && *nextHeartTime > Now()) return;
    SetNextHeartTime(Now() + IntervalMillis());
}

int ReviveController::AdditiveMinutes() {
    // Switched on the number because SetTestBranch can store one outside the enum; it gets 3
    // minutes, in line with BranchName's fallback.
    switch (static_cast<int>(RevivePanel::Branch())) {
        case 0: return 0;
        case 2: return 5;
        case 3: return 15;
        default: return 3;
    }
}

}  // namespace smile
