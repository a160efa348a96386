#pragma once
// Textures made once from CPU pictures and kept by key. With a bound, the least recently
// used entry goes when a new one would pass it (texts that change every second, such as
// timers, must not grow memory for ever).
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/render_device.h"
#include "platform/render/surface_ops.h"

namespace engine {

class TextureCache {
public:
    // maxEntries 0 = unbounded.
    TextureCache(SDL_Renderer* renderer, std::size_t maxEntries);
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for `key`, made from make() (a SurfacePtr) on a miss. A picture that
    // could not be made is remembered as missing, so it is not retried every frame.
    template <class Make>
    const Texture* Get(const std::string& key, Make&& make) {
        ++clock_;
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            EvictForOneMore();
            it = entries_.emplace(key, Entry{Upload(make().get()), 0}).first;
        }
        it->second.lastUse = clock_;
        return it->second.texture.sdl ? &it->second.texture : nullptr;
    }
    void Clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Texture texture;
        std::uint64_t lastUse = 0;
    };
    Texture Upload(SDL_Surface* picture) const;
    void EvictForOneMore();

    SDL_Renderer* renderer_;
    std::size_t maxEntries_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t clock_ = 0;
};

}  // namespace engine
