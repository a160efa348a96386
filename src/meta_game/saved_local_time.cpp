/*
 * Turns a UTC moment into six local numbers for the save and back again. Set writes through Format
 * and Get reads through Parse, both with the offset the device has at that moment, so a text
 * written under one offset and read under another gives a different moment.
 */
#include "meta_game/saved_local_time.h"

#include <array>
#include <charconv>

#include "platform/store/player_prefs.h"
#include "platform/time/wall_clock.h"

namespace smile::ZindleMetaGame {
using namespace engine;

std::int64_t SavedLocalTime::Now() { return WallClock::Get().UtcMillis(); }

std::string SavedLocalTime::Format(std::int64_t utcMillis, int offsetMinutes) {
    const LocalDateTime t = WallClock::ToLocal(utcMillis, offsetMinutes);
    std::string out;
    for (int v : {t.year, t.month, t.day, t.hour, t.minute, t.second}) {
        if (!out.empty()) out += ' ';
        out += std::to_string(v);
    }
    return out;
}

// Exactly six plain integers with single spaces, naming a moment that exists: "2024 2 30 …"
// or a stray sign is not a time.
std::optional<std::int64_t> SavedLocalTime::Parse(const std::string& text, int offsetMinutes) {
    std::array<int, 6> v{};
    const char* p = text.data();
    const char* end = p + text.size();
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A space is taken only between numbers, so a leading or doubled space fails the digit
        // test and a trailing one the end test.
        if (i > 0 && (p == end || *p++ != ' ')) return std::nullopt;
        // from_chars accepts a minus sign, so the first character is tested here: "2024 -3 …"
        // stops at the second number.
        if (p == end || *p < '0' || *p > '9') return std::nullopt;
        const auto [next, ec] = std::from_chars(p, end, v[i]);
        if (ec != std::errc()) return std::nullopt;
        p = next;
    }
    if (p != end) return std::nullopt;
    LocalDateTime t;
    t.year = v[0], t.month = v[1], t.day = v[2], t.hour = v[3], t.minute = v[4], t.second = v[5];
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    const std::int64_t at = WallClock::FromLocal(t, offsetMinutes);
    // Day 0 or 30 February passes the range check above; a date is accepted only if converting
    // back gives the same six fields.
    if (!(WallClock::ToLocal(at, offsetMinutes) == t)) return std::nullopt;
    return at;
}

SavedLocalTime::Reading SavedLocalTime::Get() const {
    Reading r;
    if (!PlayerPrefs::HasKey(key_)) return r;
    r.text = PlayerPrefs::GetString(key_, "");
    const auto at = Parse(r.text, WallClock::Get().UtcOffsetMinutes());
    r.state = at ? State::Read : State::Unreadable;
    // 0 is itself a moment that Parse can return, so callers must look at the state and not at
    // this number.
    r.utcMillis = at.value_or(0);
    return r;
}

void SavedLocalTime::Set(std::int64_t utcMillis) const {
    PlayerPrefs::SetString(key_, Format(utcMillis, WallClock::Get().UtcOffsetMinutes()));
}

}  // namespace smile::ZindleMetaGame
