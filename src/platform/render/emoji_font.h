#pragma once
// The colour emoji font (Noto Color Emoji, a bitmap font with one strike at 109 px).
// SDL_ttf shapes sequences with HarfBuzz, so ZWJ sequences, skin tones and flags come out
// as one picture.
#include <string>
#include <string_view>

#include "platform/render/surface_ops.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class EmojiFont {
public:
    static constexpr int kStrikeSize = 109;

    EmojiFont();
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    bool loaded() const { return font_ != nullptr; }
    bool Provides(char32_t codepoint) const;
    // Every visible code point of the text has a glyph (and there is at least one).
    bool Has(std::string_view utf8) const;
    // The glyphs at the strike size, in colour; null when the font is missing.
    SurfacePtr Render(const std::string& utf8) const;
    // The same centred on a transparent square, so emoji sprites keep their proportions.
    SurfacePtr RenderSquare(const std::string& utf8) const;
    // Advance width of the text at the strike size.
    int Width(const std::string& utf8) const;
    int lineHeight() const;
    // Lets go of the glyph rasters the font library keeps after a render (about 60 KB an
    // emoji): the textures made from them are what is drawn.
    void ForgetGlyphs();

private:
    TTF_Font* font_ = nullptr;
    mutable bool glyphsKept_ = false;
};

}  // namespace engine
