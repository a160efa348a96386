#pragma once
// The sticker album's entry on the main screen: its icon (child 0) shows and pulses while the
// next sticker is affordable; the first time, the tutorial pop-up comes first and the icon
// shows as it goes.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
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

    ObjectRef<GameObject> albom;
    ObjectRef<GameObject> stickerPopUpPanel;
    bool jumping = false;    // the icon pulses
    bool isTutorOn = false;  // the pop-up has been shown since the game started

    void Awake() override {
        if (!_instance) _instance = this;
    }
    void TurnOn();
    void TurnOnExp();
    void TurnOff();
    void EnableTutor();
    void DisableTutor();

private:
    GameObject* Icon() const { return gameObject()->GetChild(0); }
    void Pulse();
};

}  // namespace smile
