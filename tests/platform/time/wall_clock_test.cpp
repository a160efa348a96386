/*
 * Checks date parsing and a hand-driven clock at the edges of their ranges, where the result must
 * be either exact or a refusal that leaves the old value alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/time/wall_clock.h"

using namespace engine;

TEST(WallClockTest, Iso8601ReadsItsFormsAndRefusesFieldsOutOfRange) {
    // Text without a zone reads as UTC, and an offset is subtracted: 12:00 at +02:00 is 10:00 UTC.
    // Offsets end at 18:00, so 18:01 is refused.
    const struct {
        const char* text;
        bool ok;
        std::int64_t utcMillis;
    } cases[] = {
        {"2026-12-22T10:00:00Z", true, 1797933600000},
        {"2026-12-22 10:00:00", true, 1797933600000},
        {"2026-12-22T12:00:00.250+02:00", true, 1797933600250},
        {"0001-01-01T00:00:00Z", true, -62135596800000},
        {"9999-12-31T23:59:59-18:00", true, 253402365599000},
        {"2026-13-01T00:00:00Z", false, 0},
        {"2026-12-22T-1:00:00Z", false, 0},
        {"0000-12-31T00:00:00Z", false, 0},
        {"10000-01-01T00:00:00Z", false, 0},
        {"2000000000-01-01T00:00:00Z", false, 0},
        {"2026-12-22T10:00:00+18:01", false, 0},
        {"2026-12-22T10:00:00+02:60", false, 0},
        {"2026-12-22T10:00:00+99999999:00", false, 0},
        {"2026-12-22", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::int64_t ms = 0;
        EXPECT_EQ(ParseIso8601(c.text, ms), c.ok);
        EXPECT_EQ(ms, c.utcMillis);  // left as it was when refused
    }
}

TEST(WallClockTest, ManualClockRefusesStepsItCannotTake) {
    ManualClock clock(1767225600000);  // 2026-01-01
    // 1000.5 ms forward and 0.5 ms back have to add up to exactly 1000 ms.
    EXPECT_TRUE(clock.AdvanceSeconds(1.0005));
    EXPECT_TRUE(clock.AdvanceSeconds(-0.0005));
    EXPECT_EQ(clock.UtcMillis(), 1767225601000);
    // 3e11 s still fits in 64-bit milliseconds but is about 9,500 years, past the year 9999.
    for (double bad : {1e300, -1e300, 3e11, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(clock.AdvanceSeconds(bad));
        EXPECT_EQ(clock.UtcMillis(), 1767225601000);
    }
    // 7000 years of 365 days leave out the leap days, hence 9021 and not 9026.
    EXPECT_TRUE(clock.AdvanceSeconds(86400.0 * 365 * 7000));  // far, but still before the year 10000
    EXPECT_EQ(clock.LocalNow().DateString(), "9021-05-10");
}
