#pragma once
// The game flow's scene (GameFlowScene) with the sound set and the settings panel added by
// hand: the Sounds object with its audio source and the bank's win and fail clips, the
// speaker under SoundSymbol, and the settings panel with its two switch images, dimmer and
// data-settings button (inactive, as in the scene).
#include <string>
#include <vector>

#include "game_flow/setting_script.h"
#include "game_flow/sounds.h"
#include "game_flow/speaker_animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/join_text.h"
#include "support/game_flow_scene.h"

class SoundSettingsScene : public GameFlowScene {
protected:
    SoundSettingsScene() {
        using namespace engine;
        GameObject* host = GameObject::Create("Sounds");
        host->AddComponent<AudioSource>();
        sounds = host->AddComponent<smile::Sounds>();
        for (int i = 0; i < 3; ++i) {
            sounds->winSounds.push_back(JoinText("win_", std::to_string(i)));
            sounds->failSounds.push_back(JoinText("fail_", std::to_string(i)));
        }
        speaker = GameObject::Create("speaker", mm->SoundSymbol)->AddComponent<smile::SpeakerAnimator>();

        black = GameObject::Create("black");
        black->SetActive(false);
        GameObject* panel = GameObject::Create("settings");
        panel->SetActive(false);
        settings = panel->AddComponent<smile::SettingScript>();
        settings->spriteVibroOn = Sprite::Emoji("📳");
        settings->spriteVibroOff = Sprite::Emoji("📴");
        settings->spriteSoundOn = Sprite::Emoji("🔊");
        settings->spriteSoundOff = Sprite::Emoji("🔇");
        settings->currentImageVibro = GameObject::Create("vibro", panel)->AddComponent<Image>();
        settings->currentImageSound = GameObject::Create("sound", panel)->AddComponent<Image>();
        settings->black = black;
        settings->dataSettingsButton = GameObject::Create("dataSettingsButton", panel);
        AudioSystem::Get().ClearLog();
    }

    void OpenSettings() { settings->gameObject()->SetActive(true); }
    bool HintShown() const { return Shown(mm->SoundSymbol); }
    // Clip names played since the scene was made.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& p : engine::AudioSystem::Get().PlayedLog()) names.push_back(p.clip);
        return names;
    }

    smile::Sounds* sounds = nullptr;
    smile::SpeakerAnimator* speaker = nullptr;
    smile::SettingScript* settings = nullptr;
    GameObject* black = nullptr;
};
