#include "game_flow/sounds.h"

#include "platform/core/statics.h"

namespace smile {

ObjectRef<Sounds> Sounds::_instance;
bool Sounds::soundOn = false;

namespace {
[[maybe_unused]] const bool kSoundOnReset = Statics::OnReset([] { Sounds::soundOn = false; });
}

void Sounds::Awake() {
    if (!_instance) _instance = this;
}

// Silent until the sound set (clips, pitch, switch) is in.
void Sounds::PlayWin() {}
void Sounds::PlayFail() {}

}  // namespace smile
