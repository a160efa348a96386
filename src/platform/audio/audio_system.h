#pragma once
// Sound output and the bank of synthesized clips. With a device, an SDL callback mixes the
// voices; headless, or when no device opens, voices advance silently with game frames
// (unscaled time). Either way every play is recorded, so tests can check what played.
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"

namespace engine {

class AudioSystem {
public:
    struct Played {
        std::string clip;
        std::string source;  // the playing object's name
        float pitch;
        float volume;  // after mute and the one-shot scale
        int frame;     // Time::frameCount() at the call
        float time;    // Time::time() at the call
    };

    // The one audio system; silent until Init opens a device.
    static AudioSystem& Get();
    // Stops every sound and opens the device unless headless; plays silently when the
    // device cannot open (logged).
    static void Init(bool headless);
    // Closes the device (before SDL shuts down); later sounds are silent.
    static void Shutdown();

    bool silent() const { return device_ == 0; }
    // A clip of the bank, made on first use, or null for an unknown name. Clips live as long
    // as the program.
    const AudioClip* Clip(const std::string& name) const;

    // Starts a voice for `owner` (an AudioSource's instance id) and records the play.
    void Play(const AudioClip& clip, float pitch, float volume, bool loop, AudioMixer::Owner owner, bool oneShot,
              const std::string& source);
    void Stop(AudioMixer::Owner owner, bool oneShots);
    bool IsPlaying(AudioMixer::Owner owner);
    void StopAll();

    // The most recent plays, oldest first (the last kLogLimit kept).
    const std::deque<Played>& PlayedLog() const { return played_; }
    void ClearLog() { played_.clear(); }
    static constexpr std::size_t kLogLimit = 1024;

    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

private:
    AudioSystem();
    ~AudioSystem();
    bool OpenDevice();
    void CloseDevice();
    // Silent driver: moves the voices on to the current unscaled time.
    void CatchUp();
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    mutable std::unordered_map<std::string, AudioClip> bank_;  // the clips made so far
    AudioMixer mixer_;
    std::deque<Played> played_;
    std::uint32_t device_ = 0;
    int deviceRate_ = AudioClip::frequency;
    int channels_ = 1;
    std::vector<float> scratch_;  // one mono block for the callback
    double silentClock_ = 0;      // unscaled seconds the silent voices have reached
};

}  // namespace engine
