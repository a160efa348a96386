/*
 * Swaps the level for the merge board and back, with IsMeta making a repeated open or close do
 * nothing. Opening turns on the meta canvas and camera before it starts the parts that work on
 * them. Closing stops the manager first, brings the level back, and then clears the board of its
 * held piece, pending merges, particle flights and placed pieces.
 */
#include "meta_game/activator_meta.h"

#include "levels_other/sl_timer.h"
#include "meta_game/drag_controller.h"
#include "meta_game/level_up_controller.h"
#include "meta_game/merge_controller.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/particles_manager.h"
#include "meta_game/meta_tutorial_controller.h"
#include "meta_game/single_place.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/ui_controller.h"
#include "platform/core/log.h"

namespace smile {

// An empty reference is skipped, so a scene may leave some of these objects out.
void ActivatorMeta::Show(ObjectRef<GameObject>& object, bool state) {
    if (object) object->SetActive(state);
}

void ActivatorMeta::ActivateMeta() {
    if (IsMeta) return;
    IsMeta = true;
    Log::Info("meta-game opened");
    Show(fields, false);
    if (slTimer && slTimer->IsTime) slTimer->ActivateMeta();
    Show(canvasGame, false);
    Show(canvasMeta, true);
    Show(cameraMeta, true);
    if (metaTutorialController) metaTutorialController->ActivateTutor();
    if (spawnController) spawnController->ActivateSpawn();
    if (metaGameManager) metaGameManager->ActivateMeta();
    if (levelUpController) levelUpController->Activate();
    if (uiController) uiController->ActivateUI();
}

void ActivatorMeta::DeactivateMeta() {
    if (!IsMeta) return;
    IsMeta = false;
    if (metaGameManager) metaGameManager->CloseMetaGame();
    Show(fields, true);
    Show(canvasGame, true);
    // IsTime is asked again here, so a countdown that ended while the board was open is not
    // resumed.
    if (slTimer && slTimer->IsTime) slTimer->DeactivateMeta();
    Show(canvasMeta, false);
    Show(cameraMeta, false);
    // Whatever is held or still merging is already saved as it will be rebuilt.
    if (dragController) dragController->DropHeld();
    if (mergeController) mergeController->CancelPending();
    if (auto* particles = ZindleMetaGame::ParticlesManager::Current()) particles->StopFlights();
    if (spawnController)
        for (const auto& place : spawnController->AllPlaces())
            if (place) place->DeleteEmoji();
    Log::Info("meta-game closed");
}

}  // namespace smile
