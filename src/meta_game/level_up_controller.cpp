/*
 * Keeps the experience total in PlayerPrefs and raises it by a share of the current requirement.
 */
#include "meta_game/level_up_controller.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace smile::ZindleMetaGame {

namespace {
// Share of the requirement paid by a merge, by how far below the best emoji it is.
constexpr std::array<float, 7> kShareByDistance{0.15f, 0.12f, 0.08f, 0.05f, 0.03f, 0.02f, 0.01f};
constexpr float kFarShare = 0.005f, kFirstShare = 0.35f;
constexpr float kMaxExp = 1e9f;
}  // namespace

float LevelUpController::SavedEXP() {
    const float exp = PlayerPrefs::GetFloat(kExpAmount, 0);
    // NaN, infinite, negative or oversized values are rejected.
    if (std::isfinite(exp) && exp >= 0 && exp <= kMaxExp) return exp;
    Log::Warn("expAmount out of range, read as 0");
    return 0;
}

void LevelUpController::Activate() { _currentEXPAmount = SavedEXP(); }

void LevelUpController::AddEXP(int eggNum, int bestEggNum, bool isFirstTime) {
    const float r = _currentEXPRequirment;
    float add;
    if (isFirstTime) {
        // With a requirement of 100 this gives 35, or 70 if the best number is 2.
        add = kFirstShare * r + (bestEggNum == 2 ? kFirstShare * r : 0);
    } else {
        const int d = bestEggNum - eggNum;
        // For a requirement of 100, best 5 and merged 3 give distance 2 and 8 points. Distances of
        // 7 or more, or below zero, give 0.5.
        add = (d >= 0 && d < static_cast<int>(kShareByDistance.size()) ? kShareByDistance[d] : kFarShare) * r;
    }
    // Adds to the saved total, not the cached one, and caps it at the largest value SavedEXP
    // accepts.
    _currentEXPAmount = std::min(kMaxExp, SavedEXP() + add);
    PlayerPrefs::SetFloat(kExpAmount, _currentEXPAmount);
}

}  // namespace smile::ZindleMetaGame
