// Frame cost of the game's busiest screens on the headless software renderer at 540×960,
// update and draw, each against a bare SDL program drawing the very same frames:
//   - a 5+5+5 three-column level with its lines drawn: nine lines placed by drags and the
//     tenth held by the finger on its way to its partner (placing it would judge the level);
//   - the win panel over that level, while its fireworks fly: from the frame the panel
//     shows to the frame the last firework particle dies; the game is played again from a
//     fresh launch (untimed) whenever the window has passed.
// The bare side replays the frames recorded from the game (DrawRecorder) with SDL calls
// only: the same sprites, texts, lines and particles, with nothing of ours in between;
// pretinted:1 first gives each tinted or scaled copy a texture tinted and sized once, as a
// bare program aware of the software blitter's slow paths would (and as our device does).
// Each is run five times; the median goes into the summary (bench/run_bench.sh).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bare_frame.h"
#include "draw_recorder.h"
#include "level_session.h"
#include "quiet_stderr.h"
#include "levels_line/level_manager.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/store/player_prefs.h"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;
// The saved level whose successor is the first 5+5+5 three-column level of data/levels.json.
constexpr int kBusiestLevel = 51;

// Said on stdout: stderr is quiet while the game runs.
void Check(bool ok, const char* what) {
    if (ok) return;
    std::printf("level bench: %s\n", what);
    std::fflush(stdout);
    throw std::runtime_error(what);
}

// A fresh launch on the busiest level with every pair joined but the last, whose line is
// held at `share` of the way (1: placed, and the level judged).
std::unique_ptr<LevelSession> PlayBusiestLevel(RenderDevice& device, float lastShare) {
    auto session = std::make_unique<LevelSession>(device);
    session->StartAt(kBusiestLevel);
    smile::LevelManager* level = session->Level();
    Check(level && level->IsThreeColumns() && session->Pairs() == 5, "the level is not 5+5+5");
    session->PlayLevel(lastShare);
    return session;
}

void HoldLevel(RenderDevice& device, std::unique_ptr<LevelSession>& session) {
    session = PlayBusiestLevel(device, 0.6f);
    smile::LevelManager* level = session->Level();
    Check(level->lines.size() == 9 && level->currentLine && !level->ended, "not nine lines and a held band");
}

bool WinPanelWithFireworks(const LevelSession& session) {
    return session.WinPanelShown() && session.FireworkParticles() > 0;
}

// Played up to the first frame of the win panel with fireworks in the air.
void ReachWinPanel(RenderDevice& device, std::unique_ptr<LevelSession>& session) {
    session.reset();
    session = PlayBusiestLevel(device, 1);
    Check(session->Level()->ended, "the level was not judged");
    for (int i = 0; i < 180 && !WinPanelWithFireworks(*session); ++i) session->Frame();
    Check(WinPanelWithFireworks(*session), "no win panel while the fireworks fly");
}

void Draw(RenderSystem& system, RenderDevice& device, LevelSession& session) {
    session.Frame();
    system.RenderFrame(device, session.world());
}

void CountDraws(benchmark::State& state, const std::vector<BareFrame>& frames) {
    double copies = 0, fills = 0, textured = 0, plain = 0;
    for (const BareFrame& f : frames) {
        copies += f.copies();
        fills += f.fills();
        textured += f.texturedTriangles();
        plain += f.plainTriangles();
    }
    const double n = static_cast<double>(frames.size());
    state.counters["sprites"] = copies / n;
    state.counters["fills"] = fills / n;
    state.counters["textured_tris"] = textured / n;
    state.counters["line_tris"] = plain / n;
}

void BM_LevelFrame(benchmark::State& state) {
    const QuietStderr quiet;
    auto device = RenderDevice::CreateHeadless(kWidth, kHeight);
    std::unique_ptr<LevelSession> session;
    HoldLevel(*device, session);
    RenderSystem system;
    for (int i = 0; i < 3; ++i) Draw(system, *device, *session);  // fill the texture caches
    for (auto _ : state) Draw(system, *device, *session);
    Check(session->Level()->lines.size() == 9 && session->Level()->currentLine, "the held band went");
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WinFrame(benchmark::State& state) {
    const QuietStderr quiet;
    auto device = RenderDevice::CreateHeadless(kWidth, kHeight);
    std::unique_ptr<LevelSession> session;
    ReachWinPanel(*device, session);
    RenderSystem system;
    double particles = 0, frames = 0;
    for (auto _ : state) {
        if (!WinPanelWithFireworks(*session)) {
            state.PauseTiming();
            ReachWinPanel(*device, session);
            state.ResumeTiming();
        }
        Draw(system, *device, *session);
        particles += session->FireworkParticles();
        ++frames;
    }
    state.counters["particles"] = particles / frames;
}
BENCHMARK(BM_WinFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The bare side: the recorded frames drawn again and again with SDL calls alone; with
// range(0) set, from textures tinted and sized once beforehand.
void Replay(benchmark::State& state, DrawRecorder& recorder) {
    std::vector<BareFrame> frames = recorder.TakeFrames();
    std::vector<SDL_Texture*> textures = recorder.Textures();
    Check(!frames.empty(), "nothing recorded");
    const std::size_t own = textures.size();
    BareFrame::Pretinted made;
    if (state.range(0) != 0)
        for (BareFrame& f : frames) f.Pretint(recorder.sdl(), textures, made);
    std::size_t next = 0;
    for (auto _ : state) {
        frames[next].Replay(recorder.sdl(), textures);
        next = (next + 1) % frames.size();
    }
    CountDraws(state, frames);
    for (std::size_t i = own; i < textures.size(); ++i) SDL_DestroyTexture(textures[i]);
}

void BM_BareLevelFrame(benchmark::State& state) {
    const QuietStderr quiet;
    auto device = RenderDevice::CreateHeadless(kWidth, kHeight);
    std::unique_ptr<LevelSession> session;
    HoldLevel(*device, session);
    DrawRecorder recorder(*device);
    RenderSystem system;
    for (int i = 0; i < 3; ++i) Draw(system, recorder, *session);
    recorder.TakeFrames();
    Draw(system, recorder, *session);
    session.reset();
    Replay(state, recorder);
}
BENCHMARK(BM_BareLevelFrame)->Arg(0)->Arg(1)->ArgName("pretinted")->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BareWinFrame(benchmark::State& state) {
    const QuietStderr quiet;
    auto device = RenderDevice::CreateHeadless(kWidth, kHeight);
    std::unique_ptr<LevelSession> session;
    ReachWinPanel(*device, session);
    DrawRecorder recorder(*device);
    RenderSystem system;
    while (WinPanelWithFireworks(*session)) Draw(system, recorder, *session);
    session.reset();
    Replay(state, recorder);
}
BENCHMARK(BM_BareWinFrame)->Arg(0)->Arg(1)->ArgName("pretinted")->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
