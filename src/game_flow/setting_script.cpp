/*
 * Drives the settings panel. Each switch flips a global flag, redraws its icon from that flag and
 * stores it as 0 or 1, while OnEnable redraws both icons from the flags, so the panel is right
 * even if they changed while it was closed.
 */
#include "game_flow/setting_script.h"

#include "game_flow/main_manager.h"
#include "game_flow/sounds.h"
#include "platform/sdk/sdks.h"
#include "platform/services/haptics.h"
#include "platform/store/player_prefs.h"

namespace smile {

void SettingScript::OnEnable() {
    ShowVibro(Haptics::enabled);
    ShowSound(Sounds::soundOn);
    // Asked at each opening, so the button follows the publisher's current answer.
    dataSettingsButton->SetActive(Sdks::Publisher().IsTrackingAuthorizationRequired());
    black->SetActive(true);
}

void SettingScript::ShowVibro(bool on) { currentImageVibro->sprite = on ? spriteVibroOn : spriteVibroOff; }
void SettingScript::ShowSound(bool on) { currentImageSound->sprite = on ? spriteSoundOn : spriteSoundOff; }

void SettingScript::SwitchVibro() {
    Haptics::enabled = !Haptics::enabled;
    ShowVibro(Haptics::enabled);
    PlayerPrefs::SetInt(kVibro, Haptics::enabled ? 1 : 0);
}

// Turning the sound off also takes the sound hint down; turning it on may bring it back.
void SettingScript::SwitchSound() {
    Sounds::soundOn = !Sounds::soundOn;
    ShowSound(Sounds::soundOn);
    // The flag is already flipped here, so whatever these calls reach reads the new state.
    if (Sounds::soundOn)
        MainManager::_instance->SoundOnn();
    else
        MainManager::_instance->SoundOff();
    PlayerPrefs::SetInt(kSound, Sounds::soundOn ? 1 : 0);
}

void SettingScript::OpenPrivacyPolicy() { Sdks::Publisher().OpenPrivacyPolicy(); }

void SettingScript::DataSettingsClickHandler() { Sdks::Publisher().RequestTrackingAuthorization(); }

// Undoes OnEnable: black is switched on there through its own reference and has to be switched off
// here the same way.
void SettingScript::CloseSettings() {
    gameObject()->SetActive(false);
    black->SetActive(false);
}

}  // namespace smile
