#pragma once
// A fresh headless launch of the whole game for a benchmark: the scene from data/, an
// in-memory save, scripted SDKs, a fixed seed; the game started at a saved level and played
// through real touches (drags from slot to slot), as a finger would.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/world.h"

namespace engine {
class GameObject;
class RenderDevice;
class RenderSystem;
class ScriptedMediationSdk;
class ScriptedPublisherSdk;
}  // namespace engine

namespace smile {
class LevelManager;
class MainManager;
}  // namespace smile

class LevelSession {
public:
    static constexpr float kFrame = 1.f / 60;
    // From the first frame to the publisher's readiness, as the simulated publisher takes.
    static constexpr float kLaunchSeconds = 0.3f;

    // The device draws the frames; its emoji font also vets the content.
    explicit LevelSession(engine::RenderDevice& device);
    ~LevelSession();

    // The saved level that opens the first 5+5+5 three-column level of data/levels.json (not
    // in a bonus slot): found in the content, so new levels put anywhere keep benches on it.
    static int BusiestSavedLevel();

    // The launch's frames, then the publisher reports ready and the game opens on the level
    // after `savedLevel`.
    void StartAt(int savedLevel);
    // Waits for the draw pictures the loader threads read after the start (drawing here any
    // not begun): a frame timed in steady play should not share the machine with them.
    void AwaitPictureLoads();
    void Frame();
    // From now on every frame is drawn too, and its time (update and draw) goes to onFrame.
    void DrawFrames(engine::RenderSystem& system, std::function<void(double ms)> onFrame);
    void Run(float seconds);

    smile::LevelManager* Level() const;
    smile::MainManager* Manager() const { return mm_; }
    engine::World& world() { return world_; }
    int Pairs() const;

    // A drag from the slot of pair value va in column a to that of vb in column b.
    void Join(char a, int va, char b, int vb);
    // Pressed on the slot of va in column a, the finger moved `share` of the way to vb in
    // column b and is still held: the line follows the finger.
    void HoldBand(char a, int va, char b, int vb, float share);
    void Release();
    // Every pair of the level joined in order, the last line held at `lastShare` of its way
    // (1: placed, and the level judged).
    void PlayLevel(float lastShare);

    bool WinPanelShown() const;
    int FireworkParticles() const;

private:
    engine::GameObject* SlotOf(char column, int v) const;
    engine::Vector2 ScreenOf(const engine::GameObject* slot) const;

    engine::RenderDevice& device_;
    engine::RenderSystem* drawer_ = nullptr;
    std::function<void(double ms)> onFrame_;
    engine::World world_;
    smile::MainManager* mm_ = nullptr;
    engine::ScriptedPublisherSdk* publisher_ = nullptr;
    engine::ScriptedMediationSdk* mediation_ = nullptr;
    engine::Vector2 held_;
};
