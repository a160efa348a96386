/*
 * Draws a text, possibly mixing letters and emoji, into one RGBA picture. Compose picks the font
 * and size, Wrap breaks the text into lines, Measure finds their widths and DrawLine paints them.
 * Measuring and drawing both go through SplitRuns, which cuts a line into stretches for the UI
 * font or the emoji font. The helpers read font_, emojiScale_ and lineHeight_, so Compose must set
 * these first, and one composer can't serve two threads at once.
 */
#include "platform/render/text_composer.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_ttf.h>

#include "platform/core/log.h"
#include "platform/render/utf8.h"

namespace engine {

namespace {

constexpr const char* kRegular[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
constexpr const char* kBold[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr int kMaxPixels = 4096;  // beyond any screen; keeps a runaway text from eating memory

template <std::size_t N>
TTF_Font* OpenFirst(const char* const (&paths)[N]) {
    // The first path that opens wins. The size 32 is provisional, since Compose sets the real one
    // before measuring.
    for (const char* path : paths)
        if (TTF_Font* f = TTF_OpenFont(path, 32)) return f;
    Log::Error(std::string("UI font not found (install fonts-comfortaa): ") + TTF_GetError());
    return nullptr;
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

}  // namespace

TextComposer::TextComposer(const EmojiFont& emoji) : emoji_(emoji), regular_(OpenFirst(kRegular)), bold_(OpenFirst(kBold)) {
    // Both pointers may now hold the same font, which is why the destructor compares them before
    // closing.
    if (!bold_) bold_ = regular_;
}

TextComposer::~TextComposer() {
    if (bold_ && bold_ != regular_) TTF_CloseFont(bold_);
    if (regular_) TTF_CloseFont(regular_);
}

SurfacePtr TextComposer::Compose(const std::string& utf8, const TextStyle& style) {
    font_ = style.bold ? bold_ : regular_;
    if (!font_ || utf8.empty()) return nullptr;
    const int px = std::clamp(static_cast<int>(std::lround(style.pixelSize)), 1, 512);
    TTF_SetFontSize(font_, px);
    emojiScale_ = static_cast<float>(px) / EmojiFont::kStrikeSize;
    // The taller of the two fonts sets the line height, so lines are spaced evenly with or without
    // emoji.
    lineHeight_ = std::max(TTF_FontHeight(font_), static_cast<int>(std::lround(emoji_.lineHeight() * emojiScale_)));

    const std::vector<std::string> lines = Wrap(utf8, style.wrapWidth);
    int width = 1;
    std::vector<int> widths;
    // widths keeps each line's full width, at the same index as in lines; only the picture's width
    // is capped below.
    for (const auto& line : lines) width = std::max(width, widths.emplace_back(Measure(line)));
    width = std::min(width, kMaxPixels);
    const int height = std::min(lineHeight_ * static_cast<int>(lines.size()), kMaxPixels);
    SurfacePtr target = NewRgbaSurface(width, height);
    if (!target) return nullptr;
    const SDL_Color color{Byte(style.color.r), Byte(style.color.g), Byte(style.color.b), 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A 100-pixel line in a 300-pixel picture has slack 200 and starts at 100 when centred.
        // Slack is negative for a line wider than the cap; x may then be negative, and the copy
        // functions clip it.
        const int slack = width - widths[i];
        const int x = style.align == 0 ? 0 : style.align == 2 ? slack : slack / 2;
        DrawLine(lines[i], *target, x, static_cast<int>(i) * lineHeight_, color);
    }
    return target;
}

// `at` is the position just after cp. It is copied before looking ahead, so the caller's position
// doesn't move.
bool TextComposer::IsEmoji(std::string_view text, std::size_t at, char32_t cp) const {
    if (!emoji_.Provides(cp)) return false;
    if (!TTF_GlyphIsProvided32(font_, cp)) return true;
    // A letter the UI font has still asks for its emoji picture with U+FE0F after it.
    std::size_t next = at;
    return next < text.size() && utf8::Next(text, next) == 0xFE0F;
}

void TextComposer::SplitRuns(std::string_view line, std::vector<Run>& out) const {
    out.clear();
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t start = i;
        const char32_t cp = utf8::Next(line, i);
        const bool combining = utf8::IsCombining(cp);
        // A combining code point joins the run before it, so an emoji and its modifiers reach the
        // emoji font as one string. At the start of a line it counts as text.
        const bool emoji = combining ? (!out.empty() && out.back().emoji) : IsEmoji(line, i, cp);
        // The UI font has no picture for selectors and joiners; leave them out of its runs.
        if (!emoji && utf8::IsInvisible(cp)) continue;
        if (out.empty() || out.back().emoji != emoji) out.push_back({"", emoji});
        out.back().text.append(line.substr(start, i - start));
    }
}

// Has to match how far DrawLine advances x for the same run, or alignment and wrapping drift from
// what is drawn.
int TextComposer::RunWidth(const Run& run) {
    if (run.emoji) return static_cast<int>(std::lround(emoji_.Width(run.text) * emojiScale_));
    int w = 0, h = 0;
    TTF_SizeUTF8(font_, run.text.c_str(), &w, &h);
    return w;
}

// Overwrites runs_, so no run may be kept across a call.
int TextComposer::Measure(std::string_view line) {
    SplitRuns(line, runs_);
    int width = 0;
    for (const Run& run : runs_) width += RunWidth(run);
    return width;
}

// Breaks at newlines, and at spaces only when wrapWidth is above 0. A word wider than the limit
// gets a line to itself and is not split. "a\n" gives two lines, the second empty.
std::vector<std::string> TextComposer::Wrap(const std::string& utf8, int wrapWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        const std::string_view paragraph(utf8.data() + start, end - start);
        std::string line;
        std::size_t pos = 0;
        // The <= lets an empty paragraph run once and keeps a space at its end. Leading spaces
        // vanish, because a word that follows an empty line is taken alone.
        while (pos <= paragraph.size()) {
            const std::size_t space = std::min(paragraph.find(' ', pos), paragraph.size());
            const std::string_view word = paragraph.substr(pos, space - pos);
            std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
            // Measures the whole candidate rather than adding up words, so the space and any
            // kerning count.
            if (wrapWidth > 0 && !line.empty() && Measure(candidate) > wrapWidth) {
                lines.push_back(std::move(line));
                line = std::string(word);
            } else {
                line = std::move(candidate);
            }
            pos = space + 1;
        }
        lines.push_back(std::move(line));
        if (end >= utf8.size()) break;
        start = end + 1;
    }
    return lines;
}

void TextComposer::DrawLine(std::string_view line, SDL_Surface& target, int x, int y, SDL_Color color) {
    SplitRuns(line, runs_);
    for (const Run& run : runs_) {
        if (run.emoji) {
            SurfacePtr glyphs = emoji_.Render(run.text);
            // A run that can't be rendered is skipped without moving x, so the next one takes its
            // place.
            if (!glyphs) continue;
            const int w = static_cast<int>(std::lround(glyphs->w * emojiScale_));
            const int h = static_cast<int>(std::lround(glyphs->h * emojiScale_));
            ResampleInto(*glyphs, target, {x, y + (lineHeight_ - h) / 2, w, h});
            x += w;
        } else {
            // ToRgba makes its own copy, so the temporary surface can be freed at the end of this
            // statement.
            SurfacePtr glyphs = ToRgba(SurfacePtr(TTF_RenderUTF8_Blended(font_, run.text.c_str(), color)).get());
            if (!glyphs) continue;
            CopyInto(*glyphs, target, x, y + (lineHeight_ - TTF_FontHeight(font_)) / 2);
            x += glyphs->w;
        }
    }
}

}  // namespace engine
