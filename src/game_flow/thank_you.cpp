/*
 * Hides the note and asks the main manager for the next level.
 */
#include "game_flow/thank_you.h"

#include "game_flow/main_manager.h"
#include "platform/core/game_object.h"

namespace smile {

void ThankYou::RatingClose() {
    gameObject()->SetActive(false);
    MainManager::_instance->GetSimpleLevel();
}

}  // namespace smile
