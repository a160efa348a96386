#include "bare_frame.h"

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
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = static_cast<int>(vertices.size());
    c.firstIndex = static_cast<int>(indices_.size());
    c.indexCount = static_cast<int>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    (texture >= 0 ? texturedTriangles_ : plainTriangles_) += c.indexCount / 3;
}

void BareFrame::Replay(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures) const {
    for (const Command& c : commands_) {
        SDL_Texture* texture = c.texture >= 0 ? textures[static_cast<std::size_t>(c.texture)] : nullptr;
        switch (c.kind) {
            case Kind::Clear:
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(renderer);
                break;
            case Kind::Clip: SDL_RenderSetClipRect(renderer, &c.rect); break;
            case Kind::NoClip: SDL_RenderSetClipRect(renderer, nullptr); break;
            case Kind::Copy:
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
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                }
                SDL_RenderGeometry(renderer, texture, vertices_.data() + c.firstVertex, c.vertexCount,
                                   indices_.data() + c.firstIndex, c.indexCount);
                break;
        }
    }
    SDL_RenderPresent(renderer);
}
