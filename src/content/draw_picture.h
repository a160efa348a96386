#pragma once
// A picture of a draw level, split into the regions the player paints, as loaded from its
// SVG file. The pixels are made when first drawn (engine::Pictures); this keeps what the
// level's objects need: sprite names, sizes and places in world units, hit outlines.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace smile {

struct DrawPicture {
    struct Region {
        std::string sprite;                   // picture name of the painted region
        engine::Vector2 position, size;       // centre and size, from the picture's centre
        std::vector<engine::Vector2> outline; // even-odd hit path round the centre
    };
    std::string file;
    engine::Vector2 size;                     // the whole picture
    // The blank page under the regions, the ink lines over them, and the drawn details
    // over everything ("" when the file has none).
    std::string paper, lines, decor;
    std::vector<Region> regions;
};

}  // namespace smile
