/*
 * Packs the mask into two parallel lists, the values and the lengths of their runs.
 */
#include "content/alpha_runs.h"

#include <limits>

namespace smile {

AlphaRuns::AlphaRuns(const std::vector<std::uint8_t>& alpha, int width) : width_(width) {
    constexpr int kLongest = std::numeric_limits<std::uint16_t>::max();
    for (const std::uint8_t a : alpha) {
        // A run closes at 65535, the most its 16-bit length can hold, so 70000 equal bytes become
        // runs of 65535 and 4465.
        if (!values_.empty() && values_.back() == a && lengths_.back() < kLongest) {
            ++lengths_.back();
            continue;
        }
        values_.push_back(a);
        lengths_.push_back(1);
    }
    values_.shrink_to_fit();
    lengths_.shrink_to_fit();
}

}  // namespace smile
