/*
 * Opens the first emoji font found among fixed system paths and turns UTF-8 text into RGBA
 * surfaces. Rendering sets a flag that ForgetGlyphs reads to decide whether the library's glyph
 * cache needs emptying. If no font opens, the handle stays null and the methods answer with false,
 * zero or a null surface.
 */
#include "platform/render/emoji_font.h"

#include <algorithm>

#include <SDL2/SDL_ttf.h>

#include "platform/core/log.h"
#include "platform/render/utf8.h"

namespace engine {

namespace {

constexpr const char* kPaths[] = {
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/google-noto-emoji/NotoColorEmoji.ttf",
};

}  // namespace

EmojiFont::EmojiFont() {
    // Paths are tried in order and the first that opens wins; the error is logged only after all
    // have failed.
    for (const char* path : kPaths)
        if ((font_ = TTF_OpenFont(path, kStrikeSize))) return;
    Log::Error(std::string("emoji font not found (install fonts-noto-color-emoji): ") + TTF_GetError());
}

EmojiFont::~EmojiFont() {
    if (font_) TTF_CloseFont(font_);
}

bool EmojiFont::Provides(char32_t codepoint) const {
    return font_ && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codepoint)) != 0;
}

bool EmojiFont::Has(std::string_view utf8) const {
    bool any = false;
    // Next moves i past the code point it decodes, so the loop has no increment of its own.
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = utf8::Next(utf8, i);
        // Joiners and the like need no glyph, but text made only of invisible code points still
        // yields false.
        if (utf8::IsInvisible(cp)) continue;
        if (!Provides(cp)) return false;
        any = true;
    }
    return any;
}

SurfacePtr EmojiFont::Render(const std::string& utf8) const {
    if (!font_ || utf8.empty()) return nullptr;
    SurfacePtr raw(TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    glyphsKept_ = true;
    return ToRgba(raw.get());
}

SurfacePtr EmojiFont::RenderSquare(const std::string& utf8) const {
    SurfacePtr glyphs = Render(utf8);
    if (!glyphs) return nullptr;
    const int side = std::max(glyphs->w, glyphs->h);
    // A 136×128 picture gets a 136-pixel square and offsets (0, 4).
    SurfacePtr square = NewRgbaSurface(side, side);
    if (square) CopyInto(*glyphs, *square, (side - glyphs->w) / 2, (side - glyphs->h) / 2);
    return square;
}

int EmojiFont::Width(const std::string& utf8) const {
    int w = 0, h = 0;
    if (font_) TTF_SizeUTF8(font_, utf8.c_str(), &w, &h);
    return w;
}

// Setting the hinting empties the library's glyph cache; the font has only the one strike.
void EmojiFont::ForgetGlyphs() {
    // Without a render since the last call there is nothing to drop.
    if (!font_ || !glyphsKept_) return;
    TTF_SetFontHinting(font_, TTF_GetFontHinting(font_));
    glyphsKept_ = false;
}

int EmojiFont::lineHeight() const { return font_ ? TTF_FontHeight(font_) : 0; }

}  // namespace engine
