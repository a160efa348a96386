#pragma once
// The win and fail sounds the line levels play as they judge lines. Each list is played in
// turn at a slightly random pitch, so a row of right lines never sounds like one clip.
#include <string>
#include <vector>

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

    // Names of clips of the bank (AudioSystem::Get().Clip), set by the scene; each is made
    // when first played, not at start.
    std::vector<std::string> winSounds;
    std::vector<std::string> failSounds;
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
    void PlayNext(const std::vector<std::string>& clips, int& next);
    void AnimateSoundSymbol() const;
};

}  // namespace smile
