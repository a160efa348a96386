#pragma once
// A sound: mono samples in [-1, 1] at 44100 Hz, made at start-up by ClipSynth.
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    static constexpr int frequency = 44100;

    std::string name;
    std::vector<float> data;

    int samples() const { return static_cast<int>(data.size()); }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(data.size()) / frequency; }
};

}  // namespace engine
