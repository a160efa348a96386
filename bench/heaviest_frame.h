#pragma once
// Weighs every frame the game draws by the texture bytes a bare program would hold to draw
// it (each tinted or sized copy made once, fills left as fills) and keeps the heaviest, with
// its pixels read back, for the bare start to draw again (bare_sdl_start --frame): the floor
// under the memory of a drawn session is what its heaviest screen needs.
#include <cstddef>
#include <string>
#include <vector>

#include "bare_frame.h"

class DrawRecorder;

class HeaviestFrame {
public:
    explicit HeaviestFrame(DrawRecorder& recorder) : recorder_(recorder) {}

    // Each frame as drawn, before it is presented.
    void Weigh(const BareFrame& frame);
    // False (with the reason on stderr) when the file cannot be written.
    bool Save(const std::string& path) const;

    std::size_t bytes() const { return bytes_; }
    int frameNumber() const { return frameNumber_; }  // 1 for the first frame drawn
    int frames() const { return frames_; }
    std::size_t textures() const { return pictures_.size(); }

private:
    // False when a texture the frame names is already gone.
    bool Keep(BareFrame frame);

    DrawRecorder& recorder_;
    BareFrame heaviest_;
    std::vector<BareFrame::Picture> pictures_;
    std::size_t bytes_ = 0;
    int frames_ = 0, frameNumber_ = 0;
};
