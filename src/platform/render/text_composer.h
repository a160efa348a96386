#pragma once
// Lays out a UTF-8 text in the UI font with emoji from the colour emoji font: the text is
// split into runs of each font, wrapped by words, and composed into one RGBA surface.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/emoji_font.h"
#include "platform/render/render_device.h"
#include "platform/render/surface_ops.h"

namespace engine {

class TextComposer {
public:
    explicit TextComposer(const EmojiFont& emoji);
    ~TextComposer();
    TextComposer(const TextComposer&) = delete;
    TextComposer& operator=(const TextComposer&) = delete;

    // Null for an empty text or when no font could be opened.
    SurfacePtr Compose(const std::string& utf8, const TextStyle& style);

private:
    struct Run {
        std::string text;
        bool emoji = false;
    };
    void SplitRuns(std::string_view line, std::vector<Run>& out) const;
    std::vector<std::string> Wrap(const std::string& utf8, int wrapWidth);
    int Measure(std::string_view line);
    int RunWidth(const Run& run);
    void DrawLine(std::string_view line, SDL_Surface& target, int x, int y, SDL_Color color);
    bool IsEmoji(std::string_view text, std::size_t at, char32_t cp) const;

    const EmojiFont& emoji_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    TTF_Font* font_ = nullptr;  // the one sized for the text being composed
    float emojiScale_ = 1;
    int lineHeight_ = 0;
    std::vector<Run> runs_;
};

}  // namespace engine
