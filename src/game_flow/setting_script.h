#pragma once
// The settings panel: the haptics and sound switches, and the publisher's privacy entries.
// Both switches are saved at once, so they survive a restart.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/image.h"

namespace smile {
using namespace engine;

class SettingScript : public ComponentOf<SettingScript, Behaviour> {
public:
    ENGINE_COMPONENT(SettingScript)

    Sprite spriteVibroOn, spriteVibroOff;
    ObjectRef<Image> currentImageVibro;
    Sprite spriteSoundOn, spriteSoundOff;
    ObjectRef<Image> currentImageSound;
    ObjectRef<GameObject> black;               // the dimmer behind the panel
    ObjectRef<GameObject> dataSettingsButton;  // only where the tracking prompt applies

    void OnEnable() override;

    void SwitchVibro();
    void SwitchSound();
    void OpenPrivacyPolicy();
    void DataSettingsClickHandler();
    void CloseSettings();

private:
    void ShowVibro(bool on);
    void ShowSound(bool on);
};

}  // namespace smile
