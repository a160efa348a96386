#pragma once
// The times of a run of frames, for the figures a player feels: the worst frame, the 99th
// percentile and the mean, rather than the mean of a warmed loop.
#include <vector>

class FrameSeries {
public:
    void Add(double ms) { frames_.push_back(ms); }
    bool empty() const { return frames_.empty(); }
    int count() const { return static_cast<int>(frames_.size()); }
    double Worst() const;
    double Percentile(double p) const;  // p in 0..100, nearest rank
    double Mean() const;
    int Over(double ms) const;  // how many frames took longer

private:
    std::vector<double> frames_;
};
