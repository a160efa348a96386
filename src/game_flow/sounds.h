#pragma once
// The win and fail sounds the line levels play as they judge lines. For now this is only
// the part the levels and the game start use: the clips and their pitch come with the
// sound settings.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class Sounds : public ComponentOf<Sounds, Behaviour> {
public:
    ENGINE_COMPONENT(Sounds)

    static ObjectRef<Sounds> _instance;
    static bool soundOn;  // the player's sound switch, set from "Sound" at the game start

    void Awake() override;
    void PlayWin();
    void PlayFail();
};

}  // namespace smile
