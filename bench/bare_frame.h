#pragma once
// One frame as plain SDL calls: clear, clip, texture copies, filled rectangles and
// triangle lists, with the textures named by index. Replay() draws it with SDL alone,
// nothing of ours in between: the floor for drawing exactly those pixels.
// Pretint() does what a bare program that knows the software blitter would do at load:
// every tinted or scaled copy, and every blended fill, becomes a plain copy of a texture
// tinted and sized once.
// Save() and Load() carry a frame to another process with the pixels it draws.
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

class BareFrame {
public:
    void Clear(SDL_Color color);
    void Clip(const SDL_Rect* rect);  // null: none
    // The texture copied onto dst, tinted.
    void Copy(int texture, SDL_Rect src, SDL_FRect dst, SDL_Color tint);
    void Fill(SDL_FRect rect, SDL_Color color);
    // texture -1: untextured triangles, blended by the vertex colours.
    void Geometry(int texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

    // textures[i] is the SDL texture of index i.
    void Replay(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures) const;

    // (texture, source, tint, size) → index of its pretinted texture, shared by frames.
    using Pretinted = std::map<std::tuple<int, int, int, int, int, Uint32, int, int>, int>;
    // New textures are appended to `textures` (the caller destroys them). Fills::Kept leaves
    // fills as fills: the least a frame can hold in textures.
    enum class Fills { AsCopies, Kept };
    void Pretint(SDL_Renderer* renderer, std::vector<SDL_Texture*>& textures, Pretinted& made,
                 Fills fills = Fills::AsCopies);
    // The texture bytes (4 a texel) a bare program holds to draw this frame pretinted with
    // fills kept: each pretinted copy and each texture drawn as it is, once. size(i) is the
    // size of texture i.
    std::size_t HeldBytes(const std::function<SDL_Point(int)>& size) const;
    // Renumbers the textures the frame names as 0, 1, …; the old index of each, in order.
    std::vector<int> Compact();

    // A texture's pixels, RGBA bytes, rows from the top.
    struct Picture {
        int w = 0, h = 0;
        std::vector<std::uint8_t> rgba;
    };
    bool Save(std::FILE* out, const std::vector<Picture>& pictures) const;
    // Hands each picture to take() in turn, in one buffer used again for the next (so that
    // the reader holds no more than the largest); false, with `error` set, on a file that
    // is not one Save() wrote whole or when take() fails.
    bool Load(std::FILE* in, const std::function<bool(const Picture&)>& take, const char*& error);

    int copies() const { return copies_; }
    int fills() const { return fills_; }
    int texturedTriangles() const { return texturedTriangles_; }
    int plainTriangles() const { return plainTriangles_; }

private:
    enum class Kind { Clear, Clip, NoClip, Copy, Fill, Geometry };
    struct Command {
        Kind kind = Kind::Clear;
        int texture = -1;
        SDL_Color color{};
        SDL_Rect rect{};   // clip or source
        SDL_FRect dst{};
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    Command& Add(Kind kind, int texture = -1);
    using CopyKey = std::tuple<int, int, int, int, int, Uint32, int, int>;
    // True, with the key of its pretinted copy, for a copy a bare program tints or sizes once.
    static bool PretintedCopy(const Command& c, CopyKey& key);
    bool Valid(std::size_t textures) const;

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // relative to the command's first vertex
    int copies_ = 0, fills_ = 0, texturedTriangles_ = 0, plainTriangles_ = 0;
};
