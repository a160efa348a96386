#pragma once
// The running program: the data folder with its log and save file, the simulated services,
// the drawing device, the world with its scene, and the frame loop (a 60 fps window, or
// fixed 1/60 s frames when headless), with the automation port when asked for.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/app_options.h"
#include "platform/render/render_system.h"

namespace engine {
class ManualClock;
class RenderDevice;
class World;
}  // namespace engine

namespace smile {

class AutoplayBot;
class ControlPort;
class SdlEventPump;

class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Wraps the drawing device once made, before anything draws with it (a benchmark's
    // recorder); call before Start().
    using DeviceWrapper = std::function<std::unique_ptr<engine::RenderDevice>(std::unique_ptr<engine::RenderDevice>)>;
    void WrapDevice(DeviceWrapper wrap) { wrapDevice_ = std::move(wrap); }

    // Opens the data folder, log, store, services, device and scene; false (logged) on failure.
    bool Start();
    // Runs until quit, the window closes or stdin ends; the process exit code.
    int Run();

    // One frame of `seconds`: the port's input, the world, the clock.
    void Frame(float seconds);
    // Draws the current frame (also headless) and writes it as PNG.
    bool Screenshot(const std::string& pngPath);

    const std::string& dataDir() const { return dataDir_; }
    engine::World& world() { return *world_; }

private:
    bool OpenDataDir();
    // SDL, the services and the drawing device; false (and logged) when one cannot start.
    bool StartBackends();
    static bool NoDisplay();
    void StartServices();
    void StartSdks();
    // Where levels.json and the default remote_config.json are read from.
    std::string ContentDir() const;
    void RedirectStdout();
    void Reply(const std::string& line);
    void AdvanceClock(double milliseconds);
    int RunWindow();
    int RunHeadless();
    int RunAutoplay();
    void Render();

    AppOptions options_;
    std::string dataDir_;
    engine::ManualClock* clock_ = nullptr;  // owned by WallClock
    double clockRemainderMs_ = 0;
    DeviceWrapper wrapDevice_;
    std::unique_ptr<engine::RenderDevice> device_;
    engine::RenderSystem renderer_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<SdlEventPump> events_;
    std::unique_ptr<ControlPort> port_;
    std::unique_ptr<AutoplayBot> bot_;  // --autoplay: plays through the same frames
    std::FILE* replies_ = nullptr;  // the real stdout; fd 1 itself points at stderr
    bool quit_ = false;
    bool sdlStarted_ = false;
};

}  // namespace smile
