#pragma once
// A sound: mono 16-bit samples at 44100 Hz, made by ClipSynth (half the bytes of floats, and
// more than a phone's speaker can tell apart).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    static constexpr int frequency = 44100;
    static constexpr float kFullScale = 32768.f;

    std::string name;
    std::vector<std::int16_t> data;

    // Sample i in [-1, 1].
    float sample(std::size_t i) const { return static_cast<float>(data[i]) / kFullScale; }

    int samples() const { return static_cast<int>(data.size()); }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(data.size()) / frequency; }
};

}  // namespace engine
