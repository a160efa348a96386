/*
 * Plays clips through an SDL device or, without one, keeps silent time for them. With a device,
 * SDL runs Callback on its own thread to mix, so the main thread takes DeviceLock before it
 * touches the voices. Without one, CatchUp moves the voices on by the time elapsed before a start,
 * stop or query, so they still end on time. A device_ of zero marks the silent case throughout.
 */
#include "platform/audio/audio_system.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/clip_synth.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/time/time.h"

namespace engine {
namespace {

// Holds the device still while the main thread touches the voices.
class DeviceLock {
public:
    explicit DeviceLock(std::uint32_t device) : device_(device) {
        // Device 0 means silent playback, where no callback runs and there is nothing to lock.
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    // A copy would unlock the device a second time.
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    std::uint32_t device_;
};

// The constant exists for its initialiser, which hands over the reset handler during static
// initialisation.
[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] {
    AudioSystem::Get().StopAll();
    AudioSystem::Get().ClearLog();
});

}  // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() { CloseDevice(); }

AudioSystem& AudioSystem::Get() {
    static AudioSystem system;
    return system;
}

void AudioSystem::Init(bool headless) {
    AudioSystem& a = Get();
    a.CloseDevice();
    a.StopAll();
    a.ClearLog();
    if (!headless && !a.OpenDevice()) Log::Warn(std::string("no sound device (") + SDL_GetError() + "); playing silently");
}

void AudioSystem::Shutdown() { Get().CloseDevice(); }

bool AudioSystem::OpenDevice() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = AudioClip::frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 12 ms: short enough that taps feel immediate
    want.callback = &AudioSystem::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The device may answer with its own rate, channel count and buffer size, which are adopted
    // below. The format is not in this list, so SDL converts if needed and the callback can rely
    // on float samples.
    const auto allowed = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, allowed);
    if (!device_) return false;
    deviceRate_ = have.freq;
    channels_ = std::max<int>(1, have.channels);
    scratch_.assign(std::max<int>(have.samples, 256), 0.f);
    // SDL opens a device paused, so the rate, channel count and scratch buffer are in place before
    // the first callback reads them.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioSystem::CloseDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    // No callback runs once the device is closed, so the voices can be cleared without the lock.
    mixer_.StopAll();
    // Silent time counts from here; otherwise the next CatchUp would also add the time spent with
    // a device.
    silentClock_ = Time::unscaledTime();
}

// Each clip is made when first asked for: making all of them took most of the start-up.
// The bank's nodes never move, so a playing voice's clip stays put while others are added.
const AudioClip* AudioSystem::Clip(const std::string& name) const {
    if (auto it = bank_.find(name); it != bank_.end()) return &it->second;
    std::optional<AudioClip> made = ClipSynth::StandardClip(name);
    return made ? &bank_.emplace(name, std::move(*made)).first->second : nullptr;
}

void AudioSystem::Play(const AudioClip& clip, float pitch, float volume, bool loop, AudioMixer::Owner owner,
                       bool oneShot, const std::string& source) {
    if (played_.size() == kLogLimit) played_.pop_front();
    // The log keeps the pitch and volume as requested, before the clamps below.
    played_.push_back(Played{clip.name, source, pitch, volume, Time::frameCount(), Time::time()});
    // Pitch 2 on a 48000 Hz device gives 2 * 44100 / 48000 = 1.8375 clip samples per output frame.
    const double step = static_cast<double>(std::clamp(pitch, 0.05f, 3.f)) * AudioClip::frequency / deviceRate_;
    // Comes before the start, so that time already passed moves only the older voices and not the
    // new one.
    CatchUp();
    DeviceLock lock(device_);
    mixer_.Start(clip, step, std::clamp(volume, 0.f, 1.f), loop, owner, oneShot);
}

void AudioSystem::Stop(AudioMixer::Owner owner, bool oneShots) {
    CatchUp();
    DeviceLock lock(device_);
    mixer_.Stop(owner, oneShots);
}

bool AudioSystem::IsPlaying(AudioMixer::Owner owner) {
    CatchUp();
    DeviceLock lock(device_);
    return mixer_.IsPlaying(owner);
}

void AudioSystem::StopAll() {
    DeviceLock lock(device_);
    mixer_.StopAll();
}

void AudioSystem::CatchUp() {
    if (device_) return;
    const double now = Time::unscaledTime();
    // A new World restarts time at zero: take it from there.
    const auto frames = static_cast<std::int64_t>(std::max(0.0, now - silentClock_) * deviceRate_);
    // Moves on by whole frames rather than to now, so the fraction is not lost: at 44100 Hz,
    // 0.0101 s is 445.41 frames, of which 445 are advanced and 0.41 waits for the next call.
    silentClock_ = now < silentClock_ ? now : silentClock_ + static_cast<double>(frames) / deviceRate_;
    if (frames > 0) mixer_.Advance(frames);
}

void AudioSystem::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto& a = *static_cast<AudioSystem*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    // 4096 bytes in stereo are 4096 / 4 / 2 = 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / a.channels_;
    for (int done = 0; done < frames;) {
        // A request longer than the scratch buffer is mixed in several pieces.
        const int n = std::min<int>(frames - done, static_cast<int>(a.scratch_.size()));
        // Mix adds to what is there, so the buffer must start at zero.
        std::fill_n(a.scratch_.begin(), n, 0.f);
        a.mixer_.Mix(a.scratch_.data(), n);
        // Copies the mono mix to each channel, clamped because several voices together can exceed
        // 1.
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < a.channels_; ++c) out[(done + i) * a.channels_ + c] = std::clamp(a.scratch_[i], -1.f, 1.f);
        done += n;
    }
}

}  // namespace engine
