/*
 * Launches the game's scene in-process and drives it by stepping the world and feeding touches to
 * Input. Construction replaces process-wide state (statics, input, prefs store, random seed,
 * screen size, clock, SDKs), so two sessions must not overlap. StartAt comes before the calls that
 * look at the level, since those go through the manager's curLevelObj. Run and the drags advance
 * the world through Frame, so once DrawFrames has been called their frames are drawn and timed as
 * well.
 */
#include "level_session.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "content/content_loader.h"
#include "content/draw_level_picture.h"
#include "content/scene.h"
#include "game_flow/main_manager.h"
#include "levels_line/level_manager.h"
#include "platform/core/heap_policy.h"
#include "platform/core/game_object.h"
#include "platform/core/statics.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/sdk/sdks.h"
#include "platform/store/memory_prefs_store.h"
#include "platform/store/player_prefs.h"
#include "platform/time/random.h"
#include "platform/time/wall_clock.h"

using namespace engine;

namespace {
// Spread over the three legs of a drag: a full one takes 4 steps a leg, so steps 4 and 8 land
// exactly on the corners.
constexpr int kDragSteps = 12;
}

LevelSession::LevelSession(RenderDevice& device) : device_(device) {
    Statics::ResetAll();
    Input::Reset();
    PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
    Random::InitState(20240611u);
    Screen::SetSize(device.width(), device.height());
    WallClock::Set(std::make_unique<ManualClock>());
    auto scripted = Sdks::UseScripted();
    publisher_ = &scripted.publisher;
    mediation_ = &scripted.mediation;
    smile::SceneOptions options{SMILE_DATA_DIR, true};
    options.hasGlyph = [&device](const std::string& e) { return device.HasEmoji(e); };
    smile::BuildScene(world_, options);
    HeapPolicy::ForPlay();  // as the game sets it after loading
    // Read only once the scene is built, because the statics were reset above.
    mm_ = smile::MainManager::_instance;
}

LevelSession::~LevelSession() {
    Input::Reset();
    // Cleared while the session's store is still in place, so teardown that touches the prefs
    // finds one.
    world_.Clear();
    PlayerPrefs::UseStore(nullptr);
}

// Returns a zero-based index, which also serves as the saved level: index 7 is the eighth entry,
// the one opened after saved level 7. Indices 4, 9, 14 and so on are skipped; -1 means no match.
int LevelSession::BusiestSavedLevel() {
    const auto lists =
        smile::ContentLoader::LoadLevels(SMILE_DATA_DIR "/levels.json", [](const std::string&) { return true; });
    const auto& levels = lists.at("levels");
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (i % 5 != 4 && levels[i].type == "LevelManager" && levels[i].columns.size() == 3 &&
            levels[i].columns[0].size() == 5)
            return static_cast<int>(i);
    return -1;
}

void LevelSession::StartAt(int savedLevel) {
    // With 0 or less no key is written, and the launch sees a save without SAVELEVEL.
    if (savedLevel > 0) PlayerPrefs::SetInt("SAVELEVEL", savedLevel);
    mediation_->rewardedVideoAvailable = true;
    Run(kLaunchSeconds);
    publisher_->Fire(publisher_->onReadyEvent);
    Run(0.5f);
    mediation_->Fire(mediation_->onRewardedVideoAdAvailableEvent, AdInfo{});
    Run(0.1f);
}

void LevelSession::Frame() {
    if (!drawer_) return world_.Step(kFrame);
    const auto start = std::chrono::steady_clock::now();
    world_.Step(kFrame);
    drawer_->RenderFrame(device_, world_);
    onFrame_(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void LevelSession::DrawFrames(RenderSystem& system, std::function<void(double ms)> onFrame) {
    drawer_ = &system;
    // Must hold a callable, as Frame invokes it unchecked; the render system is kept by pointer
    // and has to outlive the frames.
    onFrame_ = std::move(onFrame);
}

void LevelSession::AwaitPictureLoads() {
    for (const auto& root : world_.roots())
        for (auto* level : root->GetComponentsInChildren<smile::DrawLevelPicture>(true))
            if (level->picture) level->picture->Get();
}

void LevelSession::Run(float seconds) {
    // The margin absorbs rounding in the summed steps: 0.1 s gives 6 frames, never a seventh.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) Frame();
}

smile::LevelManager* LevelSession::Level() const {
    return mm_->curLevelObj ? mm_->curLevelObj->GetComponent<smile::LevelManager>() : nullptr;
}

int LevelSession::Pairs() const { return static_cast<int>(Level()->emojies1.size()); }

// Finds the row whose permutation entry is v: with perm2 = {2, 0, 1}, value 0 sits in row 1 of
// column 's'. Letters other than 'f' and 's' mean the third column. Null if v is absent, which
// ScreenOf does not accept.
GameObject* LevelSession::SlotOf(char column, int v) const {
    smile::LevelManager* lm = Level();
    const std::vector<int>& perm = column == 'f' ? lm->perm1 : column == 's' ? lm->perm2 : lm->perm3;
    for (std::size_t i = 0; i < perm.size(); ++i)
        if (perm[i] == v) return lm->currentField->FindChild(smile::LineLevel::SlotName(column, static_cast<int>(i)));
    return nullptr;
}

Vector2 LevelSession::ScreenOf(const GameObject* slot) const {
    const Vector3 s = Camera::main()->WorldToScreenPoint(slot->transform()->position());
    return {s.x, s.y};
}

void LevelSession::Join(char a, int va, char b, int vb) {
    HoldBand(a, va, b, vb, 1);
    Release();
}

// Along the row to the gap between the columns, down the gap, along the partner's row: a
// straight drag across a 5-row column would pass over a neighbour first and join it.
void LevelSession::HoldBand(char a, int va, char b, int vb, float share) {
    const Vector2 from = ScreenOf(SlotOf(a, va)), to = ScreenOf(SlotOf(b, vb));
    const float gapX = (from.x + to.x) / 2;
    const Vector2 path[] = {from, {gapX, from.y}, {gapX, to.y}, to};
    const float legs = 3 * share;
    Input::PointerDown(0, from);
    Frame();
    for (int i = 1; i <= kDragSteps; ++i) {
        const float along = legs * static_cast<float>(i) / kDragSteps;
        // At share 1 the last step gives along = 3; the cap keeps leg at 2, so the drag ends
        // exactly on the target rather than reading past the path. At share 0.5 it ends at 1.5,
        // halfway down the gap.
        const int leg = std::min(static_cast<int>(along), 2);
        held_ = Vector2::Lerp(path[leg], path[leg + 1], along - static_cast<float>(leg));
        Input::PointerMove(0, held_);
        Frame();
    }
}

void LevelSession::Release() {
    Input::PointerUp(0, held_);
    Run(0.1f);
}

// With three columns and 5 pairs, nine joins are completed and the tenth line, 's' to 't' of value
// 4, is held. With two columns the held line is 'f' to 's'.
void LevelSession::PlayLevel(float lastShare) {
    const bool three = Level()->IsThreeColumns();
    const int last = Pairs() - 1;
    for (int v = 0; v <= last; ++v) {
        if (v == last && !three) break;
        Join('f', v, 's', v);
        if (v < last && three) Join('s', v, 't', v);
    }
    if (three) HoldBand('s', last, 't', last, lastShare);
    else HoldBand('f', last, 's', last, lastShare);
    // Below 1 the finger stays down, and a later Release lifts it where the drag stopped.
    if (lastShare >= 1) Release();
}

bool LevelSession::WinPanelShown() const { return mm_->greenWin->activeSelf(); }

int LevelSession::FireworkParticles() const {
    int count = 0;
    for (const auto& child : mm_->fier->children())
        if (const auto* p = child->GetComponent<ParticleSystem>()) count += p->particleCount();
    return count;
}
