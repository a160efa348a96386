/*
 * Converts between UTC milliseconds since 1970 and calendar date and time, reads and writes dates
 * as text, and holds the one clock that callers ask for the time. Conversion goes through whole
 * days: the two civil-date helpers undo each other, and the time of day is split off or added
 * around them. Offsets are minutes east of UTC, added on the way to local time and subtracted on
 * the way back.
 */
#include "platform/time/wall_clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

std::unique_ptr<WallClock>& current() {
    static std::unique_ptr<WallClock> clock = std::make_unique<SystemClock>();
    return clock;
}

// The clock's range: 0001-01-01T00:00:00Z to 9999-12-31T23:59:59.999Z.
constexpr std::int64_t kFirstMillis = -62135596800000;
constexpr std::int64_t kLastMillis = 253402300799999;

// Days since 1970-01-01 for a civil date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // For 1970-01-01 this gives year 1969, era 4, yoe 369, doy 306 and doe 135080, and 584388 +
    // 135080 - 719468 is day 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    // Subtracting 146096 makes the division round down for negative days, which keeps doe within 0
    // to 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Here mp counts months from March as 0, so 10 and 11 are January and February, which belong
    // to the next calendar year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

WallClock& WallClock::Get() { return *current(); }
// Replacing the clock destroys the old one, so a reference kept from an earlier Get must not be
// used afterwards.
void WallClock::Set(std::unique_ptr<WallClock> clock) { current() = std::move(clock); }

LocalDateTime WallClock::LocalNow() const { return ToLocal(UtcMillis(), UtcOffsetMinutes()); }

LocalDateTime WallClock::ToLocal(std::int64_t utcMillis, int offsetMinutes) {
    const std::int64_t ms = utcMillis + std::int64_t{offsetMinutes} * 60000;
    std::int64_t days = ms / 86400000;
    std::int64_t rest = ms % 86400000;
    // Division truncates toward zero, so a time before 1970 can leave a negative remainder: -1 ms
    // becomes day -1 with 86399999 ms, which is 1969-12-31 23:59:59.999.
    if (rest < 0) { rest += 86400000; --days; }
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600000);
    t.minute = static_cast<int>(rest / 60000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}

std::int64_t WallClock::FromLocal(const LocalDateTime& t, int offsetMinutes) {
    const std::int64_t days = DaysFromCivil(t.year, t.month, t.day);
    const std::int64_t ms = days * 86400000 + t.hour * 3600000LL + t.minute * 60000LL + t.second * 1000LL + t.millisecond;
    return ms - std::int64_t{offsetMinutes} * 60000;
}

// Moves by whole milliseconds after rounding, backwards if s is negative. The range is tested as a
// double before the cast, because casting NaN or a huge value to an integer is undefined. On false
// the clock is unchanged.
bool ManualClock::AdvanceSeconds(double s) {
    const double ms = std::round(s * 1000.0);
    const double target = static_cast<double>(now_) + ms;
    if (!(target >= kFirstMillis && target <= kLastMillis)) return false;  // NaN fails here too
    now_ += static_cast<std::int64_t>(ms);
    return true;
}

std::int64_t SystemClock::UtcMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetMinutes() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes any daylight saving in force now.
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::string LocalDateTime::DateString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

std::string LocalDateTime::DateTimeString() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

bool LocalDateTime::ParseDateTime(const std::string& text, LocalDateTime& out) {
    LocalDateTime t;
    const int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second);
    // Either a date alone or a date with a full time passes; 4 or 5 fields mean the time broke
    // off.
    if (n != 3 && n != 6) return false;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 60)
        return false;
    out = t;
    return true;
}

bool ParseIso8601(const std::string& text, std::int64_t& utcMillis) {
    LocalDateTime t;
    char sep = 0;
    int consumed = 0;
    // Field widths keep a long run of digits from overflowing an int.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep, &t.hour, &t.minute,
                    &t.second, &consumed) != 7 ||
        (sep != 'T' && sep != ' '))
        return false;
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 60)
        return false;
    std::string rest = text.substr(static_cast<std::size_t>(consumed));
    if (!rest.empty() && rest[0] == '.') {  // fractional seconds
        std::size_t i = 1;
        int scale = 100;
        while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') {
            t.millisecond += (rest[i] - '0') * scale;
            // Digits after the third add nothing because scale has reached 0: .2578 gives 200 + 50
            // + 7 = 257.
            scale /= 10;
            ++i;
        }
        rest = rest.substr(i);
    }
    int offset = 0;
    if (rest.empty() || rest == "Z") {
        offset = 0;
    } else {
        int hh = 0, mm = 0;
        if ((rest[0] != '+' && rest[0] != '-') || std::sscanf(rest.c_str() + 1, "%2d:%2d", &hh, &mm) != 2) return false;
        if (hh < 0 || mm < 0 || mm > 59 || hh * 60 + mm > 18 * 60) return false;
        // The sign is taken from the character, since an hour of 00 cannot carry it: -00:30 gives
        // -30, and FromLocal then moves the time 30 minutes later.
        offset = (hh * 60 + mm) * (rest[0] == '-' ? -1 : 1);
    }
    utcMillis = WallClock::FromLocal(t, offset);
    return true;
}

}  // namespace engine
