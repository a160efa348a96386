#include "meta_game/has_meta.h"

#include "meta_game/main_game_meta_controller.h"
#include "platform/core/branches.h"
#include "platform/sdk/sdks.h"

namespace smile {

void HasMeta::Awake() {
    _setMeta = 0;
    if (mainGameMetaController) mainGameMetaController->DeactivateButton();
}

void HasMeta::ABStart() {
    Sdks::Publisher().GetRemoteInt(abTestName, abDefaultBranch);
    _setMeta = Branches::Get("meta", 0);
    if (!mainGameMetaController) return;
    // An unlocked meta-game keeps its entry across launches while its branch is open.
    if (_setMeta != 0 && mainGameMetaController->MetaIsActivate())
        mainGameMetaController->ActivateButton();
    else
        mainGameMetaController->DeactivateButton();
}

}  // namespace smile
