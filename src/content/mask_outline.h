#pragma once
// The outline of the opaque part of a picture's alpha mask, as one closed even-odd path:
// every boundary (outer edges and holes) traced along the pixel edges, simplified, and
// joined by bridges walked there and back, so a polygon collider holds exactly the pixels
// that show.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace smile {

class MaskOutline {
public:
    // `alpha` is width × height bytes, rows from the top; a pixel counts from `threshold` on.
    // Points are in pixel units, x right and y down, corners of pixels at whole numbers.
    // Empty when no pixel counts.
    static std::vector<engine::Vector2> Trace(const std::vector<std::uint8_t>& alpha, int width, int height,
                                              std::uint8_t threshold = 128, float tolerance = 0.75f);
};

}  // namespace smile
