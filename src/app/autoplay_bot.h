#pragma once
// A player for soak runs (--autoplay N): it looks at the screen after every frame and
// answers through input events only, as a finger would: it joins the pairs of each level
// (now and then a wrong one), and taps its way through the win and fail panels, the map,
// the rating request, the bonus offers and the simulated ads. It reads the level's deal to
// know the answer, and never calls a game operation.
//
// Every level type needs its player here; a level it cannot play stops the run with a
// fault, as does a screen where nothing moves for kStuckSeconds of game time.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/album_player.h"
#include "app/i_level_player.h"
#include "app/meta_board_player.h"
#include "app/shop_visitor.h"
#include "platform/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace smile {

class LineLevel;
class MainManager;
class SpecialLevel;

class AutoplayBot {
public:
    struct Options {
        int levels = 0;        // stop once this many levels are won or skipped
        double mistakes = 0;   // chance that a join is a wrong one
        std::uint32_t seed = 0;
        MetaBoardPlayer::AdvanceClock advanceClock;  // the device clock, moved on to wait for a cup
    };
    struct Tally {
        int played = 0, won = 0, failed = 0, restarts = 0, skips = 0;
    };
    static constexpr int kExitFault = 3;
    static constexpr float kStuckSeconds = 60;
    // A level failed this often is then played without mistakes, so every run ends.
    static constexpr int kAttemptsWithMistakes = 2;
    // Wrong moves at most in a level that never fails (a drag, a memo level).
    static constexpr int kWrongMovesPerLevel = 3;

    AutoplayBot(engine::World& world, Options options);

    // Feeds this frame's part of the running gesture.
    void BeforeFrame();
    // Reads what the frame did and, when idle, decides the next gesture.
    void AfterFrame();

    bool done() const { return done_; }
    // 0 when every level was played, kExitFault when the run stopped on a fault.
    int exitCode() const { return exitCode_; }
    const Tally& tally() const { return tally_; }
    // One line: levels played, won, failed, restarts, skips, game seconds, wall seconds,
    // levels per wall second, peak memory.
    std::string Summary() const;

private:
    enum class Outcome { None, Won, Failed };
    struct LevelKey {
        const engine::GameObject* object = nullptr;
        int activations = 0;  // the flow's level counters, summed: a new deal moves them
        bool operator==(const LevelKey&) const = default;
    };

    // ---- watching ----
    void WatchLevel(MainManager& mm);
    void StartedLevel(const engine::GameObject& level);
    void Judged(bool won);
    void CountPlayed();
    void WatchProgress(MainManager* mm);
    std::string Signature(MainManager* mm) const;
    void Fault(const std::string& what);
    void LogScreen() const;

    // ---- deciding ----
    void Plan();
    bool PlanAd();
    bool PlanRating(MainManager& mm);
    bool PlanOffer(SpecialLevel* offer);
    bool PlanDifficulty(MainManager& mm);
    bool PlanMap(MainManager& mm);
    bool PlanArrow();
    bool PlanWinScreen(MainManager& mm);
    bool PlanWinPanel(MainManager& mm);
    bool PlanFailPanel(MainManager& mm);
    bool PlanUnlocked(MainManager& mm);
    bool PlanMeta(MainManager& mm);
    bool PlanShop(MainManager& mm);
    bool PlanAlbum(const MainManager& mm);
    bool PlanRevive();
    bool PlanGrabPanels(const MainManager& mm);
    bool PlanGrab(const MainManager& mm);
    bool PlanLevel(MainManager& mm);
    void PlanJoin(LineLevel& lines);
    void PlanMove(ILevelPlayer& player);
    // True the first time a screen is planned for since another was.
    bool Arrive(const engine::GameObject* screen);

    // ---- gestures ----
    bool Chance(double p);
    void Wait(int frames);
    // Frames without input inside the running gesture.
    void Pause(int frames);
    void Think();
    void TapButton(engine::GameObject* button);
    void Tap(engine::Vector2 at);
    // Press at the first corner, move through the others, release at the last.
    void Drag(const std::vector<engine::Vector3>& corners);
    // Screen pixels, in a straight line.
    void DragStraight(engine::Vector2 from, engine::Vector2 to);

    engine::World& world_;
    Options options_;
    std::mt19937 rng_;
    std::mt19937 grabRng_;  // the daily minigame's choices
    std::chrono::steady_clock::time_point wallStart_;
    Tally tally_;
    bool done_ = false;
    int exitCode_ = 0;

    std::deque<std::function<void()>> gesture_;  // input per coming frame
    int waitFrames_ = 0;

    LevelKey level_;
    int attempt_ = 0;  // of the current level, from 1
    float levelSince_ = 0;
    bool judged_ = false;
    Outcome outcome_ = Outcome::None;
    bool skipTried_ = false, hintTried_ = false;
    int wrongMoves_ = 0;
    int levelsStarted_ = 0;
    std::map<std::string, int> startedByList_;

    const engine::GameObject* screen_ = nullptr;  // what the last plan was for
    float screenSince_ = 0;
    int step_ = 0;        // progress through the current screen's taps
    int choice_ = 0;      // what was decided on arrival (stars to give, …)
    bool wants_ = false;  // take the offer, skip the failed level, …
    bool wantsGrab_ = false;  // open the daily minigame during this level
    bool idleHard_ = false;   // let the hard level's countdown run out
    bool timed_ = false;      // the current deal ran against the countdown
    bool timeUp_ = false;     // and was failed by it

    MetaBoardPlayer metaPlayer_;
    ShopVisitor shopVisitor_;
    AlbumPlayer albumPlayer_;
    std::string signature_;
    float progressAt_ = 0;
    int framesSinceSignature_ = 0;
};

}  // namespace smile
