#pragma once
// The main game's side of the meta-game. So far only the two questions the game flow asks;
// the entry button and its unlock announcement come with the meta-game.
#include "platform/core/behaviour.h"
#include "platform/store/player_prefs.h"

namespace smile {
using namespace engine;

class HasMeta;

inline constexpr const char* kMetaActivate = "MetaActivate";

class MainGameMetaController : public ComponentOf<MainGameMetaController, Behaviour> {
public:
    ENGINE_COMPONENT(MainGameMetaController)

    ObjectRef<HasMeta> hasMeta;

    // Unlocks the meta-game after a completed level. It needs an open meta branch, and no
    // branch opens it yet, so for now there is nothing to unlock.
    void CheckMetaActivate() {}
    bool MetaIsActivate() const { return PlayerPrefs::HasKey(kMetaActivate); }
};

}  // namespace smile
