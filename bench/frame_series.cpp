/*
 * Works out summary figures over the stored frame times, each computed afresh from the whole list
 * and 0 when it is empty.
 */
#include "frame_series.h"

#include <algorithm>
#include <cmath>
#include <numeric>

double FrameSeries::Worst() const { return frames_.empty() ? 0 : *std::max_element(frames_.begin(), frames_.end()); }

double FrameSeries::Percentile(double p) const {
    if (frames_.empty()) return 0;
    std::vector<double> sorted = frames_;
    std::sort(sorted.begin(), sorted.end());
    // Of 50 frames, p 99 gives 49.5, rounded up to rank 50, the longest; the clamp lets p 0 read
    // the shortest.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

double FrameSeries::Mean() const {
    return frames_.empty() ? 0 : std::accumulate(frames_.begin(), frames_.end(), 0.0) / static_cast<double>(frames_.size());
}

int FrameSeries::Over(double ms) const {
    return static_cast<int>(std::count_if(frames_.begin(), frames_.end(), [ms](double f) { return f > ms; }));
}
