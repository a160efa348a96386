// heaviest_frame OUT [game options]: plays the game as its command line says (a drawn
// headless autoplay session in make bench) with a recorder in front of its device, and
// writes the heaviest frame it drew to OUT for bare_sdl_start --frame.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"
#include "draw_recorder.h"
#include "heaviest_frame.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: heaviest_frame OUT [smilelink options]\n", stderr);
        return 2;
    }
    const auto parsed = smile::CommandLine::Parse(std::vector<std::string>(argv + 2, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "heaviest_frame: %s\n", parsed.error.c_str());
        return 2;
    }
    std::unique_ptr<HeaviestFrame> heaviest;  // outlives the app, whose device calls it
    smile::GameApp app(parsed.options);
    app.WrapDevice([&](std::unique_ptr<engine::RenderDevice> device) {
        auto recorder = std::make_unique<DrawRecorder>(std::move(device));
        heaviest = std::make_unique<HeaviestFrame>(*recorder);
        recorder->OnFrameDrawn([&heaviest](const BareFrame& frame) { heaviest->Weigh(frame); });
        return recorder;
    });
    if (!app.Start()) return 1;
    const int code = app.Run();
    if (code != 0 || !heaviest || heaviest->frames() == 0) {
        std::fputs("heaviest_frame: the game drew no frame\n", stderr);
        return code != 0 ? code : 1;
    }
    if (!heaviest->Save(argv[1])) return 1;
    std::fprintf(stderr, "heaviest frame: %d of %d, %zu textures, %.2f MB held\n", heaviest->frameNumber(),
                 heaviest->frames(), heaviest->textures(), static_cast<double>(heaviest->bytes()) / 1e6);
    return 0;
}
