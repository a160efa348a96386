#pragma once
// CPU helpers over 32-bit RGBA surfaces (bytes R, G, B, A), used when glyphs, texts and
// shapes are built once for the texture cache.
#include <memory>

#include <SDL2/SDL_surface.h>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A transparent RGBA surface; null (with SDL's error) when SDL cannot allocate it.
SurfacePtr NewRgbaSurface(int width, int height);
// A copy of any surface in RGBA.
SurfacePtr ToRgba(SDL_Surface* source);
// Writes `source` scaled into dst's rect (replacing those pixels): area averaging when
// shrinking, bilinear when growing; colours are weighted by alpha so edges keep their hue.
void ResampleInto(const SDL_Surface& source, SDL_Surface& dst, SDL_Rect rect);
// Writes `source` unscaled at (x, y) of dst, replacing pixels, clipped to dst.
void CopyInto(const SDL_Surface& source, SDL_Surface& dst, int x, int y);

}  // namespace engine
