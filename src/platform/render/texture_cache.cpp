/*
 * Keeps SDL textures by string key and destroys the least recently used when a count or byte bound
 * is passed. A lookup that finds or makes an entry ticks clock_ and stamps the entry's lastUse;
 * BeginFrame turns that clock into frame boundaries, by which EvictFor spares recent entries.
 * bytes_ must follow each insertion, replacement and removal. A pointer handed out stays good
 * until its entry is erased.
 */
#include "platform/render/texture_cache.h"

#include <algorithm>

#include <SDL2/SDL_render.h>

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t maxEntries, std::size_t maxBytes, std::size_t keptBytes)
    : renderer_(renderer), maxEntries_(maxEntries), maxBytes_(maxBytes), keptBytes_(keptBytes > 0 ? keptBytes : maxBytes) {}

void TextureCache::Clear() {
    for (auto& [key, entry] : entries_)
        if (entry.texture.sdl) SDL_DestroyTexture(entry.texture.sdl);
    entries_.clear();
    bytes_ = 0;
}

namespace {

// Starts at 1: TintedCopies makes no copies of a texture with serial 0 and uses 0 in its fill
// keys.
std::uint64_t NextSerial() {
    static std::uint64_t made = 0;
    return ++made;
}

}  // namespace

Texture TextureCache::Upload(SDL_Surface* picture) const {
    if (!picture) return {};
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, picture);
    if (!t) return {};
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return {t, picture->w, picture->h, NextSerial()};
}

Texture TextureCache::Adopt(SDL_Texture* texture) {
    Texture t{texture, 0, 0, 0};
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &t.width, &t.height) != 0) return {};
    t.serial = NextSerial();
    return t;
}

const Texture* TextureCache::Find(const std::string& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    ++clock_;
    return Use(it->second);
}

const Texture* TextureCache::Replace(const std::string& key, SDL_Texture* texture) {
    Entry& entry = entries_.at(key);
    if (entry.texture.sdl) SDL_DestroyTexture(entry.texture.sdl);
    // Must come before the new texture is stored, while the entry still has the old size.
    bytes_ -= Bytes(entry.texture);
    entry.texture = Adopt(texture);
    bytes_ += Bytes(entry.texture);
    return Use(entry);
}

void TextureCache::Drop(const std::string& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    if (it->second.texture.sdl) SDL_DestroyTexture(it->second.texture.sdl);
    bytes_ -= Bytes(it->second.texture);
    entries_.erase(it);
}

void TextureCache::HoldFor(const std::string& key, std::uint64_t frames) {
    const auto it = entries_.find(key);
    // With frames_ at 10 and frames at 3 this is 14: the entry is still held as BeginFrame ends
    // frame 13, since frames_ goes up after the eviction.
    if (it != entries_.end()) it->second.heldUntil = frames_ + frames + 1;
}

void TextureCache::BeginFrame() {
    // Runs before frameStart_ moves on, so entries used in the frame just ended are the spared
    // ones.
    EvictFor(0, 0, frameStart_);
    lastFrameStart_ = frameStart_;
    frameStart_ = clock_ + 1;
    ++frames_;
}

void TextureCache::EvictFor(std::size_t count, std::size_t bytes, std::uint64_t spared) {
    const auto full = [&] {
        return (maxEntries_ > 0 && entries_.size() + count > maxEntries_) || (maxBytes_ > 0 && bytes_ + bytes > maxBytes_);
    };
    const auto pastKept = [&] { return keptBytes_ > 0 && bytes_ + bytes > keptBytes_; };
    while (!entries_.empty() && (full() || pastKept())) {
        // Worked out anew each round: past a hard bound the oldest entry goes even if held or
        // spared, but once only the kept bytes are passed, holds count again.
        const bool hard = full();
        // Past the kept bytes only, a held entry is as good as drawn in this frame.
        const auto age = [&](const Entry& e) { return !hard && e.heldUntil > frames_ ? clock_ + 1 : e.lastUse; };
        const auto oldest = std::min_element(entries_.begin(), entries_.end(), [&](const auto& a, const auto& b) {
            return age(a.second) < age(b.second);
        });
        if (!hard && age(oldest->second) >= spared) return;  // all spared
        if (oldest->second.texture.sdl) SDL_DestroyTexture(oldest->second.texture.sdl);
        bytes_ -= Bytes(oldest->second.texture);
        entries_.erase(oldest);
    }
}

}  // namespace engine
