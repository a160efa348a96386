#pragma once
// SVG text drawn into an RGBA picture of a given size (the document's view box scaled to
// fit), through SDL_image's SVG loader.
#include <string>

#include "platform/render/surface_ops.h"

namespace engine {

class SvgRaster {
public:
    // Null when the text is not a drawable SVG document; `error` then says why.
    static SurfacePtr Rasterize(const std::string& svgText, int width, int height, std::string* error = nullptr);
};

}  // namespace engine
