#pragma once
// Textures made once from CPU pictures and kept by key. With bounds, the least recently
// used entries go when a new one would pass them (texts that change every second, such as
// timers, and the pictures of every level played must not grow memory for ever). Past the
// kept bytes, a frame that needs more than that keeps its own rather than making them anew
// every frame, up to the hard bound: what the frame just ended did not draw goes as the next
// begins, and a texture made within a frame spares those drawn in the last one, which may
// yet be drawn later in this one.
// A texture made ahead is held until it is first drawn or for a number of frames, as if
// drawn in every frame: what comes after it in the queue must not push it out before the
// level or panel it was made for shows. It counts in the kept bytes, so the last screen's
// textures do not linger on top of the coming one's.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/render_device.h"
#include "platform/render/surface_ops.h"

namespace engine {

class TextureCache {
public:
    // maxEntries 0: no bound on the count; maxBytes 0: none on the pixels (4 bytes a texel);
    // keptBytes 0: the same as maxBytes.
    TextureCache(SDL_Renderer* renderer, std::size_t maxEntries, std::size_t maxBytes = 0, std::size_t keptBytes = 0);
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for `key`, made from make() (a SurfacePtr) on a miss. A picture that
    // could not be made is remembered as missing, so it is not retried every frame.
    template <class Make>
    const Texture* Get(const std::string& key, Make&& make) {
        return Got(key, [&] { return Upload(make().get()); });
    }
    // The same with bake() making the SDL texture itself (a copy drawn by the renderer).
    template <class Bake>
    const Texture* GetBaked(const std::string& key, Bake&& bake) {
        return Got(key, [&] { return Adopt(bake()); });
    }
    // The texture for `key` if it is held (got, as by Get), else null.
    const Texture* Find(const std::string& key);
    // The entry for `key`, which must be held, from now on drawn from `texture` (owned from
    // now on, a new texture to the copies made of the old).
    const Texture* Replace(const std::string& key, SDL_Texture* texture);
    bool Holds(const std::string& key) const { return entries_.contains(key); }
    // Lets the entry for `key` go, if there is one.
    void Drop(const std::string& key);
    // Textures got from now on are this frame's; those past the kept bytes that the frame
    // just ended did not draw go.
    void BeginFrame();
    // The entry for `key`, if any, is held until got again or for the coming `frames`.
    void HoldFor(const std::string& key, std::uint64_t frames);
    void Clear();
    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Texture texture;
        std::uint64_t lastUse = 0;
        std::uint64_t heldUntil = 0;  // the first frame it is no longer held in
    };
    template <class Make>
    const Texture* Got(const std::string& key, Make&& make) {
        ++clock_;
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            const Texture made = make();
            EvictFor(1, Bytes(made), lastFrameStart_);
            bytes_ += Bytes(made);
            it = entries_.emplace(key, Entry{made, 0}).first;
        }
        return Use(it->second);
    }
    const Texture* Use(Entry& entry) {
        entry.lastUse = clock_;
        entry.heldUntil = 0;  // drawn: an entry like any other
        return entry.texture.sdl ? &entry.texture : nullptr;
    }
    Texture Upload(SDL_Surface* picture) const;
    // An SDL texture made elsewhere, owned from now on.
    static Texture Adopt(SDL_Texture* texture);
    static std::size_t Bytes(const Texture& t) { return static_cast<std::size_t>(t.width) * t.height * 4; }
    // Makes room for `count` more entries of `bytes` in all, sparing past the kept bytes the
    // entries got since `spared` (a clock value).
    void EvictFor(std::size_t count, std::size_t bytes, std::uint64_t spared);

    SDL_Renderer* renderer_;
    std::size_t maxEntries_, maxBytes_, keptBytes_;
    std::size_t bytes_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t clock_ = 0;
    std::uint64_t frameStart_ = 0;
    std::uint64_t lastFrameStart_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
