#pragma once
// Escape, and the phone's back button that arrives as the same key: closes the topmost
// open panel, or on the plain level screen asks whether to quit.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class AlbomScript;
class SettingScript;
class TapStar;
class ThankYou;

class BackKey : public ComponentOf<BackKey, Behaviour> {
public:
    ENGINE_COMPONENT(BackKey)

    ObjectRef<GameObject> quitPanel;  // "Quit the game?" with its QUIT and STAY buttons
    ObjectRef<SettingScript> settings;
    ObjectRef<ThankYou> thanks;
    ObjectRef<TapStar> rating;
    ObjectRef<GameObject> skinShop;
    ObjectRef<AlbomScript> albom;

    void Update() override;

    void Quit();
    void Stay();

private:
    // Closes the topmost open panel; false when none is open.
    bool ClosePanel();
    // The level in play with nothing over it: no panel, no win or fail, no map.
    bool OnPlainLevel() const;
};

}  // namespace smile
