#pragma once
// A drawing device that passes everything to the real one and writes down each frame as
// plain SDL calls (BareFrame), so a bare program can draw the very same frames. Textures
// are written down by what they show (sprite or text) rather than by pointer: the text
// cache may drop one between recording and replay, and Textures() fetches them afresh.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bare_frame.h"
#include "platform/render/render_device.h"

class DrawRecorder final : public engine::RenderDevice {
public:
    explicit DrawRecorder(engine::RenderDevice& inner) : inner_(inner) {}
    // Standing in for the game's own device, which it then owns.
    explicit DrawRecorder(std::unique_ptr<engine::RenderDevice> inner) : owned_(std::move(inner)), inner_(*owned_) {}

    // Each frame goes to `drawn` once drawn, before it is presented (while every texture it
    // names is still live), instead of to the list TakeFrames() returns.
    void OnFrameDrawn(std::function<void(const BareFrame&)> drawn) { onFrameDrawn_ = std::move(drawn); }
    // The SDL texture the frame being drawn names by index i (null: none): live until the
    // frame is presented.
    SDL_Texture* LiveTexture(int index) const;

    // The frames presented so far; the recorder starts on a new list.
    std::vector<BareFrame> TakeFrames();
    // The SDL texture of each index the recorded frames name, fetched again from the device.
    std::vector<SDL_Texture*> Textures();

    SDL_Renderer* sdl() const override { return inner_.sdl(); }
    SDL_Window* window() const override { return inner_.window(); }
    int width() const override { return inner_.width(); }
    int height() const override { return inner_.height(); }
    void Resize(int w, int h) override { inner_.Resize(w, h); }
    const engine::Texture* SpriteTexture(const engine::Sprite& sprite) override;
    const engine::Texture* SpriteTextureAt(const engine::Sprite& sprite, float drawnPixels) override;
    const engine::Texture* TextTexture(const std::string& utf8, const engine::TextStyle& style) override;
    void Prepare(const engine::Sprite& sprite, float drawnPixels) override { inner_.Prepare(sprite, drawnPixels); }
    bool HasEmoji(const std::string& utf8) override { return inner_.HasEmoji(utf8); }
    float pixelsPerPoint() const override { return inner_.pixelsPerPoint(); }

    void Clear(engine::Color c) override;
    void DrawGeometry(const engine::Texture* texture, const std::vector<engine::Vertex>& vertices,
                      const std::vector<int>& indices) override;
    void DrawQuad(const engine::Texture* texture, const engine::Vector2 corners[4], engine::Rect uv,
                  engine::Color tint) override;
    void SetClip(const engine::Rect* pixelsTopLeft) override;
    void Present() override;
    void KeepNextFrame() override { inner_.KeepNextFrame(); }
    bool SaveScreenshot(const std::string& pngPath) override { return inner_.SaveScreenshot(pngPath); }
    bool ReadPixels(std::vector<std::uint8_t>& rgba) override { return inner_.ReadPixels(rgba); }

private:
    struct Recipe {
        enum class Kind { Sprite, SpriteAt, Text } kind = Kind::Sprite;
        engine::Sprite sprite;
        float drawnPixels = 0;
        std::string text;
        engine::TextStyle style;
    };
    const engine::Texture* Remember(const engine::Texture* texture, Recipe recipe);
    // The texture's index, noted as drawn in this frame.
    int Drawn(const engine::Texture* texture);

    std::unique_ptr<engine::RenderDevice> owned_;
    engine::RenderDevice& inner_;
    std::vector<Recipe> recipes_;
    // The recipe each texture pointer was last fetched for.
    std::map<const engine::Texture*, int> fetched_;
    // The textures the frame being drawn has drawn, by index: a pointer may be fetched again
    // for a new recipe within the frame, and the old index must still find its texture.
    std::map<int, SDL_Texture*> drawn_;
    std::function<void(const BareFrame&)> onFrameDrawn_;
    std::vector<BareFrame> frames_;
    BareFrame current_;
    std::vector<SDL_Vertex> vertices_;
};
