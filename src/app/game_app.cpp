/*
 * Runs the program from start-up to exit. Start prepares the data folder, SDL, clock, services and
 * drawing device, builds the scene on top of them, and then adds the control port or the autoplay
 * bot if asked for. Run picks one of three loops, which all advance the game through Frame: clock,
 * input, world step, then the replies and bookkeeping. Run must follow a Start that returned true,
 * because the loops use the world, clock and device without testing them. The destructor takes the
 * parts down so that users go before what they use, and it also serves a Start that failed
 * halfway.
 */
#include "app/game_app.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/autoplay_bot.h"
#include "app/backend_noise.h"
#include "app/branch_catalog.h"
#include "app/control_port.h"
#include "app/sdl_event_pump.h"
#include "app/stdin_reader.h"
#include "app/stored_branches.h"
#include "content/content_error.h"
#include "content/scene.h"
#include "platform/audio/audio_system.h"
#include "platform/core/branch_overrides.h"
#include "platform/core/branches.h"
#include "platform/core/heap_policy.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/render_device.h"
#include "platform/sdk/sdks.h"
#include "platform/services/application.h"
#include "platform/services/network.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_prefs_store.h"
#include "platform/time/random.h"
#include "platform/time/wall_clock.h"

namespace smile {

using namespace engine;

namespace {
constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kScreenshotFrame = 60;  // --screenshot waits a second for the scene to settle
}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    // The scene goes before the device whose textures it draws with.
    bot_.reset();
    // The port holds references to the world and to the clock, so it must go before world_ and
    // before WallClock is given another clock below.
    port_.reset();
    world_.reset();
    events_.reset();
    device_.reset();
    // The store, the clock and the log file are reached through static calls and would outlast
    // this object, so each is set back by hand.
    PlayerPrefs::UseStore(nullptr);
    WallClock::Set(std::make_unique<SystemClock>());
    Log::SetFile("");
    // Start can fail before SDL is up, in which case there is nothing here to shut down.
    if (sdlStarted_) {
        AudioSystem::Shutdown();
        SDL_Quit();
    }
    if (replies_) std::fclose(replies_);
}

// Settles the folder for the save and the log, creating it if needed. It runs before SDL_Init.
bool GameApp::OpenDataDir() {
    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        char* pref = SDL_GetPrefPath("SmileLink", "SmileLink");
        if (!pref) {
            Log::Error(std::string("no per-user data folder: ") + SDL_GetError() + "; pass --data-dir DIR");
            return false;
        }
        dataDir_ = pref;
        // SDL hands over ownership of the path, so it is freed once it has been copied into
        // dataDir_.
        SDL_free(pref);
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    // create_directories reports through ec instead of throwing, and a folder that already exists
    // is no error. That is why its return value is not used.
    if (ec || !std::filesystem::is_directory(dataDir_)) {
        Log::Error("cannot create data folder " + dataDir_ + ": " + ec.message());
        return false;
    }
    // The log file can only be opened now that its folder is known to exist.
    Log::SetFile((std::filesystem::path(dataDir_) / "game.log").string());
    return true;
}

bool GameApp::Start() {
    // Comes first, so that nothing printed during start-up ends up among the replies.
    if (options_.control) RedirectStdout();
    if (options_.headless) {
        // Before SDL starts: no window and no sound device.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The final 1 makes these win over drivers already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    Log::SetVerbose(options_.verbose);
    if (!OpenDataDir()) return false;
    {
        // Optional, so that with --verbose none is created. The block ends its life before the
        // scene is built, and Release is told whether the start failed.
        std::optional<BackendNoise> noise;
        if (!options_.verbose) noise.emplace();
        const bool started = StartBackends();
        if (noise) noise->Release(!started);
        if (!started) return false;
    }
    world_ = std::make_unique<World>();
    SceneOptions scene{ContentDir(), options_.headless};
    scene.debugBranches = BranchCatalog::DebugPanelRows();
    scene.branchOverridesFile = BranchOverrides::PathIn(dataDir_);
    // Captures the bare pointer, which is sound because the destructor resets world_ before
    // device_.
    scene.hasGlyph = [device = device_.get()](const std::string& emoji) { return device->HasEmoji(emoji); };
    try {
        // Faults in the content arrive as ContentError and become a log line and a false return.
        BuildScene(*world_, scene);
    } catch (const ContentError& e) {
        Log::Error(std::string("cannot start: ") + e.what());
        return false;
    }
    HeapPolicy::ForPlay();
    // The hooks call back into this object. Quit only raises a flag, which the loops test between
    // frames, so the command in hand is finished first.
    if (options_.control)
        port_ = std::make_unique<ControlPort>(*world_, *clock_,
                                              ControlPort::Hooks{[this](const std::string& line) { Reply(line); },
                                                                 [this](const std::string& f) { return Screenshot(f); },
                                                                 [this] { quit_ = true; }});
    if (options_.autoplayLevels > 0)
        bot_ = std::make_unique<AutoplayBot>(
            *world_, AutoplayBot::Options{options_.autoplayLevels, options_.mistakes, options_.seed,
                                          [this](double s) { return clock_->AdvanceSeconds(s); }});
    return true;
}

// True when SDL fell back to a driver without a screen by itself. If SDL_VIDEODRIVER is set, the
// user chose the driver, so it is accepted.
bool GameApp::NoDisplay() {
    // With nothing to show a window on, SDL settles for a driver that draws nowhere.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name can be null, and a std::string must not be built from a null pointer.
    const std::string name = driver ? driver : "";
    return !std::getenv("SDL_VIDEODRIVER") && (name == "offscreen" || name == "dummy");
}

bool GameApp::StartBackends() {
    static const char* kNoDisplay =
        "no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are not set). Run it headless: "
        "smilelink --headless (add --control to drive it, or --screenshot FILE for a picture), or give it a "
        "display: xvfb-run -a make play";
    const bool displaySet = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    // No SDL_INIT_TIMER: the game sets no SDL timers, and SDL starts its timer thread on its
    // own should a library add one.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // The long hint is given only when a window was wanted and no display variable is set;
        // otherwise SDL's own error says more.
        Log::Error(!options_.headless && !displaySet ? kNoDisplay : std::string("SDL_Init failed: ") + SDL_GetError());
        return false;
    }
    // Set at once, so that the destructor closes SDL even if a later step here fails.
    sdlStarted_ = true;
    if (!options_.headless && NoDisplay()) {
        Log::Error(kNoDisplay);
        return false;
    }
    Log::Info("Smile Link starting: data " + dataDir_ + ", seed " + std::to_string(options_.seed) +
              (options_.headless ? ", headless" : ", window") + (options_.control ? ", control port" : ""));

    // Stored values go in before those of the command line, so that for the same name the command
    // line is applied last and wins.
    StoredBranches::Apply(BranchOverrides::PathIn(dataDir_));
    for (auto& [name, value] : options_.branches) {
        Branches::Set(name, value);
        Log::Info("branch " + name + " = " + std::to_string(value));
    }
    Random::InitState(options_.seed);
    const SystemClock system;
    // Starts at the real time and offset, but from then on moves only when told to: by Frame, the
    // bot or a clock command.
    auto clock = std::make_unique<ManualClock>(system.UtcMillis(), system.UtcOffsetMinutes());
    // Taken before the move: WallClock becomes the owner, and clock_ is only a way to reach the
    // clock.
    clock_ = clock.get();
    WallClock::Set(std::move(clock));

    StartServices();
    device_ = options_.headless ? RenderDevice::CreateHeadless(kWidth, kHeight)
                                : RenderDevice::CreateWindowed("Smile Link", kWidth, kHeight);
    if (!device_) {
        Log::Error("no drawing device; try --headless");
        return false;
    }
    // Done before the event pump and the scene take hold of the device, so that both get the
    // wrapped one.
    if (wrapDevice_) device_ = wrapDevice_(std::move(device_));
    // Stays null without a window, which RunAutoplay uses to choose how it looks for a quit.
    if (device_->window()) events_ = std::make_unique<SdlEventPump>(*device_);
    return true;
}

std::string GameApp::ContentDir() const {
    return options_.contentDir.empty() ? SMILE_DATA_DIR : options_.contentDir;
}

void GameApp::StartServices() {
    Network::ForceReachable(options_.network);
    PlayerPrefs::UseStore(SqlitePrefsStore::Open((std::filesystem::path(dataDir_) / "save.db").string()));
    AudioSystem::Init(options_.headless);
    StartSdks();
    Application::persistentDataPath = dataDir_;
    Application::Init(options_.headless);
}

void GameApp::StartSdks() {
    std::string remoteConfig = options_.remoteConfig;
    const std::string contentConfig = ContentDir() + "/remote_config.json";
    // A file named on the command line wins; otherwise the one in the content folder is used if it
    // exists, and failing that none.
    if (remoteConfig.empty() && std::filesystem::exists(contentConfig)) remoteConfig = contentConfig;
    const AdMode mode = options_.ads.value_or(options_.headless ? AdMode::Instant : AdMode::Demo);
    Log::Info(std::string("ads: ") + AdModeName(mode) + ", remote config: " +
              (remoteConfig.empty() ? "none" : remoteConfig));
    Sdks::SetDataDir(dataDir_);
    Sdks::UseSimulated(mode, remoteConfig);
}

void GameApp::RedirectStdout() {
    // Replies keep the real stdout to themselves; anything else that prints (a library,
    // a stray printf) lands on stderr instead.
    const int fd = dup(STDOUT_FILENO);
    // The real stdout must be duplicated before the dup2 below points its descriptor at stderr, or
    // there would be no way back to it.
    replies_ = fdopen(fd, "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

void GameApp::Reply(const std::string& line) {
    std::fputs(line.c_str(), replies_);
    std::fputc('\n', replies_);
    // Output to a pipe is buffered in blocks, so without the flush a tool waiting for its reply
    // could wait forever. replies_ is open only under --control.
    std::fflush(replies_);
}

// The clock takes whole milliseconds, so the fraction is carried over to the next frame. Frames of
// 1/60 s advance it by 16, 17 and 17 ms, 50 ms in three frames; dropping the fraction would lose
// 40 ms each second.
void GameApp::AdvanceClock(double milliseconds) {
    clockRemainderMs_ += milliseconds;
    const auto whole = static_cast<std::int64_t>(clockRemainderMs_);
    clockRemainderMs_ -= static_cast<double>(whole);
    clock_->AdvanceMillis(whole);
}

// The order matters: the clock moves first so that the step sees the new time, input is fed before
// the step that should react to it, and AfterFrame reports on a frame that has really run.
void GameApp::Frame(float seconds) {
    AdvanceClock(seconds * 1000.0);
    if (port_) port_->BeforeFrame();
    if (bot_) bot_->BeforeFrame();
    world_->Step(seconds);
    if (port_) port_->AfterFrame();
    if (bot_) bot_->AfterFrame();
}

int GameApp::Run() {
    // Tested before headless, because the bot's own loop serves both with and without a window.
    if (bot_) return RunAutoplay();
    return options_.headless ? RunHeadless() : RunWindow();
}

int GameApp::RunHeadless() {
    if (options_.control) {
        std::string line;
        // Waits for a line with the game standing still: no time passes between commands. The end
        // of the input ends the run.
        while (!quit_ && !Application::quitRequested() && std::getline(std::cin, line)) {
            // The inner loop runs a command's frames to the end before the next line is read,
            // which keeps the port's rule of one command at a time.
            port_->Handle(line);
            while (port_->busy() && !Application::quitRequested()) Frame(kFrameSeconds);
        }
        return 0;
    }
    // Without a control port the run is always these 60 frames, with or without a picture at the
    // end.
    for (int i = 0; i < kScreenshotFrame; ++i) Frame(kFrameSeconds);
    if (!options_.screenshot.empty() && !Screenshot(options_.screenshot)) return 1;
    return 0;
}

// Frames as fast as they compute, drawn only with --draw; the summary is the one line on stdout.
int GameApp::RunAutoplay() {
    while (!bot_->done() && !Application::quitRequested()) {
        // Headless nothing pumps the events: a SIGTERM waits as a quit request among them.
        if (events_ ? !events_->Pump() : SDL_QuitRequested()) break;
        Frame(kFrameSeconds);
        if (options_.drawFrames) Render();
    }
    std::printf("%s\n", bot_->Summary().c_str());
    std::fflush(stdout);
    // A run cut short still prints its summary, but exits with 1 instead of the bot's own code.
    return bot_->done() ? bot_->exitCode() : 1;
}

int GameApp::RunWindow() {
    std::unique_ptr<StdinReader> reader;
    if (options_.control) reader = std::make_unique<StdinReader>();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 0; !quit_ && !Application::quitRequested(); ++frame) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        if (!events_->Pump()) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        // The frame gets the time measured since the last one, not a fixed 1/60 s.
        Frame(static_cast<float>(static_cast<double>(now - last) / frequency));
        last = now;
        Render();
        // frame counts from 0, so this holds after the 60th frame is drawn; saving the picture
        // ends the run.
        if (frame + 1 == kScreenshotFrame && !options_.screenshot.empty())
            return Screenshot(options_.screenshot) ? 0 : 1;
        // Commands go between frames, after the frame is on screen: even a port that only
        // says quit sees one drawn frame.
        if (reader) {
            // Refreshed before commands are read, so that their window coordinates are scaled with
            // the current ratio.
            port_->SetPixelRatio(device_->pixelsPerPoint());
            // Takes waiting lines until one needs frames, one quits, or none is left. Commands
            // that answer at once can therefore share a gap between two frames.
            while (!quit_ && !port_->busy())
                if (auto line = reader->Poll()) port_->Handle(*line);
                else break;
            if (quit_) break;
        }
        // Frame cap on top of vsync, for displays faster than the target rate.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        // A target of zero or less counts as unset and falls back to 60.
        const int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        const double period = 1.0 / fps;
        // SDL_Delay takes whole milliseconds: at 60 fps with 6.2 ms spent, 10.47 ms remain and 10
        // are asked for.
        if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
    }
    return 0;
}

void GameApp::Render() { renderer_.RenderFrame(*device_, *world_); }

bool GameApp::Screenshot(const std::string& pngPath) {
    // Must come before the drawing, since it applies to the next frame. The picture is a fresh
    // drawing of the world as it stands; no game time passes.
    device_->KeepNextFrame();
    Render();
    return device_->SaveScreenshot(pngPath);
}

}  // namespace smile
