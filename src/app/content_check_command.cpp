/*
 * Runs the content checks on one directory and turns the outcome into printed lines and an exit
 * code.
 */
#include "app/content_check_command.h"

#include <cstdio>

#include <SDL2/SDL_ttf.h>

#include "content/content_checker.h"
#include "platform/render/emoji_font.h"

namespace smile {

int ContentCheckCommand::Run(const std::string& dir) {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "smilelink: SDL_ttf failed to start: %s\n", TTF_GetError());
        return 1;
    }
    ContentCheck check;
    {
        // The inner block destroys the font before TTF_Quit, since SDL_ttf fonts have to be closed
        // while the library is still running.
        const engine::EmojiFont font;
        if (font.loaded()) check = ContentChecker::Check(dir, [&font](const std::string& e) { return font.Has(e); });
        else check.errors.push_back("the emoji font is missing, so no emoji can be checked");
    }
    TTF_Quit();
    for (const std::string& line : check.report) std::printf("%s\n", line.c_str());
    for (const std::string& e : check.errors) std::fprintf(stderr, "%s\n", e.c_str());
    // The OK text has no conversion in it, so printf ignores the extra count argument.
    std::printf(check.ok() ? "content OK\n" : "content has %zu faults (listed on stderr)\n", check.errors.size());
    return check.ok() ? 0 : 1;
}

}  // namespace smile
