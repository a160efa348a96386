#pragma once
// The sticker album's icon on the main screen. So far only what the game flow touches; the
// icon, its pulse and the tutorial pop-up come with the album.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class ShopScript : public ComponentOf<ShopScript, Behaviour> {
public:
    ENGINE_COMPONENT(ShopScript)

    static ObjectRef<ShopScript> _instance;
    // Set at the game start from "STIKER_TUTOR": a new player has the tutorial still to see.
    static bool needTutor;
    static bool popUpClosed;

    void Awake() override {
        if (!_instance) _instance = this;
    }
    // Shows the icon when the next sticker is affordable; only asked for while the album
    // branch is open, which no branch value of the game does yet.
    void TurnOn() {}
};

}  // namespace smile
