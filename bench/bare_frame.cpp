/*
 * Recording calls append to one flat command list, and replay walks that list from the front, so
 * call order is paint order. Triangles from the whole frame share two arrays, and a command holds
 * offsets into them rather than pointers, which stay right while the arrays grow. Pretint rewrites
 * the commands in place and extends the caller's texture list, so a later Replay needs that
 * extended list. The counters move only while recording and still give the original mix after
 * Pretint.
 */
#include "bare_frame.h"

// The reference points into the vector, so it holds only until the next Add, which may move the
// commands.
BareFrame::Command& BareFrame::Add(Kind kind, int texture) {
    Command& c = commands_.emplace_back();
    c.kind = kind;
    c.texture = texture;
    return c;
}

void BareFrame::Clear(SDL_Color color) { Add(Kind::Clear).color = color; }

void BareFrame::Clip(const SDL_Rect* rect) {
    // A null rect gets a kind of its own; otherwise the rect is copied, so the caller's may go out
    // of scope.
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
    // Both offsets are read before the inserts below, while the sizes still mark where this batch
    // begins. A second quad after a first one gets firstVertex 4 and firstIndex 6, and its indices
    // stay 0 to 3.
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
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // Without blending the source's alpha lands in the new texture as it is; blending happens
    // once, when the result is drawn.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    SDL_RenderCopy(renderer, source, &src, nullptr);
    // Other commands may still draw the source, so its blending is put back. Its tint stays set,
    // which Replay overrides before using a texture.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// A white pixel, the source of a fill drawn as a copy.
int WhitePixel(SDL_Renderer* renderer, std::vector<SDL_Texture*>& textures, BareFrame::Pretinted& made) {
    // The -1 keeps this entry apart from pretinted copies, whose texture number subscripts the
    // list and so starts at 0.
    const auto key = std::make_tuple(-1, 0, 0, 0, 0, Uint32{0}, 0, 0);
    if (auto it = made.find(key); it != made.end()) return it->second;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    // All four bytes are equal, so byte order does not matter.
    const Uint32 white = 0xffffffffu;
    SDL_UpdateTexture(t, nullptr, &white, 4);
    textures.push_back(t);
    return made.emplace(key, static_cast<int>(textures.size()) - 1).first->second;
}

}  // namespace

void BareFrame::Pretint(SDL_Renderer* renderer, std::vector<SDL_Texture*>& textures, Pretinted& made) {
    for (Command& c : commands_) {
        if (c.kind == Kind::Fill) {  // a copy of a white pixel, tinted and stretched
            c.kind = Kind::Copy;
            c.texture = WhitePixel(renderer, textures, made);
            c.rect = {0, 0, 1, 1};
        }
        const SDL_Color tint = c.color;
        // Sizes are cut to whole pixels: 43.8 becomes 43.
        const int w = static_cast<int>(c.dst.w), h = static_cast<int>(c.dst.h);
        const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        // A rewritten command is plain and of its source's size, so a second Pretint passes over
        // it. A fill under one pixel wide or high stops here too, already turned into a tinted
        // copy of the white pixel.
        if (c.kind != Kind::Copy || w <= 0 || h <= 0 || (plain && c.rect.w == w && c.rect.h == h)) continue;
        // One byte a channel, red highest: 255, 128, 0, 255 packs to 0xff8000ff.
        const Uint32 packed = static_cast<Uint32>(tint.r) << 24 | static_cast<Uint32>(tint.g) << 16 |
                              static_cast<Uint32>(tint.b) << 8 | tint.a;
        const auto key = std::make_tuple(c.texture, c.rect.x, c.rect.y, c.rect.w, c.rect.h, packed, w, h);
        auto it = made.find(key);
        if (it == made.end()) {
            // Textures are only appended, so indices held by other commands and by `made` stay
            // good.
            textures.push_back(TintedTexture(renderer, textures[static_cast<std::size_t>(c.texture)], c.rect, tint, w, h));
            it = made.emplace(key, static_cast<int>(textures.size()) - 1).first;
        }
        // The tint is now in the pixels, so the colour goes back to white or it would apply twice.
        // The whole-number size makes the copy one to one; the position keeps its fraction.
        c.texture = it->second;
        c.rect = {0, 0, w, h};
        c.color = {255, 255, 255, 255};
        c.dst.w = static_cast<float>(w);
        c.dst.h = static_cast<float>(h);
    }
}

void BareFrame::Replay(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures) const {
    for (const Command& c : commands_) {
        SDL_Texture* texture = c.texture >= 0 ? textures[static_cast<std::size_t>(c.texture)] : nullptr;
        switch (c.kind) {
            case Kind::Clear:
                // Lifts a clip left by earlier commands or by the previous replay, so it does not
                // cut the draws that follow.
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(renderer);
                break;
            case Kind::Clip: SDL_RenderSetClipRect(renderer, &c.rect); break;
            case Kind::NoClip: SDL_RenderSetClipRect(renderer, nullptr); break;
            case Kind::Copy:
                // SDL keeps the tint on the texture, so it is set for each copy, white included.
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
                    // The tint comes with the vertex colours here, so one left by an earlier copy
                    // is taken off.
                    SDL_SetTextureColorMod(texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(texture, 255);
                } else {
                    // Untextured triangles blend by the renderer's draw mode, textured ones by the
                    // texture's own.
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                }
                // Moving the vertex pointer to the batch's start lets its indices count from 0.
                SDL_RenderGeometry(renderer, texture, vertices_.data() + c.firstVertex, c.vertexCount,
                                   indices_.data() + c.firstIndex, c.indexCount);
                break;
        }
    }
    SDL_RenderPresent(renderer);
}
