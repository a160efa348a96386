#pragma once
// The sticker album. So far only what the game flow and the wallet touch; the stickers and
// their opening come with the album.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class AlbomScript : public ComponentOf<AlbomScript, Behaviour> {
public:
    ENGINE_COMPONENT(AlbomScript)

    static ObjectRef<AlbomScript> _instance;
    static int currentSkin;  // stickers opened so far, from "CurrentSkin" at the game start

    void Awake() override {
        if (!_instance) _instance = this;
    }
    // Enables the album's buttons by price; the buttons come with the album.
    void ActiveButtons() {}
    // The reward of the album's video: 100 stars.
    void GetStarsRevarded();
};

}  // namespace smile
