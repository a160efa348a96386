#pragma once
// An alpha mask kept as runs of equal bytes. A draw picture's regions are mostly wholly in
// or out of their box, so their masks, kept for as long as the game runs, take a small part
// of their texels' room.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace smile {

class AlphaRuns {
public:
    AlphaRuns() = default;
    // `alpha` is width × height bytes, rows from the top.
    AlphaRuns(const std::vector<std::uint8_t>& alpha, int width);

    // Calls f(x, y, alpha) for every texel whose alpha is not 0, rows from the top.
    template <class F>
    void ForEachShown(F f) const {
        int x = 0, y = 0;
        for (std::size_t i = 0; i < values_.size(); ++i) {
            const std::uint8_t a = values_[i];
            if (a == 0) {
                x += lengths_[i];
                y += x / width_, x %= width_;
                continue;
            }
            for (int n = lengths_[i]; n > 0; --n) {
                f(x, y, a);
                if (++x == width_) x = 0, ++y;
            }
        }
    }

private:
    int width_ = 0;
    std::vector<std::uint8_t> values_;
    std::vector<std::uint16_t> lengths_;  // a longer run is split
};

}  // namespace smile
