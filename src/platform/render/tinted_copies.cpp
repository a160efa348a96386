/*
 * Swaps tinted or scaled draws for ready-made copies once the same draw is asked for in two
 * consecutive frames. Find and FindFill build a key and pass it to Lookup, which counts frames and
 * bakes through a callback into a render target texture. EndFrame has to run once per frame: it
 * moves the frame count that Lookup compares against and sweeps out stale entries. The copies stay
 * owned here, so a returned pointer lasts only until a sweep or Clear.
 */
#include "platform/render/tinted_copies.h"

namespace engine {

namespace {

constexpr std::uint64_t kSweepFrames = 60;  // how often unused entries are looked for
constexpr std::uint64_t kKeepFrames = 180;  // unused this long, an entry goes
constexpr std::size_t kMaxEntries = 512;    // beyond this, new pictures are drawn as asked
constexpr std::size_t kMaxBytes = 8u << 20;  // the same for the copies' pixels (4 bytes a texel)

std::size_t Bytes(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

bool Plain(SDL_Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255; }

std::uint32_t Packed(SDL_Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

}  // namespace

// The first request only notes the frame. Asked in frame 5 and again in 6, the entry is baked,
// since 5 + 1 is 6; asked next in 7 instead, it starts waiting afresh. A repeat within one frame
// does not count as steady.
template <class MakeCopy>
SDL_Texture* TintedCopies::Lookup(const Key& key, MakeCopy&& bake) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (entries_.size() < kMaxEntries) entries_.emplace(key, Entry{nullptr, frame_, false});
        return nullptr;
    }
    Entry& e = it->second;
    // An entry refused for lack of room stays unbaked, so it can still get its copy in a later
    // frame.
    if (!e.baked && e.lastFrame + 1 == frame_ && bytes_ + Bytes(key.w, key.h) <= kMaxBytes) {
        e.copy = bake();
        e.baked = true;
        if (e.copy) bytes_ += Bytes(key.w, key.h);
    }
    e.lastFrame = frame_;
    return e.copy;
}

SDL_Texture* TintedCopies::Find(const Texture& texture, const SDL_Rect& src, SDL_Color tint, int w, int h) {
    // Serial 0 is kept for the keys of fills, so a texture carrying it must not reach the map.
    if (!texture.sdl || texture.serial == 0 || w <= 0 || h <= 0) return nullptr;
    if (Plain(tint) && src.w == w && src.h == h) return nullptr;  // the fast blit already
    const Key key{texture.serial, src.x, src.y, src.w, src.h, w, h, Packed(tint)};
    return Lookup(key, [&] { return BakeCopy(texture.sdl, src, tint, w, h); });
}

SDL_Texture* TintedCopies::FindFill(SDL_Color color, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    const Key key{0, 0, 0, 0, 0, w, h, Packed(color)};  // serial 0 is no texture's
    return Lookup(key, [&] {
        return Bake(w, h, [&] {
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            return SDL_RenderClear(renderer_) == 0;
        });
    });
}

// Drawn by SDL itself with no blending: the copy holds the tinted, scaled texels, alpha too.
SDL_Texture* TintedCopies::BakeCopy(SDL_Texture* base, const SDL_Rect& src, SDL_Color tint, int w, int h) const {
    // The base texture is also drawn directly elsewhere, so its blend mode and both mods are saved
    // and put back after the bake.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(base, &mode);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(base, &r, &g, &b);
    SDL_GetTextureAlphaMod(base, &a);
    SDL_Texture* copy = Bake(w, h, [&] {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Texels are written as they are, alpha included. Blending here would apply alpha once now
        // and again when the copy is drawn.
        SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(base, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(base, tint.a);
        return SDL_RenderCopy(renderer_, base, &src, nullptr) == 0;
    });
    SDL_SetTextureBlendMode(base, mode);
    SDL_SetTextureColorMod(base, r, g, b);
    SDL_SetTextureAlphaMod(base, a);
    return copy;
}

template <class Draw>
SDL_Texture* TintedCopies::Bake(int w, int h, Draw&& draw) const {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    // A bake happens in the middle of a frame, so the target, clip and draw colour in use are
    // noted before the target changes.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    const bool ok = SDL_SetRenderTarget(renderer_, copy) == 0 && draw();
    SDL_SetRenderTarget(renderer_, target);
    // Set after the old target is back, so the clip lands on it and not on the copy; null turns
    // clipping off.
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

void TintedCopies::EndFrame() {
    if (++frame_ % kSweepFrames != 0) return;
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& e = item.second;
        // Entries go only on a sweep: one last drawn in frame 10 survives frame 180, as 10 + 180
        // is not below it, and goes at 240.
        if (e.lastFrame + kKeepFrames >= frame_) return false;
        if (e.copy) {
            SDL_DestroyTexture(e.copy);
            bytes_ -= Bytes(item.first.w, item.first.h);
        }
        return true;
    });
}

void TintedCopies::Clear() {
    for (auto& [key, e] : entries_)
        if (e.copy) SDL_DestroyTexture(e.copy);
    entries_.clear();
    bytes_ = 0;
}

}  // namespace engine
