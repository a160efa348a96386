#include "app/revive_panel_player.h"

#include "ads/revive_controller.h"
#include "ads/revive_panel.h"
#include "platform/sdk/sdks.h"
#include "platform/time/wall_clock.h"

namespace smile {
using namespace engine;

namespace {

constexpr double kGiveUpChance = 0.6, kReplayForVideoChance = 0.5, kBuyChance = 0.5;
// Now and then, at each look while out of hearts, a video for one heart instead of waiting.
constexpr double kVideoHeartChance = 0.002;
// Longer than this to the next heart and the bot takes a video instead of waiting, so a
// level never waits past the bot's stuck limits.
constexpr std::int64_t kLongestWaitMillis = 200'000;

bool Shown(const GameObject* g) { return g && g->activeInHierarchy(); }

bool Chance(std::mt19937& rng, double p) { return std::bernoulli_distribution(p)(rng); }

GameObject* FailChoice(const RevivePanel& panel, std::mt19937& rng) {
    if (Chance(rng, kGiveUpChance)) return panel.failPanel->FindChild("closeButton");
    if (Shown(panel.freeRestartButton)) return panel.freeRestartButton;
    return Chance(rng, kReplayForVideoChance) ? panel.rvRestartButton.get() : panel.failPanel->FindChild("closeButton");
}

GameObject* HeartsChoice(const RevivePanel& panel, std::mt19937& rng) {
    GameObject* buy = panel.notFullHeartsObject ? panel.notFullHeartsObject->FindChild("buyButton") : nullptr;
    if (Shown(panel.exitCross)) return Shown(buy) && Chance(rng, kBuyChance) ? buy : panel.exitCross.get();
    // Without a video to show, the heart for a video never comes: the bot waits for it.
    if (!Sdks::Publisher().IsRewardedVideoAvailable()) return nullptr;
    const std::int64_t wait = ReviveController::NextHeartTime() - WallClock::Get().UtcMillis();
    return wait > kLongestWaitMillis || Chance(rng, kVideoHeartChance) ? buy : nullptr;
}

}  // namespace

RevivePanel* RevivePanelPlayer::Open() {
    RevivePanel* panel = RevivePanel::Instance();
    if (!panel || (!Shown(panel->failPanel) && !Shown(panel->heartsPanel))) return nullptr;
    return panel;
}

bool RevivePanelPlayer::FailPanelUp(const RevivePanel& panel) { return Shown(panel.failPanel); }

bool RevivePanelPlayer::OutOfLives() {
    const RevivePanel* panel = Open();
    return panel && Shown(panel->heartsPanel) && !Shown(panel->exitCross);
}

GameObject* RevivePanelPlayer::NextTap(const RevivePanel& panel, std::mt19937& rng) {
    return Shown(panel.failPanel) ? FailChoice(panel, rng) : HeartsChoice(panel, rng);
}

std::string RevivePanelPlayer::Signature() {
    const RevivePanel* panel = RevivePanel::Instance();
    if (!panel || !Shown(panel->smallPanel)) return "";
    if (ReviveController::HeartsCount() >= kMaxHearts) return " hearts full";
    const std::int64_t left = ReviveController::NextHeartTime() - WallClock::Get().UtcMillis();
    return " hearts " + std::to_string(ReviveController::HeartsCount()) + " next " + std::to_string(left / 1000);
}

}  // namespace smile
