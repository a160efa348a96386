/*
 * Passes drawing calls on to an inner device and records them as commands of a BareFrame. A
 * texture fetched through it gets a recipe, the arguments it was fetched with, and the recipe's
 * index stands for the texture in the recorded frames. Drawing finds that index by the texture's
 * address, so a texture has to be fetched here before it is drawn. Presenting closes the frame,
 * which goes either to a callback or onto a list to be taken later.
 */
#include "draw_recorder.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

// Clamping keeps the rounded value within a byte: 0.5 gives 128, and 1.2 gives 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
bool Near(float a, float b) { return std::abs(a - b) < 0.01f; }

}  // namespace

std::vector<BareFrame> DrawRecorder::TakeFrames() { return std::exchange(frames_, {}); }

std::vector<SDL_Texture*> DrawRecorder::Textures() {
    std::vector<SDL_Texture*> textures;
    for (const Recipe& r : recipes_) {
        const Texture* t = r.kind == Recipe::Kind::Text       ? inner_.TextTexture(r.text, r.style)
                           : r.kind == Recipe::Kind::SpriteAt ? inner_.SpriteTextureAt(r.sprite, r.drawnPixels)
                                                              : inner_.SpriteTexture(r.sprite);
        // A texture that cannot be fetched keeps its place as null, so position i still matches
        // recipe i. Asking inner_ directly adds no recipes during the loop.
        textures.push_back(t ? t->sdl : nullptr);
    }
    return textures;
}

SDL_Texture* DrawRecorder::LiveTexture(int index) const {
    const auto it = drawn_.find(index);
    return it == drawn_.end() ? nullptr : it->second;
}

const Texture* DrawRecorder::Remember(const Texture* texture, Recipe recipe) {
    if (!texture) return texture;
    auto it = fetched_.find(texture);
    if (it != fetched_.end()) {
        // The same address can come back for other arguments, so the last recipe is compared too.
        // If it differs, the texture gets a new index and commands already recorded keep the old
        // one.
        const Recipe& last = recipes_[static_cast<std::size_t>(it->second)];
        if (last.kind == recipe.kind && last.sprite == recipe.sprite && last.drawnPixels == recipe.drawnPixels &&
            last.text == recipe.text && last.style == recipe.style)
            return texture;
    }
    fetched_[texture] = static_cast<int>(recipes_.size());
    recipes_.push_back(std::move(recipe));
    return texture;
}

int DrawRecorder::Drawn(const Texture* texture) {
    if (!texture) return -1;
    auto it = fetched_.find(texture);
    if (it == fetched_.end()) return -1;
    drawn_[it->second] = texture->sdl;
    return it->second;
}

const Texture* DrawRecorder::SpriteTexture(const Sprite& sprite) {
    Recipe r;
    r.sprite = sprite;
    return Remember(inner_.SpriteTexture(sprite), std::move(r));
}

const Texture* DrawRecorder::SpriteTextureAt(const Sprite& sprite, float drawnPixels) {
    Recipe r;
    r.kind = Recipe::Kind::SpriteAt;
    r.sprite = sprite;
    r.drawnPixels = drawnPixels;
    return Remember(inner_.SpriteTextureAt(sprite, drawnPixels), std::move(r));
}

const Texture* DrawRecorder::TextTexture(const std::string& utf8, const TextStyle& style) {
    Recipe r;
    r.kind = Recipe::Kind::Text;
    r.text = utf8;
    r.style = style;
    return Remember(inner_.TextTexture(utf8, style), std::move(r));
}

void DrawRecorder::Clear(Color c) {
    inner_.Clear(c);
    current_.Clear(ToSdl(c));
}

void DrawRecorder::DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices,
                                const std::vector<int>& indices) {
    inner_.DrawGeometry(texture, vertices, indices);
    // An empty draw still reaches the inner device but leaves no command.
    if (vertices.empty() || indices.empty()) return;
    vertices_.clear();
    for (const Vertex& v : vertices) vertices_.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    current_.Geometry(Drawn(texture), vertices_, indices);
}

// As the SDL device does: an upright quad is a copy (or a fill), any other two triangles.
void DrawRecorder::DrawQuad(const Texture* texture, const Vector2 c[4], Rect uv, Color tint) {
    inner_.DrawQuad(texture, c, uv, tint);
    // Corners run clockwise from the top left, and 0.01 of slack absorbs rounding. A mirrored or
    // zero-width quad fails c[1].x > c[0].x and is recorded as triangles.
    const bool upright = Near(c[0].y, c[1].y) && Near(c[3].y, c[2].y) && Near(c[0].x, c[3].x) &&
                         Near(c[1].x, c[2].x) && c[1].x > c[0].x && c[3].y > c[0].y;
    if (upright) {
        const SDL_FRect dst{c[0].x, c[0].y, c[1].x - c[0].x, c[3].y - c[0].y};
        if (!texture) return current_.Fill(dst, ToSdl(tint));
        // Fractions of the texture become texels: a uv.x of 0.25 on a texture 256 wide gives 64.
        const SDL_Rect src{static_cast<int>(std::lround(uv.x * texture->width)),
                           static_cast<int>(std::lround(uv.y * texture->height)),
                           static_cast<int>(std::lround(uv.width * texture->width)),
                           static_cast<int>(std::lround(uv.height * texture->height))};
        return current_.Copy(Drawn(texture), src, dst, ToSdl(tint));
    }
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
                            {uv.x, uv.y + uv.height}};
    vertices_.clear();
    for (int i = 0; i < 4; ++i) vertices_.push_back({{c[i].x, c[i].y}, ToSdl(tint), {uvs[i].x, uvs[i].y}});
    current_.Geometry(Drawn(texture), vertices_, {0, 1, 2, 0, 2, 3});
}

void DrawRecorder::SetClip(const Rect* r) {
    inner_.SetClip(r);
    if (!r) return current_.Clip(nullptr);
    const SDL_Rect clip{static_cast<int>(std::lround(r->x)), static_cast<int>(std::lround(r->y)),
                        static_cast<int>(std::lround(r->width)), static_cast<int>(std::lround(r->height))};
    current_.Clip(&clip);
}

void DrawRecorder::Present() {
    // Runs before drawn_ is cleared, so LiveTexture() can still answer for this frame's textures
    // inside the callback.
    if (onFrameDrawn_) onFrameDrawn_(current_);
    inner_.Present();
    drawn_.clear();
    // Leaves an empty frame for the next draws. The finished one is stored only without a
    // callback, so frames do not pile up when one is set.
    BareFrame drawn = std::exchange(current_, {});
    if (!onFrameDrawn_) frames_.push_back(std::move(drawn));
}
