#pragma once
// The device's clock: UTC milliseconds and local date-time. Behind an interface so tests
// and the headless loop can set and advance it.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const LocalDateTime&) const = default;
    // "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss", the forms the game stores.
    std::string DateString() const;
    std::string DateTimeString() const;
    static bool ParseDateTime(const std::string& text, LocalDateTime& out);
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t UtcMillis() const = 0;
    // Minutes east of UTC for the local time.
    virtual int UtcOffsetMinutes() const = 0;
    LocalDateTime LocalNow() const;
    static LocalDateTime ToLocal(std::int64_t utcMillis, int offsetMinutes);
    static std::int64_t FromLocal(const LocalDateTime& local, int offsetMinutes);

    // The clock the game reads; the system clock until replaced.
    static WallClock& Get();
    static void Set(std::unique_ptr<WallClock> clock);
};

class SystemClock : public WallClock {
public:
    std::int64_t UtcMillis() const override;
    int UtcOffsetMinutes() const override;
};

// A clock that moves only when told: tests and the deterministic headless loop.
class ManualClock : public WallClock {
public:
    explicit ManualClock(std::int64_t utcMillis = 1767225600000, int offsetMinutes = 0)
        : now_(utcMillis), offset_(offsetMinutes) {}
    std::int64_t UtcMillis() const override { return now_; }
    int UtcOffsetMinutes() const override { return offset_; }
    void SetUtcMillis(std::int64_t ms) { now_ = ms; }
    // False, leaving the clock as it was, for a step that is not finite or would end outside
    // the years 1 to 9999.
    bool AdvanceSeconds(double s);
    void AdvanceMillis(std::int64_t ms) { now_ += ms; }

private:
    std::int64_t now_;
    int offset_;
};

// "2026-12-22T10:00:00Z" / "2026-12-22T10:00:00+02:00" / "2026-12-22T10:00:00" (UTC) → ms.
// False for a field out of its range: years 1 to 9999, offsets up to ±18:00.
bool ParseIso8601(const std::string& text, std::int64_t& utcMillis);

}  // namespace engine
