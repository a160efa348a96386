/*
 * Overwrites the game flow's LineMaterial with a listed name or the default one; a bad index or
 * null manager changes nothing.
 */
#include "shop/switch_line_material.h"

#include "game_flow/main_manager.h"

namespace smile {

void SwitchLineMaterial::SwitchMat(int num) {
    if (!mainManager || num < 0 || num >= static_cast<int>(materials.size())) return;
    mainManager->LineMaterial = materials[static_cast<std::size_t>(num)];
}

void SwitchLineMaterial::ChoseDefMat() {
    if (mainManager) mainManager->LineMaterial = defMat;
}

}  // namespace smile
