#pragma once
// One frame as plain SDL calls: clear, clip, texture copies, filled rectangles and
// triangle lists, with the textures named by index. Replay() draws it with SDL alone,
// nothing of ours in between: the floor for drawing exactly those pixels.
// Pretint() does what a bare program that knows the software blitter would do at load:
// every tinted or scaled copy, and every blended fill, becomes a plain copy of a texture
// tinted and sized once.
#include <SDL2/SDL.h>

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
    // New textures are appended to `textures` (the caller destroys them).
    void Pretint(SDL_Renderer* renderer, std::vector<SDL_Texture*>& textures, Pretinted& made);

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

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // relative to the command's first vertex
    int copies_ = 0, fills_ = 0, texturedTriangles_ = 0, plainTriangles_ = 0;
};
