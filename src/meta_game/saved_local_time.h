#pragma once
// A local date and time kept in the save as six numbers, "2024 3 7 9 5 0" (year, month,
// day, hour, minute, second of the device's local time). Reading tells an absent key from
// one that cannot be read, so each caller decides what the second pays.
#include <cstdint>
#include <optional>
#include <string>

namespace smile::ZindleMetaGame {

class SavedLocalTime {
public:
    enum class State { Absent, Unreadable, Read };
    struct Reading {
        State state = State::Absent;
        std::int64_t utcMillis = 0;  // valid when Read
        std::string text;            // what the save held
    };

    explicit SavedLocalTime(std::string key) : key_(std::move(key)) {}

    Reading Get() const;
    // Saves the whole second of `utcMillis` in the device's current local time.
    void Set(std::int64_t utcMillis) const;
    const std::string& key() const { return key_; }

    static std::string Format(std::int64_t utcMillis, int offsetMinutes);
    static std::optional<std::int64_t> Parse(const std::string& text, int offsetMinutes);
    // The device clock, milliseconds since 1970 (UTC).
    static std::int64_t Now();

private:
    std::string key_;
};

}  // namespace smile::ZindleMetaGame
