#pragma once
// The voices that are sounding and how they advance. Pitch is the resampling rate: a voice
// at pitch 2 reads its clip twice as fast (an octave up, half as long). Not thread-safe:
// AudioSystem locks the device around every call.
#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

class AudioMixer {
public:
    // Who started a voice (an AudioSource's instance id), so it can stop its own.
    using Owner = std::uint64_t;

    // `step` is clip samples per output frame; `gain` in [0, 1].
    void Start(const AudioClip& clip, double step, float gain, bool loop, Owner owner, bool oneShot);
    // Stops the owner's voices; its one-shots too when `oneShots` is set.
    void Stop(Owner owner, bool oneShots);
    void StopAll() { voices_.clear(); }
    bool IsPlaying(Owner owner) const;
    std::size_t voiceCount() const { return voices_.size(); }

    // Adds every voice into `out` (mono, `frames` long) and moves on; finished voices leave.
    void Mix(float* out, int frames);
    // Moves on by `frames` without making sound (the silent driver).
    void Advance(std::int64_t frames);

private:
    struct Voice {
        const AudioClip* clip;
        double position;  // in clip samples
        double step;
        float gain;
        bool loop;
        bool oneShot;
        Owner owner;
    };
    // False once the voice has run off its clip's end.
    static bool MixVoice(Voice& v, float* out, int frames);

    std::vector<Voice> voices_;
};

}  // namespace engine
