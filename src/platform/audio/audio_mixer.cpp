/*
 * Keeps a list of sounding voices, each a clip with its own read position, and sums them into the
 * caller's buffer. Mix and Advance both move the voices on and erase those that have ended. A
 * voice holds a pointer to its clip, so the clip must outlive it.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixer::Start(const AudioClip& clip, double step, float gain, bool loop, Owner owner, bool oneShot) {
    // A length of 0 would turn the fmod wraps below into NaN and leave a looping voice no sample
    // to read.
    if (clip.data.empty()) return;
    voices_.push_back(Voice{&clip, 0.0, step, gain, loop, oneShot, owner});
}

void AudioMixer::Stop(Owner owner, bool oneShots) {
    std::erase_if(voices_, [&](const Voice& v) { return v.owner == owner && (oneShots || !v.oneShot); });
}

bool AudioMixer::IsPlaying(Owner owner) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.owner == owner; });
}

void AudioMixer::Mix(float* out, int frames) {
    std::erase_if(voices_, [&](Voice& v) { return !MixVoice(v, out, frames); });
}

void AudioMixer::Advance(std::int64_t frames) {
    std::erase_if(voices_, [&](Voice& v) {
        const double length = static_cast<double>(v.clip->data.size());
        v.position += v.step * static_cast<double>(frames);
        if (v.position < length) return false;
        if (!v.loop) return true;
        // One call may span several loops: position 2500 in a 1000-sample clip becomes 500.
        v.position = std::fmod(v.position, length);
        return false;
    });
}

bool AudioMixer::MixVoice(Voice& v, float* out, int frames) {
    const AudioClip& clip = *v.clip;
    const std::size_t samples = clip.data.size();
    const double length = static_cast<double>(samples);
    for (int i = 0; i < frames; ++i) {
        if (v.position >= length) {
            if (!v.loop) return false;
            v.position = std::fmod(v.position, length);
        }
        // Linear interpolation between neighbours; past the end a looping voice wraps.
        const auto at = static_cast<std::size_t>(v.position);
        const float frac = static_cast<float>(v.position - static_cast<double>(at));
        const float here = clip.sample(at);
        const float next = at + 1 < samples ? clip.sample(at + 1) : (v.loop ? clip.sample(0) : 0.f);
        // At position 2.25 this adds three quarters of sample 2 and one quarter of sample 3.
        out[i] += v.gain * (here + (next - here) * frac);
        v.position += v.step;
    }
    // A voice that ends exactly with the block leaves now, not at the next one.
    return v.loop || v.position < length;
}

}  // namespace engine
