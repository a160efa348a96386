#include "levels_other/special_level.h"

#include "game_flow/main_manager.h"

namespace smile {

void SpecialLevel::SwitchButton(bool isReward) {
    _isReward = isReward;
    if (buttonPlay) buttonPlay->gameObject()->SetActive(isReward);
    if (button) button->gameObject()->SetActive(!isReward);
}

void SpecialLevel::Hide() {
    SwitchButton(false);
    if (buttonPlay) buttonPlay->interactable = false;
    if (buttonNoThanks) buttonNoThanks->interactable = false;
}

void SpecialLevel::Clicked() {
    if (clicked) return;
    clicked = true;
    MainManager::_instance->TakeBonusLevel();
}

void SpecialLevel::RemapReferences(const CloneMap& m) {
    m.Remap(buttonPlay);
    m.Remap(buttonNoThanks);
    m.Remap(button);
}

}  // namespace smile
