/*
 * Parses the command line and runs the help text, the content check or the game, whichever applies
 * first. A bad command line exits with 2, a failed start with 1.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/content_check_command.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
    const auto parsed = smile::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "smilelink: %s\n\n%s", parsed.error.c_str(), smile::CommandLine::Usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(smile::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // An empty folder name selects the built-in data folder.
    if (const auto& dir = parsed.options.checkContent)
        return smile::ContentCheckCommand::Run(dir->empty() ? SMILE_DATA_DIR : *dir);
    smile::GameApp app(parsed.options);
    if (!app.Start()) return 1;
    return app.Run();
}
