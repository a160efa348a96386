/*
 * Packs alpha maps into AlphaRuns, unpacks them through ForEachShown and expects the same bytes
 * back.
 */
#include "content/alpha_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace smile;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Shown(const AlphaRuns& runs, int w, int h) {
    Bytes out(static_cast<std::size_t>(w) * h, 0);
    // The assertion returns from this lambda only, so a texel out of range is reported and not
    // written outside the buffer.
    runs.ForEachShown([&](int x, int y, std::uint8_t a) {
        ASSERT_TRUE(x >= 0 && x < w && y >= 0 && y < h) << x << "," << y;
        out[static_cast<std::size_t>(y) * w + x] = a;
    });
    return out;
}

}  // namespace

// Every texel comes back where it was, across row ends and runs longer than a length holds.
TEST(AlphaRunsTest, EveryTexelComesBackAtItsPlace) {
    struct Case {
        const char* name;
        int w, h;
        Bytes alpha;
    };
    Bytes disc(300 * 300, 0);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            const int d = (x - 150) * (x - 150) + (y - 150) * (y - 150);
            // The ring between radius 120 and 122 gets values from 1 to 200. The + 1 keeps it from
            // holding zeros: d = 14400 gives 1.
            disc[y * 300 + x] = d < 120 * 120 ? 255 : d < 122 * 122 ? static_cast<std::uint8_t>(d % 200 + 1) : 0;
        }
    Bytes edges(7 * 3, 0);
    // Indexes 6 and 7 are the end of row 0 and the start of row 1: neighbours in memory, but not
    // in the picture.
    edges.front() = 9, edges[6] = 40, edges[7] = 41, edges.back() = 255;
    const Case cases[] = {
        {"empty", 5, 4, Bytes(20, 0)},
        {"solid past a run's longest", 400, 300, Bytes(400 * 300, 255)},
        {"zeros past a run's longest, then one texel", 400, 300, [] {
             Bytes b(400 * 300, 0);
             b.back() = 7;
             return b;
         }()},
        {"shown at both ends of rows", 7, 3, edges},
        {"a soft-edged disc", 300, 300, disc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shown(AlphaRuns(c.alpha, c.w), c.w, c.h), c.alpha);
    }
}
