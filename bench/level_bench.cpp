// Frame cost of the game's busiest screens on the headless software renderer at 540×960,
// update and draw, each against a bare SDL program drawing the very same frames:
//   - a 5+5+5 three-column level with its lines drawn: nine lines placed by drags and the
//     tenth held by the finger on its way to its partner (placing it would judge the level);
//   - the win panel over that level, while its fireworks fly: from the frame the panel
//     shows to the frame the last firework particle dies; the game is played again from a
//     fresh launch (untimed) whenever the window has passed;
//   - the daily grab minigame mid-fall with 30 emojis on the way down: one more spawned at
//     the top for each that falls out of sight, so the count holds;
//   - the merge board's fortune wheel turning: spun again (untimed) whenever it stops;
//   - the meta branch's win screen over that level: the emoji swinging over the multiplier
//     blocks, the counters counted, the confetti still falling;
//   - a draw level reached by the flow, three of its regions painted by taps;
//   - the skin shop open on its backgrounds tab;
//   - the merge board with all 24 cells holding a piece, one dragged over two cells and held
//     over its twin, which shakes.
// The bare side replays the frames recorded from the game (DrawRecorder) with SDL calls
// only: the same sprites, texts, lines and particles, with nothing of ours in between;
// pretinted:1 first gives each tinted or scaled copy a texture tinted and sized once, as a
// bare program aware of the software blitter's slow paths would (and as our device does).
// Each is run five times; the median goes into the summary (bench/run_bench.sh).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <stdexcept>
#include <vector>

#include "bare_frame.h"
#include "bench_device.h"
#include "draw_recorder.h"
#include "level_session.h"
#include "quiet_stderr.h"
#include "content/content_loader.h"
#include "game_flow/main_manager.h"
#include "levels_line/level_manager.h"
#include "levels_line/level_manager_painting.h"
#include "levels_other/bonus_level_time.h"
#include "levels_other/draw_script.h"
#include "meta_game/activator_meta.h"
#include "meta_game/single_place.h"
#include "levels_other/emoji_fall.h"
#include "meta_game/spin_wheel.h"
#include "meta_game/ui_controller.h"
#include "game_flow/win_screen.h"
#include "platform/core/branches.h"
#include "platform/core/game_object.h"
#include "platform/core/join_text.h"
#include "platform/input/input.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/player_prefs.h"
#include "shop/shop.h"

using namespace engine;

namespace {

// Said on stdout: stderr is quiet while the game runs.
void Check(bool ok, const char* what) {
    if (ok) return;
    std::printf("level bench: %s\n", what);
    std::fflush(stdout);
    throw std::runtime_error(what);
}

// A fresh launch for a frame timed in steady play: the draw pictures read after the start
// are in by then, as they are a second or two into a real session.
std::unique_ptr<LevelSession> SteadySession(RenderDevice& device) {
    auto session = std::make_unique<LevelSession>(device);
    session->AwaitPictureLoads();
    return session;
}

// A fresh launch on the busiest level with every pair joined but the last, whose line is
// held at `share` of the way (1: placed, and the level judged).
std::unique_ptr<LevelSession> PlayBusiestLevel(RenderDevice& device, float lastShare) {
    auto session = SteadySession(device);
    session->StartAt(LevelSession::BusiestSavedLevel());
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

using Hold = void (*)(RenderDevice&, std::unique_ptr<LevelSession>&);

// Drawn untimed before a timed or recorded run: the first frames a device draws make its
// textures, which the frames after find cached, on both sides alike.
constexpr int kWarmFrames = 3;

// Times the held frame that `hold` plays up to; `after` looks at the session once timed.
void TimeHeldFrame(benchmark::State& state, bench_device::Output output, Hold hold, const std::function<void(const LevelSession&)>& after) {
    const QuietStderr quiet;
    auto device = bench_device::Open(output);
    std::unique_ptr<LevelSession> session;
    hold(*device, session);
    RenderSystem system;
    for (int i = 0; i < kWarmFrames; ++i) Draw(system, *device, *session);
    for (auto _ : state) Draw(system, *device, *session);
    after(*session);
}

void BM_LevelFrame(benchmark::State& state, bench_device::Output output) {
    TimeHeldFrame(state, output, HoldLevel, [](const LevelSession& session) {
        Check(session.Level()->lines.size() == 9 && session.Level()->currentLine, "the held band went");
    });
}

void BM_WinFrame(benchmark::State& state, bench_device::Output output) {
    const QuietStderr quiet;
    auto device = bench_device::Open(output);
    std::unique_ptr<LevelSession> session;
    ReachWinPanel(*device, session);
    RenderSystem system;
    for (int i = 0; i < kWarmFrames; ++i) Draw(system, *device, *session);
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

// ---------------------------------------------------------------- painting
// The busiest painting frame: five strokes placed and the sixth being drawn (a sixth placed
// judges the level). Each stroke is drawn as a hand would, a point a frame, along the row to
// the gap between the columns, down the gap with a wobble, and along the partner's row.

constexpr int kStrokeSteps = 48;

smile::LevelManagerPainting* Painting(const LevelSession& session) {
    const GameObject* level = session.Manager()->curLevelObj;
    return level ? level->GetComponent<smile::LevelManagerPainting>() : nullptr;
}

GameObject* PaintingSlot(const smile::LevelManagerPainting& level, char column, int v) {
    const std::vector<int>& perm = column == 'f' ? level.perm1 : level.perm2;
    for (std::size_t i = 0; i < perm.size(); ++i)
        if (perm[i] == v) return level.currentField->FindChild(smile::LineLevel::SlotName(column, static_cast<int>(i)));
    return nullptr;
}

Vector2 ScreenAt(Vector3 world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// The way from a to b as the stroke's points, `share` of it drawn; held when not released.
void Paint(LevelSession& session, Vector3 a, Vector3 b, float share, bool release) {
    const Vector3 corners[] = {a, {0, a.y, 0}, {0, b.y, 0}, b};
    Input::PointerDown(0, ScreenAt(a));
    session.Frame();
    Vector2 at = ScreenAt(a);
    const int steps = static_cast<int>(kStrokeSteps * share);
    for (int i = 1; i <= steps; ++i) {
        const float along = 3.f * static_cast<float>(i) / kStrokeSteps;
        const int leg = std::min(static_cast<int>(along), 2);
        Vector3 p = Vector3::Lerp(corners[leg], corners[leg + 1], along - static_cast<float>(leg));
        if (leg == 1) p.x += 0.2f * std::sin(along * 9);
        at = ScreenAt(p);
        Input::PointerMove(0, at);
        session.Frame();
    }
    if (!release) return;
    Input::PointerUp(0, at);
    session.Run(0.1f);
}

// The first painting level of data/levels.json, five pairs painted, the sixth on its way.
void HoldPainting(RenderDevice& device, std::unique_ptr<LevelSession>& session) {
    for (int saved = 0; saved < 100 && !(session && Painting(*session)); ++saved) {
        session.reset();  // one world at a time
        session = SteadySession(device);
        session->StartAt(saved);
    }
    Check(session && Painting(*session), "no painting level in data/levels.json");
    const smile::LevelManagerPainting& level = *Painting(*session);
    for (int v = 0; v < 6; ++v)
        Paint(*session, PaintingSlot(level, 'f', v)->transform()->position(),
              PaintingSlot(level, 's', v)->transform()->position(), v < 5 ? 1 : 0.7f, v < 5);
    Check(level.lines.size() == 5 && level.currentLine && !level.ended, "not five strokes and a sixth held");
}

void BM_PaintingFrame(benchmark::State& state, bench_device::Output output) {
    TimeHeldFrame(state, output, HoldPainting, [&state](const LevelSession& session) {
        const smile::LevelManagerPainting& level = *Painting(session);
        Check(level.lines.size() == 5 && level.currentLine, "the held stroke went");
        double points = level.currentLine->GetComponent<LineRenderer>()->positionCount();
        for (const auto& line : level.lines) points += line->GetComponent<LineRenderer>()->positionCount();
        state.counters["stroke_points"] = points;
    });
}

// ---------------------------------------------------------------- draw level, shop, merge board

// The first draw level of the old-style bonus list, which the flow plays at a fifth level.
int FirstDrawBonusLevel() {
    const auto lists =
        smile::ContentLoader::LoadLevels(SMILE_DATA_DIR "/levels.json", [](const std::string&) { return true; });
    const auto& bonus = lists.at("bonusLevelsOld");
    for (std::size_t i = 0; i < bonus.size(); ++i)
        if (bonus[i].type == "DrawScript") return static_cast<int>(i);
    return -1;
}

// Where a tap paints the region: its centre, or a point on the way to its outline.
Vector2 TapPointOf(const GameObject& region) {
    const Vector2 centre{region.transform()->position().x, region.transform()->position().y};
    std::vector<Vector2> candidates{centre};
    for (const Vector2 p : region.GetComponent<PolygonCollider2D>()->points) {
        const Vector3 w = region.transform()->TransformPoint({p.x, p.y, 0});
        candidates.push_back(Vector2::Lerp(centre, {w.x, w.y}, 0.6f));
    }
    for (const Vector2 c : candidates) {
        const Vector3 s = Camera::main()->WorldToScreenPoint({c.x, c.y, 0});
        const Ray ray = Camera::main()->ScreenPointToRay(s);
        const RaycastHit2D hit = Physics2D::Raycast(ray.origin, ray.direction);
        if (hit && hit.collider->gameObject() == &region) return {s.x, s.y};
    }
    Check(false, "no point of a region hits it");
    return {};
}

// A draw level reached by the flow (the special-levels branch that plays old-style bonus
// levels, the saved level and the family count putting the full number on a fifth level),
// three of its regions painted by taps.
void HoldDrawLevel(RenderDevice& device, std::unique_ptr<LevelSession>& session) {
    session = SteadySession(device);
    PlayerPrefs::SetInt("Special-lvls-AB", 0);
    PlayerPrefs::SetInt("SAVEFAMILY", 3);
    PlayerPrefs::SetInt("OldBonusLevel", FirstDrawBonusLevel());
    session->StartAt(1);
    GameObject* level = session->Manager()->curLevelObj.get();
    Check(level && level->GetComponent<smile::DrawScript>(), "the fifth level is not a draw level");
    for (int i = 0; i < 3; ++i) {
        const Vector2 at = TapPointOf(*level->FindChild(JoinText("region", std::to_string(i))));
        Input::PointerDown(0, at);
        session->Frame();
        Input::PointerUp(0, at);
        session->Run(0.5f);
    }
    int painted = 0;
    for (const auto& child : level->children())
        if (child->GetComponent<PolygonCollider2D>()) painted += child->GetComponent<SpriteRenderer>()->enabled() ? 1 : 0;
    Check(painted == 3, "not three regions painted");
}

// The skin shop opened over the first level, on its backgrounds tab.
void HoldShopBackgrounds(RenderDevice& device, std::unique_ptr<LevelSession>& session) {
    session = SteadySession(device);
    session->StartAt(0);
    auto* shop = session->world().FindObjectOfType<smile::Shop>(true);
    Check(shop && shop->panels.size() == 3, "no shop with three tabs");
    shop->ActivatorShop(true);
    session->Run(1);
    shop->SwitchPanel(2);
    session->Run(1);
    Check(shop->panels[2]->gameObject()->activeInHierarchy(), "the backgrounds tab is not shown");
}

constexpr int kBoardCells = 24;  // the whole board, four by six

// The merge board opened with every cell holding a piece, one of them dragged over two cells
// and held over a third, its twin there shaking.
void HoldMetaBoard(RenderDevice& device, std::unique_ptr<LevelSession>& session) {
    Branches::Set("meta", 1);
    session = SteadySession(device);
    PlayerPrefs::SetInt("isTutorialCompleted", 1);  // a board seen before: no tutorial emojis
    for (int cell = 0; cell < kBoardCells; ++cell) {
        PlayerPrefs::SetInt(JoinText("placeSaveplace", std::to_string(cell)), 1 + cell % 8);
        PlayerPrefs::SetInt(JoinText("placeSaveTypeplace", std::to_string(cell)), 0);
    }
    session->StartAt(0);
    smile::ActivatorMeta& meta = *session->Manager()->_activatorMeta;
    meta.ActivateMeta();
    session->Run(1);
    const Camera* camera = meta.cameraMeta->GetComponent<Camera>();
    auto at = [&](int cell) {
        const GameObject* place = session->world().Find(JoinText("MetaGame/cells/place", std::to_string(cell)));
        Check(place, "no such cell");
        const Vector3 s = camera->WorldToScreenPoint(place->transform()->position());
        return Vector2{s.x, s.y};
    };
    int busy = 0;
    for (int cell = 0; cell < kBoardCells; ++cell)
        busy += session->world().Find(JoinText("MetaGame/cells/place", std::to_string(cell)))->GetComponent<smile::ZindleMetaGame::SinglePlace>()->IsBusy();
    Check(busy == kBoardCells, "the board is not full");
    Input::PointerDown(0, at(0));
    session->Frame();
    for (const int cell : {1, 2, 8})  // the level 1 of cell 0 over cells of levels 2, 3, and its twin
        for (int i = 0; i < 6; ++i) {
            Input::PointerMove(0, at(cell));
            session->Frame();
        }
}

void BM_DrawLevelFrame(benchmark::State& state, bench_device::Output output) { TimeHeldFrame(state, output, HoldDrawLevel, [](const LevelSession&) {}); }
void BM_ShopFrame(benchmark::State& state, bench_device::Output output) { TimeHeldFrame(state, output, HoldShopBackgrounds, [](const LevelSession&) {}); }
void BM_MetaBoardFrame(benchmark::State& state, bench_device::Output output) {
    TimeHeldFrame(state, output, HoldMetaBoard, [](const LevelSession&) {});
    Branches::Clear();
}

// ---------------------------------------------------------------- grab minigame
// The session's wall clock stands still, so the fall spawns only when told and never ends.

constexpr int kFallingEmojis = 30;
constexpr int kFramesBetweenSpawns = 12;  // a fifth of a second: the emojis spread down the screen

smile::EmojiFall* Fall() {
    smile::BonusLevelTime* game = smile::BonusLevelTime::_instance;
    return game && game->bonuslLevel ? game->bonuslLevel->GetComponent<smile::EmojiFall>() : nullptr;
}

int Falling(const smile::EmojiFall& fall) {
    int n = 0;
    for (const auto& ball : fall.toDels) n += ball ? 1 : 0;
    return n;
}

// One frame of the fall; a spawn is asked for whenever fewer than 30 are falling.
void FallFrame(LevelSession& session, int& sinceSpawn) {
    smile::EmojiFall& fall = *Fall();
    if (++sinceSpawn >= kFramesBetweenSpawns && Falling(fall) < kFallingEmojis) {
        fall.lastTime = fall.startTime - smile::EmojiFall::kSpawnMillis - 1;
        sinceSpawn = 0;
    }
    session.Frame();
}

void StartFall(RenderDevice& device, std::unique_ptr<LevelSession>& session, int& sinceSpawn) {
    session = SteadySession(device);
    session->StartAt(0);
    Check(smile::BonusLevelTime::_instance && Fall(), "no grab minigame in the scene");
    smile::BonusLevelTime::_instance->GrubMiniGameActive();
    session->Frame();
    for (int i = 0; i < 60 * 20 && Falling(*Fall()) < kFallingEmojis; ++i) FallFrame(*session, sinceSpawn);
    Check(Falling(*Fall()) == kFallingEmojis, "not 30 emojis falling");
}

void BM_GrabFrame(benchmark::State& state, bench_device::Output output) {
    const QuietStderr quiet;
    auto device = bench_device::Open(output);
    std::unique_ptr<LevelSession> session;
    int sinceSpawn = 0;
    StartFall(*device, session, sinceSpawn);
    RenderSystem system;
    for (int i = 0; i < kWarmFrames; ++i) {
        FallFrame(*session, sinceSpawn);
        system.RenderFrame(*device, session->world());
    }
    double falling = 0, frames = 0;
    for (auto _ : state) {
        FallFrame(*session, sinceSpawn);
        system.RenderFrame(*device, session->world());
        falling += Falling(*Fall());
        ++frames;
    }
    state.counters["emojis"] = falling / frames;
}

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
    SDL_SetRenderTarget(recorder.sdl(), nullptr);  // straight to the window: no frame texture to copy
    std::size_t next = 0;
    for (auto _ : state) {
        frames[next].Replay(recorder.sdl(), textures);
        next = (next + 1) % frames.size();
    }
    CountDraws(state, frames);
    for (std::size_t i = own; i < textures.size(); ++i) SDL_DestroyTexture(textures[i]);
}

// `frames` frames from where `hold` plays up to, recorded once their textures are cached,
// replayed bare; `after` checks the scene is still what was meant to be recorded.
void ReplayHeldFrame(benchmark::State& state, bench_device::Output output, Hold hold, int frames = 1,
                     const std::function<void(LevelSession&)>& after = {}) {
    const QuietStderr quiet;
    auto device = bench_device::Open(output);
    std::unique_ptr<LevelSession> session;
    hold(*device, session);
    DrawRecorder recorder(*device);
    RenderSystem system;
    for (int i = 0; i < kWarmFrames; ++i) Draw(system, recorder, *session);
    recorder.TakeFrames();
    for (int i = 0; i < frames; ++i) Draw(system, recorder, *session);
    if (after) after(*session);
    session.reset();
    Replay(state, recorder);
}

void BM_BareLevelFrame(benchmark::State& state, bench_device::Output output) { ReplayHeldFrame(state, output, HoldLevel); }

void BM_BareWinFrame(benchmark::State& state, bench_device::Output output) {
    const QuietStderr quiet;
    auto device = bench_device::Open(output);
    std::unique_ptr<LevelSession> session;
    ReachWinPanel(*device, session);
    DrawRecorder recorder(*device);
    RenderSystem system;
    while (WinPanelWithFireworks(*session)) Draw(system, recorder, *session);
    session.reset();
    Replay(state, recorder);
}
void BM_BarePaintingFrame(benchmark::State& state, bench_device::Output output) { ReplayHeldFrame(state, output, HoldPainting); }
void BM_BareDrawLevelFrame(benchmark::State& state, bench_device::Output output) { ReplayHeldFrame(state, output, HoldDrawLevel); }
void BM_BareShopFrame(benchmark::State& state, bench_device::Output output) { ReplayHeldFrame(state, output, HoldShopBackgrounds); }
void BM_BareMetaBoardFrame(benchmark::State& state, bench_device::Output output) {
    ReplayHeldFrame(state, output, HoldMetaBoard);
    Branches::Clear();
}

// Two seconds of the fall recorded, replayed bare.
void BM_BareGrabFrame(benchmark::State& state, bench_device::Output output) {
    const QuietStderr quiet;
    auto device = bench_device::Open(output);
    std::unique_ptr<LevelSession> session;
    int sinceSpawn = 0;
    StartFall(*device, session, sinceSpawn);
    DrawRecorder recorder(*device);
    RenderSystem system;
    for (int i = 0; i < kWarmFrames; ++i) {
        FallFrame(*session, sinceSpawn);
        system.RenderFrame(recorder, session->world());
    }
    recorder.TakeFrames();
    for (int i = 0; i < 120; ++i) {
        FallFrame(*session, sinceSpawn);
        system.RenderFrame(recorder, session->world());
    }
    session.reset();
    Replay(state, recorder);
}


// ---------------------------------------------------------------- fortune wheel

smile::ZindleMetaGame::UIController& MetaUi(LevelSession& session) {
    return *session.Manager()->_activatorMeta->uiController;
}

// The prize panel put away and the wheel shown again and spun.
void SpinAgain(LevelSession& session) {
    smile::ZindleMetaGame::UIController& ui = MetaUi(session);
    ui.HideOfferPanel();
    ui.HideOfferPanelNewSkin();
    ui.ShowWheel();
    session.Frame();
    ui.spinWheel->Spin();
    session.Frame();
}

// The board opened on a fresh launch, its wheel shown and turning.
void StartWheel(RenderDevice& device, std::unique_ptr<LevelSession>& session) {
    session = SteadySession(device);
    session->StartAt(0);
    PlayerPrefs::SetInt("isTutorialCompleted", 1);
    session->Manager()->_activatorMeta->ActivateMeta();
    session->Run(1);
    Check(MetaUi(*session).spinWheel.get() != nullptr, "no fortune wheel in the scene");
    SpinAgain(*session);
    Check(MetaUi(*session).spinWheel->IsSpinning(), "the wheel does not turn");
}

void BM_WheelFrame(benchmark::State& state, bench_device::Output output) {
    const QuietStderr quiet;
    auto device = bench_device::Open(output);
    std::unique_ptr<LevelSession> session;
    StartWheel(*device, session);
    RenderSystem system;
    for (int i = 0; i < kWarmFrames; ++i) {
        session->Frame();
        system.RenderFrame(*device, session->world());
    }
    for (auto _ : state) {
        if (!MetaUi(*session).spinWheel->IsSpinning()) {
            state.PauseTiming();
            SpinAgain(*session);
            state.ResumeTiming();
        }
        session->Frame();
        system.RenderFrame(*device, session->world());
    }
}

// Two seconds of the turning wheel recorded, replayed bare.
void BM_BareWheelFrame(benchmark::State& state, bench_device::Output output) {
    ReplayHeldFrame(state, output, StartWheel, 120, [](LevelSession& session) {
        Check(MetaUi(session).spinWheel->IsSpinning(), "the wheel stopped while recorded");
    });
}

// ---------------------------------------------------------------- win screen

bool WinScreenUp(const LevelSession& session) {
    const smile::WinScreen* screen = session.Manager()->winScreen;
    return screen && screen->background->gameObject()->activeSelf();
}

// The busiest level won under the meta branch 5, its win screen up and counted, the emoji
// swinging; nobody claims, so it swings on.
void HoldWinScreen(RenderDevice& device, std::unique_ptr<LevelSession>& session) {
    session = SteadySession(device);
    Branches::Set("meta", 5);  // after the launch's reset of the game's statics
    session->StartAt(LevelSession::BusiestSavedLevel());
    Branches::Clear();
    session->PlayLevel(1);
    for (int i = 0; i < 180 && !WinScreenUp(*session); ++i) session->Frame();
    Check(WinScreenUp(*session), "no win screen under the meta branch 5");
    session->Run(1.5f);
    Check(!session->Manager()->winScreen->_isSetReward, "the counters still count");
}

void BM_WinScreenFrame(benchmark::State& state, bench_device::Output output) {
    TimeHeldFrame(state, output, HoldWinScreen, [](const LevelSession& session) {
        Check(WinScreenUp(session), "the win screen closed");
    });
}

// Two seconds of the swing recorded, replayed bare.
void BM_BareWinScreenFrame(benchmark::State& state, bench_device::Output output) { ReplayHeldFrame(state, output, HoldWinScreen, 120); }

// Headless under the names the summary reads; in a window (SMILE_BENCH_WINDOW, under Xvfb)
// with the process's CPU time, Mesa's drawing threads included, beside the wall time: with
// the vsync off for the frame's own time, and paced by it for the CPU a second of play.
[[maybe_unused]] const bool registered = [] {
    for (const bench_device::Output output : bench_device::Outputs()) {
        const std::string suffix = bench_device::Suffix(output);
        const auto add = [&](const char* name, void (*fn)(benchmark::State&, bench_device::Output)) {
            auto* b = benchmark::RegisterBenchmark((name + suffix).c_str(), fn, output);
            b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
            if (output != bench_device::Output::Headless) b->MeasureProcessCPUTime()->UseRealTime();
            return b;
        };
        add("BM_LevelFrame", BM_LevelFrame);
        add("BM_WinFrame", BM_WinFrame);
        add("BM_PaintingFrame", BM_PaintingFrame);
        add("BM_BareLevelFrame", BM_BareLevelFrame)->Arg(0)->Arg(1)->ArgName("pretinted");
        add("BM_BareWinFrame", BM_BareWinFrame)->Arg(0)->Arg(1)->ArgName("pretinted");
        add("BM_BarePaintingFrame", BM_BarePaintingFrame)->Arg(0)->Arg(1)->ArgName("pretinted");
        add("BM_DrawLevelFrame", BM_DrawLevelFrame);
        add("BM_BareDrawLevelFrame", BM_BareDrawLevelFrame)->Arg(0)->Arg(1)->ArgName("pretinted");
        add("BM_ShopFrame", BM_ShopFrame);
        add("BM_BareShopFrame", BM_BareShopFrame)->Arg(0)->Arg(1)->ArgName("pretinted");
        add("BM_MetaBoardFrame", BM_MetaBoardFrame);
        add("BM_BareMetaBoardFrame", BM_BareMetaBoardFrame)->Arg(0)->Arg(1)->ArgName("pretinted");
        add("BM_GrabFrame", BM_GrabFrame);
        add("BM_BareGrabFrame", BM_BareGrabFrame)->Arg(0)->Arg(1)->ArgName("pretinted");
        add("BM_WheelFrame", BM_WheelFrame);
        add("BM_BareWheelFrame", BM_BareWheelFrame)->Arg(0)->Arg(1)->ArgName("pretinted");
        add("BM_WinScreenFrame", BM_WinScreenFrame);
        add("BM_BareWinScreenFrame", BM_BareWinScreenFrame)->Arg(0)->Arg(1)->ArgName("pretinted");
    }
    return true;
}();

}  // namespace
