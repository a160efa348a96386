/*
 * Passes a source's settings to the shared AudioSystem, with the instance id as owner of each
 * voice. Stopping and querying go by that id, so they reach only this source's sounds.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

void AudioSource::Play() {
    if (!clip || !CanPlay()) return;
    AudioSystem& audio = AudioSystem::Get();
    // Has to come before the new start, since it would otherwise remove that voice too, both
    // having the same owner.
    audio.Stop(GetInstanceID(), false);
    audio.Play(*clip, pitch, Gain(1.f), loop, GetInstanceID(), false, name());
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (CanPlay()) AudioSystem::Get().Play(oneShot, pitch, Gain(volumeScale), false, GetInstanceID(), true, name());
}

void AudioSource::Stop() { AudioSystem::Get().Stop(GetInstanceID(), true); }

bool AudioSource::isPlaying() const { return AudioSystem::Get().IsPlaying(GetInstanceID()); }

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warn("cannot play a disabled audio source on " + name() + "; activate it first");
    return false;
}

}  // namespace engine
