#pragma once
// How a careful SDL program draws an emoji at a fixed size: the glyph centred on a
// transparent square (as the game's sprites keep their proportions), scaled once by SDL
// into a texture of the size it is drawn at, so that every frame is a plain blit.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

// Null when the font has no glyph. The texture blends; the caller destroys it.
SDL_Texture* ScaledGlyph(SDL_Renderer* renderer, TTF_Font* font, const char* emoji, int side);
