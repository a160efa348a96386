/*
 * Plays win and fail clips through one shared AudioSource, so both kinds use the same clip and
 * pitch settings. PlayWin and PlayFail first ask Audible, then pass PlayNext their own list and
 * index, so each rotation advances separately. Start fetches the source; while it is null, Audible
 * keeps everything silent.
 */
#include "game_flow/sounds.h"

#include "ads/video_script.h"
#include "game_flow/main_manager.h"
#include "game_flow/speaker_animator.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/statics.h"
#include "platform/time/random.h"

namespace smile {

ObjectRef<Sounds> Sounds::_instance;
bool Sounds::soundOn = false;

namespace {
[[maybe_unused]] const bool kSoundOnReset = Statics::OnReset([] { Sounds::soundOn = false; });
}

void Sounds::Awake() {
    if (!_instance) _instance = this;
}

void Sounds::Start() { sc = gameObject()->GetComponent<AudioSource>(); }

// The remote "SFX" value can mute the game's sounds whatever the player's switch says.
bool Sounds::Audible() const {
    // With no VideoScript instance the value counts as 0, which mutes the sounds.
    const int soundTest = VideoScript::_instance ? VideoScript::_instance->soundTest : 0;
    return soundOn && soundTest > 0 && sc;
}

void Sounds::PlayWin() {
    if (!Audible()) return;
    PlayNext(winSounds, winInx);
}

void Sounds::PlayFail() {
    if (!Audible()) return;
    PlayNext(failSounds, failIdx);
}

// Needs a non-empty list. The index wraps round: with three clips it runs 0, 1, 2, 0.
void Sounds::PlayNext(const std::vector<std::string>& clips, int& next) {
    sc->clip = AudioSystem::Get().Clip(clips[next]);
    sc->pitch = Random::Range(0.8f, 1.3f);
    sc->Play();
    next = (next + 1) % static_cast<int>(clips.size());
    AnimateSoundSymbol();
}

// While the sound hint is up, the speaker bounces with every sound.
void Sounds::AnimateSoundSymbol() const {
    MainManager* mm = MainManager::_instance;
    if (!mm || !mm->SoundSymbol || !mm->SoundSymbol->activeSelf()) return;
    if (auto* animator = mm->SoundSymbol->GetChild(0)->GetComponent<SpeakerAnimator>())
        animator->Play("Base Layer.Sound_anim");
}

}  // namespace smile
