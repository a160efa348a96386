#include "platform/render/tinted_copies.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr std::uint64_t kSweepFrames = 20;  // how often unused entries are looked for
constexpr std::uint64_t kKeepFrames = 60;  // unused this long, an entry goes
// Bounds on the count and the pixels (4 bytes a texel) of the copies: beyond them the copies
// drawn longest ago make room, then new pictures are drawn as asked.
constexpr std::size_t kMaxEntries = 512;
constexpr std::size_t kMaxBytes = 4u << 20;
// Copies not drawn in the last two frames, past this many bytes, go at once, oldest first: a
// panel that closed leaves megabytes of them that would otherwise wait out kKeepFrames.
constexpr std::size_t kKeptUnusedBytes = 1u << 20;

std::size_t Bytes(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

bool Plain(SDL_Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255; }

std::uint32_t Packed(SDL_Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

}  // namespace

template <class MakeCopy>
SDL_Texture* TintedCopies::Lookup(const Key& key, bool atOnce, MakeCopy&& bake) {
    if (const auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastFrame = frame_;
        return it->second.copy;
    }
    const bool steady = atOnce || seenBefore_.count(key) > 0;
    if (!steady || !MakeRoom(Bytes(key.w, key.h))) {
        seen_.insert(key);
        return nullptr;
    }
    // Kept even when SDL could not make it, so it is not retried every frame.
    SDL_Texture* copy = bake();
    entries_.emplace(key, Entry{copy, frame_, frame_});
    if (copy) bytes_ += Bytes(key.w, key.h);
    return copy;
}

bool TintedCopies::MakeRoom(std::size_t bytes) {
    while (entries_.size() >= kMaxEntries || bytes_ + bytes > kMaxBytes) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastFrame + 1 < frame_ && (oldest == entries_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        if (oldest == entries_.end()) return false;  // all drawn in this frame or the one before
        Drop(oldest->first, oldest->second);
        entries_.erase(oldest);
    }
    return true;
}

void TintedCopies::DropUnusedPast(std::size_t kept) {
    const auto isUnused = [this](const Entry& e) { return e.copy && e.lastFrame + 1 < frame_; };
    std::size_t unusedBytes = 0;
    for (const auto& [key, e] : entries_)
        if (isUnused(e)) unusedBytes += Bytes(key.w, key.h);
    if (unusedBytes <= kept) return;  // most frames: nothing more to do, nothing allocated
    std::vector<std::map<Key, Entry>::iterator> unused;
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (isUnused(it->second)) unused.push_back(it);
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
    for (auto it : unused) {
        if (unusedBytes <= kept) break;
        unusedBytes -= Bytes(it->first.w, it->first.h);
        Drop(it->first, it->second);
        entries_.erase(it);
    }
}

void TintedCopies::Drop(const Key& key, const Entry& e) {
    if (!e.copy) return;
    SDL_DestroyTexture(e.copy);
    bytes_ -= Bytes(key.w, key.h);
}

SDL_Texture* TintedCopies::Find(const Texture& texture, const SDL_Rect& src, SDL_Color tint, int w, int h) {
    if (!texture.sdl || texture.serial == 0 || w <= 0 || h <= 0) return nullptr;
    if (Plain(tint) && src.w == w && src.h == h) return nullptr;  // the fast blit already
    const Key key{texture.serial, src.x, src.y, src.w, src.h, w, h, Packed(tint)};
    return Lookup(key, false, [&] { return BakeCopy(texture.sdl, src, tint, w, h); });
}

SDL_Texture* TintedCopies::FindFill(SDL_Color color, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    color.a = 255;                                       // the fill's alpha is the copy's alpha mod
    const Key key{0, 0, 0, 0, 0, w, h, Packed(color)};  // serial 0 is no texture's
    if (SDL_Texture* repainted = entries_.count(key) ? nullptr : RepaintFill(key, color)) return repainted;
    // A clear costs less than one blended fill: made on first sight.
    return Lookup(key, true, [&] {
        return Bake(w, h, SDL_PIXELFORMAT_XBGR8888, [&] {
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
            return SDL_RenderClear(renderer_) == 0;
        });
    });
}

SDL_Texture* TintedCopies::RepaintFill(const Key& key, SDL_Color color) {
    // Fill copies come first in the map: no texture has serial 0.
    for (auto it = entries_.begin(); it != entries_.end() && it->first.serial == 0; ++it) {
        const Entry e = it->second;
        if (it->first.w != key.w || it->first.h != key.h || !e.copy || e.madeFrame + 1 != frame_ || e.lastFrame == frame_)
            continue;
        const bool ok = DrawInto(e.copy, [&] {
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
            return SDL_RenderClear(renderer_) == 0;
        });
        if (!ok) return nullptr;
        entries_.erase(it);
        entries_.emplace(key, Entry{e.copy, frame_, frame_});
        return e.copy;
    }
    return nullptr;
}

// Drawn by SDL itself with no blending: the copy holds the tinted, scaled texels, alpha too.
SDL_Texture* TintedCopies::BakeCopy(SDL_Texture* base, const SDL_Rect& src, SDL_Color tint, int w, int h) const {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(base, &mode);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(base, &r, &g, &b);
    SDL_GetTextureAlphaMod(base, &a);
    SDL_Texture* copy = Bake(w, h, SDL_PIXELFORMAT_RGBA32, [&] {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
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
SDL_Texture* TintedCopies::Bake(int w, int h, Uint32 format, Draw&& draw) const {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    if (!DrawInto(copy, draw)) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

template <class Draw>
bool TintedCopies::DrawInto(SDL_Texture* copy, Draw&& draw) const {
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    const bool ok = SDL_SetRenderTarget(renderer_, copy) == 0 && draw();
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    return ok;
}

SDL_Texture* TintedCopies::TakePlainCopy(const Texture& texture, int longer) {
    for (auto it = entries_.lower_bound(Key{texture.serial}); it != entries_.end() && it->first.serial == texture.serial; ++it) {
        const Key& k = it->first;
        const bool whole = k.sx == 0 && k.sy == 0 && k.sw == texture.width && k.sh == texture.height;
        if (!whole || k.tint != 0xffffffffu || std::max(k.w, k.h) != longer || !it->second.copy ||
            it->second.lastFrame + 1 < frame_)
            continue;
        SDL_Texture* copy = it->second.copy;
        bytes_ -= Bytes(k.w, k.h);
        entries_.erase(it);
        return copy;
    }
    return nullptr;
}

void TintedCopies::EndFrame() {
    seenBefore_.swap(seen_);
    seen_.clear();
    if (bytes_ > kKeptUnusedBytes) DropUnusedPast(kKeptUnusedBytes);
    if (++frame_ % kSweepFrames != 0) return;
    std::erase_if(entries_, [this](const auto& item) {
        if (item.second.lastFrame + kKeepFrames >= frame_) return false;
        Drop(item.first, item.second);
        return true;
    });
}

void TintedCopies::Clear() {
    for (auto& [key, e] : entries_)
        if (e.copy) SDL_DestroyTexture(e.copy);
    entries_.clear();
    seen_.clear();
    seenBefore_.clear();
    bytes_ = 0;
}

}  // namespace engine
