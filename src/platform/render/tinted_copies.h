#pragma once
// Copies of textures with a tint and a drawn size baked in, for the software renderer. Its
// blitter copies a plain picture at its own size with a fast blend, but a tinted or scaled
// copy goes through a slow per-pixel path (about 15 × slower for a tint): a tinted ring
// or shadow behind each emoji made most of a level frame. A picture drawn with the same
// tint at the same size two frames running is from then on drawn from a copy made once
// (by SDL's own tint and scaling, so the pixels are the same); tints and sizes that change
// every frame (fades, pulses, particles) are drawn as asked. Copies not drawn for a second
// are dropped, sooner once those not drawn add up to a megabyte; past a bound on their count
// or their pixels, those drawn longest ago make room, and when all are in use new pictures
// are drawn as asked.
#include <SDL2/SDL_render.h>

#include <compare>
#include <cstdint>
#include <map>
#include <set>

#include "platform/render/render_device.h"

namespace engine {

class TintedCopies {
public:
    explicit TintedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TintedCopies() { Clear(); }
    TintedCopies(const TintedCopies&) = delete;
    TintedCopies& operator=(const TintedCopies&) = delete;

    // The texture to copy untinted at w×h in place of `src` of `texture` tinted and drawn at
    // w×h; null when it should be drawn as asked (already plain, or not steady yet).
    SDL_Texture* Find(const Texture& texture, const SDL_Rect& src, SDL_Color tint, int w, int h);
    // The same for a blended fill of `color` over w×h: the copy is the opaque colour without
    // an alpha channel, made by a clear rather than by scaling a texel (the dim panel over
    // the whole frame took 5 ms so), to be drawn with the fill's alpha as its alpha mod: the
    // blitter's constant-alpha path, so a fill that fades in keeps one copy. A fill whose
    // colour changes every frame (a tween from clear) repaints the copy it made the frame
    // before rather than holding one more full-screen copy a frame.
    SDL_Texture* FindFill(SDL_Color color, int w, int h);
    // `texture` drawn whole at w×h into a texture of its own, as the copies are made (the same
    // pixels); the caller owns it.
    SDL_Texture* ScaledCopy(const Texture& texture, int w, int h) const {
        return BakeCopy(texture.sdl, {0, 0, texture.width, texture.height}, {255, 255, 255, 255}, w, h);
    }
    // The untinted copy of the whole of `texture` whose longer side is `longer`, drawn in this
    // frame or the last, handed over (the caller owns it from now on): null when there is none.
    SDL_Texture* TakePlainCopy(const Texture& texture, int longer);
    void EndFrame();
    void Clear();
    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }  // of the copies made

private:
    struct Key {
        std::uint64_t serial = 0;
        int sx = 0, sy = 0, sw = 0, sh = 0, w = 0, h = 0;
        std::uint32_t tint = 0;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        SDL_Texture* copy = nullptr;  // null: SDL could not make it
        std::uint64_t lastFrame = 0;
        std::uint64_t madeFrame = 0;
    };
    // The key's copy, made by bake() on its second frame running (atOnce: on its first).
    template <class MakeCopy>
    SDL_Texture* Lookup(const Key& key, bool atOnce, MakeCopy&& bake);
    // A w×h target texture of `format` drawn by draw() with the renderer's state kept around it.
    template <class Draw>
    SDL_Texture* Bake(int w, int h, Uint32 format, Draw&& draw) const;
    SDL_Texture* BakeCopy(SDL_Texture* base, const SDL_Rect& src, SDL_Color tint, int w, int h) const;
    // draw() into `copy` as the render target, the renderer's state kept around it.
    template <class Draw>
    bool DrawInto(SDL_Texture* copy, Draw&& draw) const;
    // Drops copies drawn before the last frame, oldest first, until one of `bytes` fits;
    // false when it still does not.
    bool MakeRoom(std::size_t bytes);
    // Drops copies not drawn in this frame or the last, oldest first, till those left of them
    // come to no more than `kept` bytes.
    void DropUnusedPast(std::size_t kept);
    // Lets go of an entry's copy (the entry itself stays in the map).
    void Drop(const Key& key, const Entry& e);
    // A w×h fill copy made the frame before and not drawn in this one, taken over for `key`.
    SDL_Texture* RepaintFill(const Key& key, SDL_Color color);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    // Draws made as asked this frame and the one before, apart from the copies: those that
    // change every frame (a shower of particles) come and go without crowding out the copies.
    std::set<Key> seen_, seenBefore_;
    std::uint64_t frame_ = 1;
    std::size_t bytes_ = 0;
};

}  // namespace engine
