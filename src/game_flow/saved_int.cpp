/*
 * Reads and writes a ranged int in PlayerPrefs, mending bad values as they are read. Get returns a
 * good value directly and sends others, worded by Describe, to Repair, which logs and stores the
 * replacement.
 */
#include "game_flow/saved_int.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace smile {

using engine::PlayerPrefs;
using engine::PrefValue;

namespace {

// Built by appending: GCC 12 at -O3 takes a prepend to a temporary string for an overflow.
std::string Describe(const PrefValue& value) {
    std::string out = "holds ";
    if (const int* i = std::get_if<int>(&value)) return out += std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        out += "a float (";
        out += std::to_string(*f);
        return out += "), not an int";
    }
    out += "a string (\"";
    // std::get throws on a kind the value does not hold, so int and float are ruled out first.
    out += std::get<std::string>(value);
    return out += "\"), not an int";
}

}  // namespace

int SavedInt::Get() const {
    const PrefValue* value = PlayerPrefs::store().Find(key_);
    // An absent key is normal, so it is neither logged nor written.
    if (!value) return absent_;
    const int* stored = std::get_if<int>(value);
    if (!stored) return Repair(Describe(*value), absent_);
    // With a range of 0 to 10, a stored 15 becomes 10 and goes to Repair, while a stored 7 equals
    // its clamp and is returned without a write.
    const int used = std::clamp(*stored, min_, max_);
    if (used == *stored) return used;
    std::string problem = Describe(*value);
    problem += ", outside ";
    problem += std::to_string(min_);
    problem += "..";
    problem += std::to_string(max_);
    return Repair(problem, used);
}

int SavedInt::Repair(const std::string& problem, int used) const {
    std::string line = "save: \"";
    line += key_;
    line += "\" ";
    line += problem;
    line += "; using ";
    line += std::to_string(used);
    engine::Log::Warn(line);
    Set(used);
    return used;
}

void SavedInt::Set(int value) const { PlayerPrefs::SetInt(key_, std::clamp(value, min_, max_)); }

}  // namespace smile
