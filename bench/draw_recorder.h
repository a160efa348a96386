#pragma once
// A drawing device that passes everything to the real one and writes down each frame as
// plain SDL calls (BareFrame), so a bare program can draw the very same frames. Textures
// are written down by what they show (sprite or text) rather than by pointer: the text
// cache may drop one between recording and replay, and Textures() fetches them afresh.
#include <map>
#include <string>
#include <vector>

#include "bare_frame.h"
#include "platform/render/render_device.h"

class DrawRecorder final : public engine::RenderDevice {
public:
    explicit DrawRecorder(engine::RenderDevice& inner) : inner_(inner) {}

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
    bool HasEmoji(const std::string& utf8) override { return inner_.HasEmoji(utf8); }

    void Clear(engine::Color c) override;
    void DrawGeometry(const engine::Texture* texture, const std::vector<engine::Vertex>& vertices,
                      const std::vector<int>& indices) override;
    void DrawQuad(const engine::Texture* texture, const engine::Vector2 corners[4], engine::Rect uv,
                  engine::Color tint) override;
    void SetClip(const engine::Rect* pixelsTopLeft) override;
    void Present() override;
    bool SaveScreenshot(const std::string& pngPath) override { return inner_.SaveScreenshot(pngPath); }

private:
    struct Recipe {
        enum class Kind { Sprite, SpriteAt, Text } kind = Kind::Sprite;
        engine::Sprite sprite;
        float drawnPixels = 0;
        std::string text;
        engine::TextStyle style;
    };
    const engine::Texture* Remember(const engine::Texture* texture, Recipe recipe);
    int IndexOf(const engine::Texture* texture) const;

    engine::RenderDevice& inner_;
    std::vector<Recipe> recipes_;
    // The recipe each texture pointer was last fetched for.
    std::map<const engine::Texture*, int> fetched_;
    std::vector<BareFrame> frames_;
    BareFrame current_;
    std::vector<SDL_Vertex> vertices_;
};
