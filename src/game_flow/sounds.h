#pragma once
// The win and fail sounds the line levels play as they judge lines. Each list is played in
// turn at a slightly random pitch, so a row of right lines never sounds like one clip.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class Sounds : public ComponentOf<Sounds, Behaviour> {
public:
    ENGINE_COMPONENT(Sounds)

    static ObjectRef<Sounds> _instance;
    static bool soundOn;  // the player's sound switch, set from "Sound" at the game start

    // Clips of the bank (AudioSystem::Get().Clip), set by the scene.
    std::vector<const AudioClip*> winSounds;
    std::vector<const AudioClip*> failSounds;
    ObjectRef<AudioSource> sc;
    int winInx = 0;
    int failIdx = 0;

    void Awake() override;
    void Start() override;
    void PlayWin();
    void PlayFail();

private:
    bool Audible() const;
    // Plays clips[next] and moves `next` on round the list.
    void PlayNext(const std::vector<const AudioClip*>& clips, int& next);
    void AnimateSoundSymbol() const;
};

}  // namespace smile
