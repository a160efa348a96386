/*
 * Fills and shows a result panel each time it is activated, reading the count from BonusLevelTime.
 * The button's handler hands control back to the level flow and then hides the panel with its
 * background and button.
 */
#include "levels_other/grab_close_settings_script.h"

#include <string>

#include "game_flow/main_manager.h"
#include "levels_other/bonus_level_time.h"
#include "platform/core/join_text.h"

namespace smile {

void GrabCloseSettingsScript::OnEnable() {
    if (black) black->SetActive(true);
    if (button) button->SetActive(true);
    const BonusLevelTime* game = BonusLevelTime::_instance;
    // Without a running game the text is "+0".
    if (textCollected) textCollected->SetText(JoinText("+", std::to_string(game ? game->collectedCount : 0)));
}

void GrabCloseSettingsScript::CollectClick() {
    if (BonusLevelTime::_instance) BonusLevelTime::_instance->SetActiveObjs();
    if (MainManager* mm = MainManager::_instance) {
        mm->GrapReset();
        mm->NextLevelAction();
    }
    Close();
}

void GrabCloseSettingsScript::Close() {
    gameObject()->SetActive(false);
    if (black) black->SetActive(false);
    if (button) button->SetActive(false);
}

}  // namespace smile
