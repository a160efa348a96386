#pragma once
// The hearts a player holds and when the next one comes back, kept in the save so the
// countdown runs on while the game is closed.
#include <cstdint>
#include <optional>
#include <string>

#include "game_flow/saved_int.h"

namespace smile {

inline constexpr int kMaxHearts = 5;
inline constexpr SavedInt kReviveHeartsCount{"ReviveHeartsCount", kMaxHearts, 0, kMaxHearts};
inline constexpr const char* kReviveHeartsNextTime = "ReviveHeartsNextTime";

class ReviveController {
public:
    static int HeartsCount();
    // At 5 the countdown is forgotten: the next loss starts a fresh one.
    static void SetHeartsCount(int value);
    // UTC milliseconds, whole seconds: the saved local text reads back to the same time.
    static std::int64_t NextHeartTime();
    static void SetNextHeartTime(std::int64_t utcMillis);
    // Starts the countdown unless one is running.
    static void TryToAddMinutes();
    static int AdditiveMinutes();
    static std::int64_t IntervalMillis() { return std::int64_t{AdditiveMinutes()} * 60'000; }

private:
    static std::int64_t LoadNextHeartTime();

    static std::optional<int> heartsCount;
    static std::optional<std::int64_t> nextHeartTime;
    static const bool resetOnLaunch;
};

}  // namespace smile
