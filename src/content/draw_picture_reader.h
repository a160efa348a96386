#pragma once
// Reads a draw level's picture from an SVG file: each top-level shape is a region (painted
// in its own fill colour), except those whose id starts with "decor", which are details
// drawn over the whole picture. Later shapes cover earlier ones, so a region is what shows
// of it. Each region's hit outline is traced from the pixels that show.
#include <atomic>
#include <memory>
#include <string>

#include "content/draw_picture.h"

namespace smile {

class DrawPictureReader {
public:
    static constexpr int kMinRegions = 4, kMaxRegions = 9;
    // Texels across the longer side, and the picture's longer side in world units.
    static constexpr int kRasterSize = 512;
    static constexpr float kWorldSize = 6.6f;
    // A region smaller than this many texels (a square of 0.5 world units) is too small to tap.
    static constexpr int kMinRegionTexels = 1600;

    // Throws ContentError naming the file and the reason. `key` names its pictures. Once
    // `stop` is set, the next region to draw throws instead.
    static std::shared_ptr<const DrawPicture> Load(const std::string& file, const std::string& key,
                                                   const std::atomic<bool>* stop = nullptr);
    // What can be told without drawing: the file opens, parses and has a fitting number of
    // regions. Throws like Load.
    static void Check(const std::string& file);
    static std::shared_ptr<const DrawPicture> Parse(const std::string& svgText, const std::string& file,
                                                    const std::string& key, const std::atomic<bool>* stop = nullptr);
};

}  // namespace smile
