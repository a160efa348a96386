/*
 * Draws SVG text through SDL_image and converts the result to RGBA only if the loader used another
 * format.
 */
#include "platform/render/svg_raster.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_rwops.h>

namespace engine {

SurfacePtr SvgRaster::Rasterize(const std::string& svgText, int width, int height, std::string* error) {
    // The stream reads svgText's own memory without copying it. The loader leaves the stream open,
    // so it is closed here whether or not loading worked.
    SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    SurfacePtr drawn(rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (!drawn) {
        if (error) *error = std::string("the SVG reader refused it: ") + IMG_GetError();
        return nullptr;
    }
    if (drawn->format->format == SDL_PIXELFORMAT_RGBA32) return drawn;
    SurfacePtr rgba = ToRgba(drawn.get());
    if (!rgba && error) *error = "out of memory for the picture";
    return rgba;
}

}  // namespace engine
