/*
 * Serves tests of what is prepared before drawing: Prepare appends each request to a public list,
 * while the drawing calls do nothing and the texture lookups yield null, so no window or graphics
 * context is needed.
 */
#pragma once
// A render device that keeps what is asked ahead and draws nothing.
#include <string>
#include <utility>
#include <vector>

#include "platform/render/render_device.h"

class AskedDevice : public engine::RenderDevice {
public:
    // One entry per Prepare call, in call order with repeats kept, as sprite and drawn size in
    // pixels. Nothing here clears it, so a test that checks a second phase must clear it itself.
    std::vector<std::pair<engine::Sprite, float>> asked;

    SDL_Renderer* sdl() const override { return nullptr; }
    SDL_Window* window() const override { return nullptr; }
    int width() const override { return 1080; }
    int height() const override { return 1920; }
    void Resize(int, int) override {}
    const engine::Texture* SpriteTexture(const engine::Sprite&) override { return nullptr; }
    const engine::Texture* TextTexture(const std::string&, const engine::TextStyle&) override { return nullptr; }
    bool HasEmoji(const std::string&) override { return true; }
    void Clear(engine::Color) override {}
    void DrawGeometry(const engine::Texture*, const std::vector<engine::Vertex>&, const std::vector<int>&) override {}
    void DrawQuad(const engine::Texture*, const engine::Vector2[4], engine::Rect, engine::Color) override {}
    void SetClip(const engine::Rect*) override {}
    void Present() override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    void Prepare(const engine::Sprite& sprite, float drawnPixels) override { asked.emplace_back(sprite, drawnPixels); }
};
