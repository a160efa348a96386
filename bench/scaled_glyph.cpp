/*
 * Pads the glyph to a square surface, then shrinks it through a render target, putting the
 * caller's target back but leaving the draw colour transparent black.
 */
#include "scaled_glyph.h"

#include <algorithm>

SDL_Texture* ScaledGlyph(SDL_Renderer* renderer, TTF_Font* font, const char* emoji, int side) {
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, emoji, SDL_Color{255, 255, 255, 255});
    if (!glyph) return nullptr;
    const int full = std::max(glyph->w, glyph->h);
    SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, full, full, 32, SDL_PIXELFORMAT_RGBA32);
    // Copies alpha as it is instead of blending the glyph into the empty square.
    SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
    // A 136×128 glyph would sit 4 pixels down in a 136 square.
    SDL_Rect at{(full - glyph->w) / 2, (full - glyph->h) / 2, glyph->w, glyph->h};
    SDL_BlitSurface(glyph, nullptr, square, &at);
    SDL_FreeSurface(glyph);
    SDL_Texture* big = SDL_CreateTextureFromSurface(renderer, square);
    SDL_FreeSurface(square);
    SDL_SetTextureScaleMode(big, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(big, SDL_BLENDMODE_NONE);
    SDL_Texture* scaled = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, side, side);
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, scaled);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, big, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, target);
    SDL_DestroyTexture(big);
    // Blending was off only for the copy; frames need the transparent margin to show the
    // background.
    SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
    return scaled;
}
