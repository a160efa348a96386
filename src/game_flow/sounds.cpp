#include "game_flow/sounds.h"

namespace smile {

ObjectRef<Sounds> Sounds::_instance;

void Sounds::Awake() {
    if (!_instance) _instance = this;
}

// Silent until the sound set (clips, pitch, switch) is in.
void Sounds::PlayWin() {}
void Sounds::PlayFail() {}

}  // namespace smile
