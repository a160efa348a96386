#pragma once
// RenderDevice over SDL2's renderer. Windowed, frames are drawn straight to the window,
// except one asked for by KeepNextFrame: it is drawn into a target texture, copied to the
// window on Present and kept there for a screenshot; headless, the software renderer draws
// into an RGBA surface.
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL2/SDL_render.h>

#include "platform/render/emoji_font.h"
#include "platform/render/render_device.h"
#include "platform/render/steady_sizes.h"
#include "platform/render/text_composer.h"
#include "platform/render/texture_cache.h"
#include "platform/render/tinted_copies.h"

namespace engine {

struct ShapeParams;

class SdlRenderDevice final : public RenderDevice {
public:
    // Null (with a log line) when SDL cannot make the window or renderer.
    static std::unique_ptr<SdlRenderDevice> OpenWindow(const std::string& title, int w, int h);
    static std::unique_ptr<SdlRenderDevice> OpenHeadless(int w, int h);
    ~SdlRenderDevice() override;

    SDL_Renderer* sdl() const override { return renderer_; }
    SDL_Window* window() const override { return window_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void Resize(int w, int h) override;
    float pixelsPerPoint() const override;

    const Texture* SpriteTexture(const Sprite& sprite) override { return BaseTexture(sprite); }
    const Texture* SpriteTextureAt(const Sprite& sprite, float drawnPixels) override;
    const Texture* TextTexture(const std::string& utf8, const TextStyle& style) override;
    bool HasEmoji(const std::string& utf8) override;
    void Prepare(const Sprite& sprite, float drawnPixels) override;

    void Clear(Color c) override;
    void DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices,
                      const std::vector<int>& indices) override;
    void DrawQuad(const Texture* texture, const Vector2 corners[4], Rect uv, Color tint) override;
    void SetClip(const Rect* pixelsTopLeft) override;
    void Present() override;
    void KeepNextFrame() override;
    bool SaveScreenshot(const std::string& pngPath) override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba) override;

    // Live devices, newest last (RenderDevice::current() is the newest).
    static std::vector<SdlRenderDevice*>& live();

private:
    SdlRenderDevice();
    bool MakeHeadlessTarget(int w, int h);
    bool MakeFrameTexture();
    void DrawEachKindOnce();
    void DropFrameTexture();
    void SetSize(int w, int h);
    void DropTextures();
    void ApplyTint(const Texture* texture, Color tint);
    // Software renderer: copies a steady tinted or scaled picture from a baked plain copy.
    bool CopyPlain(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, Color tint);
    // The same for a picture turned on screen but not sheared or mirrored, by SDL's rotating
    // copy: its triangle path samples and blends every pixel, about four times slower.
    bool CopyTurned(const Texture& texture, const SDL_Rect& src, const Vector2 corners[4], Color tint);
    // The same for a blended fill (a dim panel over the whole frame): its blend is slower still.
    bool FillPlain(const SDL_FRect& dst, Color color);
    void MakeSpriteCache();
    // The full-size picture; leaves its cache key in key_.
    const Texture* BaseTexture(const Sprite& sprite);
    // An emoji's or a named picture's cache key, into key_.
    void PictureKey(const Sprite& sprite);
    // An emoji's or a named picture's full-size pixels; null (with a log line) when it has none.
    SurfacePtr RenderFull(const Sprite& sprite) const;
    static SurfacePtr Shrunk(const SDL_Surface& full, int level);
    static int ShrinkLevel(int longer, float drawnPixels);
    static int ShrunkSide(int side, int level);
    const Texture* ShapeAt(const Sprite& sprite, float drawnPixels);
    const Texture* ShapeAt(const Sprite& sprite, const ShapeParams& params, int level);
    // The sprite's shrunk copy for drawnPixels (the full-size one when drawn large).
    const Texture* ShrunkTexture(const Sprite& sprite, float drawnPixels);
    // When a sprite worth it gets its copy at the drawn size: once it has rested there, or
    // at once (made ahead for a hidden panel).
    enum class Rest { OnceSteady, Now };
    // The texture to draw the sprite from at drawnPixels; leaves its cache key in key_.
    const Texture* DrawnTexture(const Sprite& sprite, float drawnPixels, Rest when);
    static bool WorthResting(int shrunkSide, float drawnPixels);
    const Texture* RestingShape(const Sprite& sprite, float drawnPixels, Rest when);
    const Texture* RestingPicture(const Sprite& sprite, float drawnPixels, Rest when);
    // The resting copy for key_ (a shrunk copy's key), made from shrunkCopy() when `when`
    // says; till then the shrunk copy itself.
    template <class MakeShrunk>
    const Texture* Resting(float drawnPixels, Rest when, MakeShrunk&& shrunkCopy);
    void ShowFrame();
    // Makes asked-for pictures until the frame's share of time for it is spent: less, or
    // none, after a frame that took long to draw (`drawTicks`, performance counter ticks).
    void MakePrepared(std::uint64_t drawTicks);
    // The pixels of every texture the caches hold.
    std::size_t TextureBytes() const;
    // Once a quarter megabyte of textures or more has gone since it last did, the heap gives
    // back its free pages, in a frame that left the time for it (`frameTicks` so far).
    void GiveBackFreed(std::uint64_t frameTicks);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    struct FreePixels {
        void operator()(void* pixels) const { std::free(pixels); }
    };
    std::unique_ptr<void, FreePixels> pixels_;  // the headless target's, under surface_
    SDL_Surface* surface_ = nullptr;            // headless target
    SDL_Texture* frame_ = nullptr;    // windowed target of a kept frame, made when first asked for
    bool keepNext_ = false;           // the frame being drawn goes to frame_
    bool kept_ = false;               // frame_ holds the last presented frame
    int width_ = 0, height_ = 0;
    bool videoStarted_ = false;

    std::unique_ptr<EmojiFont> emoji_;
    std::unique_ptr<TextComposer> composer_;
    std::unique_ptr<TextureCache> sprites_, texts_;
    std::unique_ptr<TintedCopies> copies_;
    SteadySizes resting_;  // pictures and big shapes by their shrunk copy's key and drawn size
    std::unordered_map<std::string, int> fullSides_;  // longer side of a full-size picture, by key
    std::deque<std::pair<Sprite, float>> prepared_;  // asked for, not made yet
    std::uint64_t drawStart_ = 0;  // performance counter at the frame's first clear
    bool drawing_ = false;         // cleared since the last present
    bool software_ = false;  // SDL's software renderer draws
    std::size_t mostTextureBytes_ = 0;  // since the heap last gave back
    std::string key_;                    // reused lookup key
    std::vector<SDL_Vertex> sdlVertices_;  // reused conversion buffer
    std::vector<Vertex> quad_;
    std::vector<int> quadIndices_{0, 1, 2, 0, 2, 3};
};

}  // namespace engine
