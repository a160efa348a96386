/*
 * Publishes the first map picture holder to awake as the shared instance; later ones leave it
 * alone.
 */
#include "game_flow/map_emojis.h"

namespace smile {

ObjectRef<MapEmojis> MapEmojis::_instance;

void MapEmojis::Awake() {
    if (!_instance) _instance = this;
}

}  // namespace smile
