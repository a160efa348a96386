#pragma once
// Plays clips from a game object. Pitch, volume and mute are read when a sound starts;
// changing them later affects the next sound. A source stops when its object is
// deactivated or destroyed, and cannot start while disabled or inactive.
#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource, Behaviour> {
public:
    ENGINE_COMPONENT(AudioSource)

    const AudioClip* clip = nullptr;  // from AudioSystem::Get().Clip(name)
    float pitch = 1.f;                // playback rate: 2 is an octave up and half as long
    float volume = 1.f;               // 0..1
    bool loop = false;
    bool mute = false;

    // Plays `clip` from the start, replacing what Play started before (not the one-shots).
    void Play();
    // Plays `clip` over whatever is already playing, at volume * volumeScale.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.f);
    // Stops everything this source plays, one-shots included.
    void Stop();
    // True while anything this source started is still sounding.
    bool isPlaying() const;

    void OnDisable() override { Stop(); }

private:
    bool CanPlay() const;
    float Gain(float scale) const { return mute ? 0.f : volume * scale; }
};

}  // namespace engine
