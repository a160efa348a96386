#pragma once
// The drawing backend over SDL2: a GPU renderer in the window, a software renderer on an
// off-screen surface when headless. Everything above it draws textured or coloured
// triangles in screen pixels (top-left origin, as SDL wants).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

struct Texture {
    SDL_Texture* sdl = nullptr;
    int width = 0, height = 0;
    std::uint64_t serial = 0;  // one per texture made: tells a new texture at a freed address apart
};

struct Vertex {
    Vector2 position;  // screen pixels, top-left origin
    Color color;
    Vector2 uv;        // 0..1 over the texture
};

struct TextStyle {
    float pixelSize = 32;   // glyph height (the font's em) in output pixels; lines are ~1.15× that
    bool bold = false;
    int wrapWidth = 0;      // pixels; 0 = one line
    int align = 1;          // 0 left, 1 centre, 2 right (for wrapped lines)
    // Colour of the letters, baked into the texture so emoji keep their own colours; its
    // alpha is ignored (fade the text with the draw tint's alpha, which spares a new texture).
    Color color = Color::white();
    bool operator==(const TextStyle&) const = default;
};

class RenderDevice {
public:
    RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    virtual ~RenderDevice() = default;

    // A window (GPU renderer, resizable, high-DPI) or a headless software target of w×h.
    static std::unique_ptr<RenderDevice> CreateWindowed(const std::string& title, int w, int h);
    static std::unique_ptr<RenderDevice> CreateHeadless(int w, int h);
    // The device the game draws with; null before one exists (pure logic tests).
    static RenderDevice* current();

    virtual SDL_Renderer* sdl() const = 0;
    virtual SDL_Window* window() const = 0;   // null when headless
    virtual int width() const = 0;            // output pixels
    virtual int height() const = 0;
    virtual void Resize(int w, int h) = 0;    // headless target size; windows follow events

    // Textures are cached by content and owned by the device; a pointer stays good until
    // the next Resize (texts: until the cache bound evicts it, so use it in the same frame).
    virtual const Texture* SpriteTexture(const Sprite& sprite) = 0;   // emoji glyph or shape
    // The same for a picture whose longer side spans `drawnPixels` on screen when drawn whole:
    // a copy shrunk in advance, since a texture drawn at a fraction of its size aliases
    // (renderers sample, they do not average).
    virtual const Texture* SpriteTextureAt(const Sprite& sprite, float /*drawnPixels*/) { return SpriteTexture(sprite); }
    virtual const Texture* TextTexture(const std::string& utf8, const TextStyle& style) = 0;
    // Asks for a picture that is about to show (a hidden panel, the next level) to be made
    // ahead of its first draw, a little at the end of each frame, so that showing it does
    // not cost one long frame. drawnPixels as for SpriteTextureAt (0: the full-size picture).
    virtual void Prepare(const Sprite& /*sprite*/, float /*drawnPixels*/ = 0) {}
    // Does the emoji font have a glyph for this text? (content validation)
    virtual bool HasEmoji(const std::string& utf8) = 0;
    // Output pixels per window point (2 on a high-DPI screen; 1 headless): mouse and touch
    // events come in points.
    virtual float pixelsPerPoint() const { return 1; }

    virtual void Clear(Color c) = 0;
    // Triangles (indices into vertices, three per triangle); texture may be null.
    virtual void DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices,
                              const std::vector<int>& indices) = 0;
    // A textured quad: corners in screen pixels (top-left, top-right, bottom-right,
    // bottom-left), uv sub-rect of the texture (x, y from the top-left), tint colour.
    virtual void DrawQuad(const Texture* texture, const Vector2 corners[4], Rect uv, Color tint) = 0;
    virtual void SetClip(const Rect* pixelsTopLeft) = 0;  // null = no clip
    virtual void Present() = 0;
    // A window draws straight to its back buffer, which is gone once presented: call this
    // before drawing a frame that is to be read back (headless, every frame can be).
    virtual void KeepNextFrame() {}
    // Writes the last drawn frame as PNG; false (with a log line) on failure.
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
    // The last drawn frame as RGBA bytes, rows from the top; false on failure.
    virtual bool ReadPixels(std::vector<std::uint8_t>& /*rgba*/) { return false; }
};

}  // namespace engine
