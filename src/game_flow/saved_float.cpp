/*
 * Reads and writes one saved float within its limits. Get returns a usable stored value as it is
 * and sends anything else to Repair, which logs the problem, stores the default through Set and
 * returns it.
 */
#include "game_flow/saved_float.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace smile {

using engine::PlayerPrefs;
using engine::PrefValue;

float SavedFloat::Get() const {
    const PrefValue* value = PlayerPrefs::store().Find(key_);
    // A missing key is no fault: the default is returned without a log line or a write.
    if (!value) return absent_;
    const float* stored = std::get_if<float>(value);
    std::string problem = "holds ";
    if (!stored) return Repair(problem += std::holds_alternative<int>(*value) ? "an int, not a float" : "a string, not a float");
    // The finite test also turns away NaN, and both limits themselves are allowed.
    if (std::isfinite(*stored) && *stored >= min_ && *stored <= max_) return *stored;
    problem += std::to_string(*stored);
    problem += ", outside ";
    problem += std::to_string(min_);
    problem += "..";
    problem += std::to_string(max_);
    return Repair(problem);
}

float SavedFloat::Repair(const std::string& problem) const {
    std::string line = "save: \"";
    line += key_;
    line += "\" ";
    line += problem;
    line += "; using ";
    line += std::to_string(absent_);
    engine::Log::Warn(line);
    Set(absent_);
    return absent_;
}

void SavedFloat::Set(float value) const { PlayerPrefs::SetFloat(key_, std::clamp(value, min_, max_)); }

}  // namespace smile
