/*
 * Keeps a saved count of balls and mirrors it in a label and an icon. Changes go through
 * AddBallToInventory, which only stores; AddBalls also refreshes the display.
 */
#include "meta_game/meta_game_controller.h"

#include <algorithm>

#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace smile::ZindleMetaGame {

namespace {
constexpr int kMaxBalls = 1000000;
}

void MetaGameController::Awake() {
    if (_metaGameButton)
        _metaGameButton->onClick.Add(this, "OpenMetaGame", [](MetaGameController& c) { c.OpenMetaGame(); });
}

void MetaGameController::Start() { UpdateBallsAmount(); }

void MetaGameController::OpenMetaGame() {
    Log::Info(JoinText("scene \"", _metaGame, "\" is not part of this game; the board opens in this scene"));
}

void MetaGameController::AddBalls(int num) {
    AddBallToInventory(num);
    UpdateBallsAmount();
}

void MetaGameController::AddBallToInventory(int amount) {
    // The stored count is clamped before the sum and the sum again after it: 999,990 plus 50 gives
    // 1,000,000, and 5 with -8 gives 0.
    PlayerPrefs::SetInt(_ballInventory, std::clamp(GetCollectedBallsAmount() + amount, 0, kMaxBalls));
}

int MetaGameController::GetCollectedBallsAmount() const {
    return std::clamp(PlayerPrefs::GetInt(_ballInventory, 0), 0, kMaxBalls);
}

// At zero the label keeps its last number, and the icon is hidden instead.
void MetaGameController::UpdateBallsAmount() {
    const int balls = GetCollectedBallsAmount();
    if (balls > 0 && BallsAmountTextInMetaGame) BallsAmountTextInMetaGame->SetText(std::to_string(balls));
    if (_hasBallsImage) _hasBallsImage->SetActive(balls > 0);
}

}  // namespace smile::ZindleMetaGame
