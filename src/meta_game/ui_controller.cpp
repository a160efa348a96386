/*
 * Shows the inventory count and the level number, and gives the spawn button its action. One flag,
 * whether the count is above zero, picks the badge or the video button and also the bound handler,
 * so what is shown agrees with what a press does.
 */
#include "meta_game/ui_controller.h"

#include <algorithm>
#include <string>

#include "meta_game/meta_game_manager.h"
#include "meta_game/spawn_controller.h"
#include "platform/store/player_prefs.h"

namespace smile::ZindleMetaGame {

void UIController::ActivateUI() {
    UpdateEmojiAmount(std::max(0, PlayerPrefs::GetInt(kEmojiInventory, 0)));
    // Meta levels completed; the one shown is the next.
    ShowLevel(std::clamp(PlayerPrefs::GetInt("level", 0), 0, 9998) + 1);
}

void UIController::UpdateEmojiAmount(int num) {
    const bool spawn = num > 0;
    if (RewardedMoreBallsButton) RewardedMoreBallsButton->SetActive(!spawn);
    if (countBadge) countBadge->SetActive(spawn);
    if (emojiAmountText && spawn) emojiAmountText->SetText(std::to_string(num));
    Bind(spawn);
}

void UIController::Bind(bool spawn) {
    if (!spawnButton) return;
    // Each count update binds again, so without this a press would run the earlier handlers too.
    spawnButton->onClick.Clear();
    spawnButton->onClick.Add({this, "SpawnButton"}, [spawn] {
        MetaGameManager* manager = MetaGameManager::Current();
        if (!manager) return;
        if (spawn)
            manager->SpawnEmoji();
        else
            manager->AddExtraEmojiForRewarded();
    });
}

void UIController::ShowLevel(int level) {
    if (levelText) levelText->SetText(std::to_string(level));
}

}  // namespace smile::ZindleMetaGame
