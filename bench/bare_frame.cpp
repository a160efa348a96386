/*
 * Keeps a frame as a flat command list with shared vertex and index pools, and plays the list back
 * as SDL calls in the order recorded. In between the list can be rewritten in place: one pass
 * points copies at textures tinted and sized beforehand, another renumbers the texture indices
 * without gaps. Both change what an index means, so the vector given to a later replay has to
 * match the last rewrite. A saved frame holds the commands and pools as they lie in memory, and
 * loading checks their ranges before it accepts them.
 */
#include "bare_frame.h"

#include <cstring>
#include <set>

// The reference points into commands_ and the next Add() may move that vector, so callers fill the
// command in at once.
BareFrame::Command& BareFrame::Add(Kind kind, int texture) {
    Command& c = commands_.emplace_back();
    c.kind = kind;
    c.texture = texture;
    return c;
}

void BareFrame::Clear(SDL_Color color) { Add(Kind::Clear).color = color; }

void BareFrame::Clip(const SDL_Rect* rect) {
    Command& c = Add(rect ? Kind::Clip : Kind::NoClip);
    if (rect) c.rect = *rect;
}

void BareFrame::Copy(int texture, SDL_Rect src, SDL_FRect dst, SDL_Color tint) {
    Command& c = Add(Kind::Copy, texture);
    c.rect = src;
    c.dst = dst;
    c.color = tint;
    ++copies_;
}

void BareFrame::Fill(SDL_FRect rect, SDL_Color color) {
    Command& c = Add(Kind::Fill);
    c.dst = rect;
    c.color = color;
    ++fills_;
}

void BareFrame::Geometry(int texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    Command& c = Add(Kind::Geometry, texture);
    // Both starts are taken before the inserts below. With 8 vertices already pooled, a quad gets
    // firstVertex 8 and vertexCount 4, while its indices are stored unchanged as 0 to 3.
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = static_cast<int>(vertices.size());
    c.firstIndex = static_cast<int>(indices_.size());
    c.indexCount = static_cast<int>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    (texture >= 0 ? texturedTriangles_ : plainTriangles_) += c.indexCount / 3;
}

namespace {

// The source rect tinted and scaled into a texture of its own, by SDL with no blending.
SDL_Texture* TintedTexture(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& src, SDL_Color tint, int w,
                           int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_SetRenderTarget(renderer, t);
    // A new target texture has undefined pixels until something is drawn to it.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // Without blending, the copy writes colour and alpha straight through, so a half-transparent
    // texel keeps its alpha instead of being mixed with the cleared target.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    SDL_RenderCopy(renderer, source, &src, nullptr);
    // The colour and alpha mods stay as set above; Replay() sets both again before it draws from a
    // texture.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// A white pixel, the source of a fill drawn as a copy.
int WhitePixel(SDL_Renderer* renderer, std::vector<SDL_Texture*>& textures, BareFrame::Pretinted& made) {
    // A width and height of 0 keep this key apart from those of PretintedCopy(), which are above
    // 0, so the pixel can share the map and is made once per map.
    const auto key = std::make_tuple(-1, 0, 0, 0, 0, Uint32{0}, 0, 0);
    if (auto it = made.find(key); it != made.end()) return it->second;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 white = 0xffffffffu;
    SDL_UpdateTexture(t, nullptr, &white, 4);
    textures.push_back(t);
    return made.emplace(key, static_cast<int>(textures.size()) - 1).first->second;
}

}  // namespace

bool BareFrame::PretintedCopy(const Command& c, CopyKey& key) {
    const SDL_Color tint = c.color;
    // Sizes are cut to whole pixels: 43.7 becomes 43, and anything under one pixel becomes 0 and
    // gets no key.
    const int w = static_cast<int>(c.dst.w), h = static_cast<int>(c.dst.h);
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // An untinted copy at its source's own size gains nothing from another texture. This also lets
    // a second Pretint() pass leave alone the copies that the first one rewrote.
    if (c.kind != Kind::Copy || w <= 0 || h <= 0 || (plain && c.rect.w == w && c.rect.h == h)) return false;
    // One byte per channel, red highest: the tint {255, 128, 0, 255} packs to 0xff8000ff.
    const Uint32 packed = static_cast<Uint32>(tint.r) << 24 | static_cast<Uint32>(tint.g) << 16 |
                          static_cast<Uint32>(tint.b) << 8 | tint.a;
    key = std::make_tuple(c.texture, c.rect.x, c.rect.y, c.rect.w, c.rect.h, packed, w, h);
    return true;
}

// The values in made are indices into textures, so the two must be kept together when several
// frames share them. The counters still tell what was recorded: a fill turned into a copy counts
// as a fill.
void BareFrame::Pretint(SDL_Renderer* renderer, std::vector<SDL_Texture*>& textures, Pretinted& made, Fills fills) {
    for (Command& c : commands_) {
        if (c.kind == Kind::Fill && fills == Fills::AsCopies) {  // a copy of a white pixel, tinted and stretched
            // The kind changes before PretintedCopy() is asked, since that accepts copies alone.
            // The fill's colour stays in c.color and so becomes the tint of the white pixel.
            c.kind = Kind::Copy;
            c.texture = WhitePixel(renderer, textures, made);
            c.rect = {0, 0, 1, 1};
        }
        CopyKey key;
        if (!PretintedCopy(c, key)) continue;
        const int w = std::get<6>(key), h = std::get<7>(key);
        auto it = made.find(key);
        if (it == made.end()) {
            textures.push_back(TintedTexture(renderer, textures[static_cast<std::size_t>(c.texture)], c.rect, c.color, w, h));
            it = made.emplace(key, static_cast<int>(textures.size()) - 1).first;
        }
        c.texture = it->second;
        // Tint and scale are now in the texture's pixels, so the command goes back to the whole
        // texture and white; keeping the old colour would tint twice.
        c.rect = {0, 0, w, h};
        c.color = {255, 255, 255, 255};
        // The whole-pixel size makes the copy one to one: a dst 43.7 wide becomes 43, while x and
        // y keep their fractions.
        c.dst.w = static_cast<float>(w);
        c.dst.h = static_cast<float>(h);
    }
}

std::size_t BareFrame::HeldBytes(const std::function<SDL_Point(int)>& size) const {
    std::set<CopyKey> copies;
    std::set<int> asItIs;
    for (const Command& c : commands_) {
        if (c.texture < 0) continue;
        CopyKey key;
        // Uses the same key as Pretint(), so equal copies count once: 200 sprites of one glyph at
        // 43 by 43 take 43 * 43 * 4 = 7396 bytes. A source drawn solely tinted or scaled is not
        // counted itself.
        if (PretintedCopy(c, key)) copies.insert(key);
        else asItIs.insert(c.texture);
    }
    std::size_t bytes = 0;
    for (const CopyKey& key : copies) bytes += static_cast<std::size_t>(std::get<6>(key)) * std::get<7>(key) * 4;
    for (const int texture : asItIs) {
        const SDL_Point s = size(texture);
        bytes += static_cast<std::size_t>(s.x) * s.y * 4;
    }
    return bytes;
}

std::vector<int> BareFrame::Compact() {
    std::map<int, int> renumbered;
    std::vector<int> old;
    for (Command& c : commands_) {
        if (c.texture < 0) continue;
        // Numbers go by first use, and emplace() keeps an existing entry: textures 7, 3, 7 become
        // 0, 1, 0, and old is {7, 3}.
        const auto [it, added] = renumbered.emplace(c.texture, static_cast<int>(old.size()));
        if (added) old.push_back(c.texture);
        c.texture = it->second;
    }
    return old;
}

namespace {

template <class T>
bool Write(std::FILE* out, const T* data, std::size_t count) {
    // The count goes first as 32 bits, then the items as raw memory, so the reader needs the same
    // type layout and byte order.
    const auto n = static_cast<std::uint32_t>(count);
    return std::fwrite(&n, sizeof n, 1, out) == 1 && (count == 0 || std::fwrite(data, sizeof(T), count, out) == count);
}

// At most `limit` items: a damaged count must not ask for gigabytes.
template <class T>
bool Read(std::FILE* in, std::vector<T>& data, std::size_t limit) {
    std::uint32_t n = 0;
    if (std::fread(&n, sizeof n, 1, in) != 1 || n > limit) return false;
    data.resize(n);
    return n == 0 || std::fread(data.data(), sizeof(T), n, in) == n;
}

constexpr char kMagic[8] = {'S', 'L', 'F', 'R', 'A', 'M', 'E', '1'};
// Caps one picture at 8192 * 8192 * 4 = 268435456 bytes, which still fits the 32-bit count before
// its pixels.
constexpr int kMaxSide = 8192;

}  // namespace

// Load() reads in this same order, so a change here needs its match there. After the first failed
// write, ok stays false and skips the rest.
bool BareFrame::Save(std::FILE* out, const std::vector<Picture>& pictures) const {
    bool ok = std::fwrite(kMagic, sizeof kMagic, 1, out) == 1;
    const auto count = static_cast<std::uint32_t>(pictures.size());
    ok = ok && std::fwrite(&count, sizeof count, 1, out) == 1;
    for (const Picture& p : pictures) {
        const int size[2] = {p.w, p.h};
        // rgba must hold exactly w * h * 4 bytes, as Load() refuses any other length.
        ok = ok && std::fwrite(size, sizeof size, 1, out) == 1 && Write(out, p.rgba.data(), p.rgba.size());
    }
    const int counts[4] = {copies_, fills_, texturedTriangles_, plainTriangles_};
    return ok && std::fwrite(counts, sizeof counts, 1, out) == 1 && Write(out, commands_.data(), commands_.size()) &&
           Write(out, vertices_.data(), vertices_.size()) && Write(out, indices_.data(), indices_.size());
}

bool BareFrame::Load(std::FILE* in, const std::function<bool(const Picture&)>& take, const char*& error) {
    char magic[sizeof kMagic] = {};
    std::uint32_t count = 0;
    if (std::fread(magic, sizeof magic, 1, in) != 1 || std::memcmp(magic, kMagic, sizeof magic) != 0 ||
        std::fread(&count, sizeof count, 1, in) != 1 || count > 65536) {
        error = "not a frame file";
        return false;
    }
    Picture p;
    for (std::uint32_t i = 0; i < count; ++i) {
        int size[2] = {};
        const bool sized = std::fread(size, sizeof size, 1, in) == 1 && size[0] > 0 && size[1] > 0 &&
                           size[0] <= kMaxSide && size[1] <= kMaxSide;
        // The size fixes the length: 3 by 2 needs 24 bytes. Read() turns down a larger count, and
        // the comparison below a smaller one.
        const std::size_t bytes = sized ? static_cast<std::size_t>(size[0]) * size[1] * 4 : 0;
        if (!sized || !Read(in, p.rgba, bytes) || p.rgba.size() != bytes) {
            error = "a picture is cut short or out of size";
            return false;
        }
        p.w = size[0];
        p.h = size[1];
        if (!take(p)) {
            error = "a picture could not be taken";
            return false;
        }
    }
    int counts[4] = {};
    // Valid() comes last because it needs all three vectors. A failure here can leave them
    // replaced with the counters unchanged, so the frame is usable only after true is returned.
    if (std::fread(counts, sizeof counts, 1, in) != 1 || !Read(in, commands_, 1u << 20) ||
        !Read(in, vertices_, 1u << 24) || !Read(in, indices_, 1u << 24) || !Valid(count)) {
        error = "the drawing commands are cut short or name what is not there";
        return false;
    }
    copies_ = counts[0];
    fills_ = counts[1];
    texturedTriangles_ = counts[2];
    plainTriangles_ = counts[3];
    return true;
}

bool BareFrame::Valid(std::size_t textures) const {
    for (const Command& c : commands_) {
        // Compared as int so that -1, no texture, passes; as an unsigned value it would exceed any
        // count.
        if (c.texture >= static_cast<int>(textures)) return false;
        if (c.kind != Kind::Geometry) continue;
        // Signs are checked before the casts, which would turn a negative into a huge number. The
        // sums are made in size_t, where two large ints do not overflow.
        if (c.firstVertex < 0 || c.vertexCount < 0 || c.firstIndex < 0 || c.indexCount < 0 ||
            static_cast<std::size_t>(c.firstVertex) + static_cast<std::size_t>(c.vertexCount) > vertices_.size() ||
            static_cast<std::size_t>(c.firstIndex) + static_cast<std::size_t>(c.indexCount) > indices_.size())
            return false;
        for (int i = 0; i < c.indexCount; ++i) {
            // Indices count from the command's first vertex, so with a vertexCount of 4 an index
            // of 4 fails even if the pool holds more.
            const int v = indices_[static_cast<std::size_t>(c.firstIndex + i)];
            if (v < 0 || v >= c.vertexCount) return false;
        }
    }
    return true;
}

void BareFrame::Replay(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures) const {
    for (const Command& c : commands_) {
        // Indices are not checked here: textures must reach past the highest one the commands
        // name.
        SDL_Texture* texture = c.texture >= 0 ? textures[static_cast<std::size_t>(c.texture)] : nullptr;
        switch (c.kind) {
            case Kind::Clear:
                // Drops a clip left by an earlier command or replay, which would otherwise limit
                // the draws after the clear.
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(renderer);
                break;
            case Kind::Clip: SDL_RenderSetClipRect(renderer, &c.rect); break;
            case Kind::NoClip: SDL_RenderSetClipRect(renderer, nullptr); break;
            case Kind::Copy:
                // The mods belong to the texture and outlast the call, so each copy sets its own.
                SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(texture, c.color.a);
                SDL_RenderCopyF(renderer, texture, &c.rect, &c.dst);
                break;
            case Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer, &c.dst);
                break;
            case Kind::Geometry:
                if (texture) {
                    SDL_SetTextureColorMod(texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(texture, 255);
                } else {
                    // Untextured triangles take the renderer's draw blend mode, textured ones that
                    // of their texture.
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                }
                // The vertex pointer moves to the command's first vertex, which is what lets the
                // stored indices start from 0.
                SDL_RenderGeometry(renderer, texture, vertices_.data() + c.firstVertex, c.vertexCount,
                                   indices_.data() + c.firstIndex, c.indexCount);
                break;
        }
    }
    SDL_RenderPresent(renderer);
}
