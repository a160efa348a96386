/*
 * Computes each clip as floats at 44100 samples a second, then has Finish scale it, fade its tail
 * and convert it to 16 bits. Generators start from a silent buffer and write samples directly, add
 * bells on top, or do both. Levels inside a generator are relative, since the peak given to Finish
 * sets the final loudness. A table of recipes ties the names to the generators and serves both the
 * full set and single lookups.
 */
#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

constexpr float kRate = AudioClip::frequency;
constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

// The length is cut to whole samples: 0.5 s gives 22050.
std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.f); }

float Seconds(std::size_t i) { return static_cast<float>(i) / kRate; }

// Linear rise over `attack` seconds, then exponential fall with time constant `decay`.
float Envelope(float t, float attack, float decay) {
    // Both branches meet at 1 when t equals `attack`. With attack 0.002 and decay 0.025, t = 0.027
    // gives exp(-1), about 0.37.
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

// Envelope sample by sample: the rise as written, the fall by one factor a sample, so a
// long clip costs no exp() per sample.
class EnvelopeSteps {
public:
    // The peak rarely falls on a sample, so level_ starts at the fall's value on the first sample
    // at or after it. With start 0 and attack 0.004 the peak lies at sample 176.4, so level_ is
    // computed for sample 177, 0.6 of a sample into the fall.
    EnvelopeSteps(float start, float attack, float decay)
        : t_(start), attack_(attack), fall_(std::exp(-1.0 / (static_cast<double>(decay) * kRate))),
          level_(std::exp(-(static_cast<double>(Seconds(AttackEnd(start, attack))) + start - attack) / decay)) {}
    float Next() {
        // The first falling sample returns level_ as it is, because the constructor computed it
        // for that very sample. falling_ is set only afterwards, so the factor applies from the
        // second one on.
        const float v = t_ < attack_ ? t_ / attack_ : static_cast<float>(falling_ ? level_ *= fall_ : level_);
        falling_ = falling_ || t_ >= attack_;
        t_ += 1.f / kRate;
        return v;
    }

private:
    // The first sample index past the rise, counted from `start`.
    static std::size_t AttackEnd(float start, float attack) {
        // A start already past the rise gives 0, as a negative count must not reach the unsigned
        // cast.
        return static_cast<std::size_t>(std::max(0.f, std::ceil((attack - start) * kRate)));
    }
    float t_, attack_;
    double fall_, level_;
    bool falling_ = false;
};

// sin(2π·hz·t) sample by sample, by turning a unit vector a fixed angle each step.
class SineSteps {
public:
    // c_ and s_ hold the turn for one sample, 2π·hz/kRate. At 11025 Hz that is a quarter turn,
    // giving 0, 1, 0, -1 from t = 0. Doubles keep the rounding error of the repeated turns small.
    SineSteps(double hz, double t)
        : re_(std::cos(kTwoPiD * hz * t)), im_(std::sin(kTwoPiD * hz * t)), c_(std::cos(kTwoPiD * hz / kRate)),
          s_(std::sin(kTwoPiD * hz / kRate)) {}
    float Next() {
        const double v = im_;
        const double re = re_ * c_ - im_ * s_;
        // The new real part waits in a local because im_ still needs the old re_.
        im_ = re_ * s_ + im_ * c_, re_ = re;
        return static_cast<float>(v);
    }

private:
    static constexpr double kTwoPiD = 2.0 * std::numbers::pi;
    double re_, im_, c_, s_;
};

// A bell-like tone: a few partials, the higher ones dying away sooner.
void AddBell(std::vector<float>& out, float start, float hz, float amp, float decay) {
    static constexpr float kRatios[] = {1.f, 2.f, 3.f, 4.2f};
    static constexpr float kAmps[] = {1.f, 0.45f, 0.22f, 0.1f};
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    // `first` is rounded down, so t0 is zero or slightly negative and keeps the phase right for a
    // bell starting between samples. A start of 0.085 s is sample 3748.5, so the loop begins at
    // 3748 with t0 half a sample before the start.
    const float t0 = Seconds(first) - start;
    std::vector<SineSteps> partials;
    std::vector<EnvelopeSteps> envelopes;
    for (int k = 0; k < 4; ++k) {
        partials.emplace_back(static_cast<double>(hz) * kRatios[k], t0);
        // With decay 0.16 the four partials fall with constants of about 0.16, 0.094, 0.067 and
        // 0.052 s.
        envelopes.emplace_back(t0, 0.004f, decay / (1.f + 0.7f * k));
    }
    for (std::size_t i = first; i < out.size(); ++i) {
        float v = 0;
        // Each stepper must advance exactly once per sample, or sines and envelopes drift apart.
        for (int k = 0; k < 4; ++k) v += kAmps[k] * partials[k].Next() * envelopes[k].Next();
        // Adding rather than assigning lets bells overlap each other and whatever the buffer
        // already holds.
        out[i] += amp * v;
    }
}

// Scales to `peak` and fades the last 12 ms out so the clip ends on silence.
AudioClip Finish(std::string name, std::vector<float> data, float peak) {
    float highest = 0;
    for (float v : data) highest = std::max(highest, std::abs(v));
    // An all-zero buffer gets gain 0 instead of a division by zero.
    const float gain = highest > 0 ? peak / highest : 0.f;
    // The fade is 529 samples, or the whole clip if that is shorter.
    const std::size_t fade = std::min(data.size(), static_cast<std::size_t>(0.012f * kRate));
    std::vector<std::int16_t> samples(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        // `left` is 0 on the last sample, which makes that sample exactly zero.
        const std::size_t left = data.size() - 1 - i;
        const float v = data[i] * gain * (left < fade ? static_cast<float>(left) / fade : 1.f);
        // Scaling by 32767 keeps +1 within 16 bits, where 32768 would overflow. A peak of 0.8
        // becomes 26214.
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * (AudioClip::kFullScale - 1)));
    }
    return AudioClip{std::move(name), std::move(samples)};
}

// Phase counts whole cycles, not radians. Phase 2.75 leaves 0.75, which is 0.5 for the saw and -1
// for the square.
float Oscillator(ClipSynth::Wave wave, float phase) {
    const float frac = phase - std::floor(phase);
    return wave == ClipSynth::Wave::Saw ? 2.f * frac - 1.f : (frac < 0.5f ? 1.f : -1.f);
}

}  // namespace

// The clip lasts 0.56 s however many notes it gets, so an eighth note, due at 0.595 s, would add
// nothing. The last note is louder and rings longer than the others.
AudioClip ClipSynth::Chime(std::string name, const std::vector<float>& notesHz) {
    constexpr float kGap = 0.085f;
    std::vector<float> out = Silence(0.56f);
    for (std::size_t n = 0; n < notesHz.size(); ++n) {
        const bool last = n + 1 == notesHz.size();
        AddBell(out, kGap * static_cast<float>(n), notesHz[n], last ? 1.f : 0.75f, last ? 0.16f : 0.09f);
    }
    return Finish(std::move(name), std::move(out), 0.8f);
}

// Both pitches must be above zero, since the slide is a power of their ratio.
AudioClip ClipSynth::Buzz(std::string name, float fromHz, float toHz, Wave wave) {
    constexpr float kLength = 0.42f;
    constexpr float kCutoffHz = 900.f;
    constexpr float kRelease = 0.1f;
    // The share of the remaining gap that a filter pole closes per sample, about 0.12 at 900 Hz.
    const float smoothing = 1.f - std::exp(-kTwoPi * kCutoffHz / kRate);
    std::vector<float> out = Silence(kLength);
    float phaseA = 0, phaseB = 0.3f, low1 = 0, low2 = 0;
    // The pitch slides by one factor a sample, from fromHz to toHz over the clip.
    const double slide = std::pow(static_cast<double>(toHz) / fromHz, 1.0 / (kLength * kRate));
    double slidHz = fromHz;
    EnvelopeSteps envelope(0, 0.015f, 0.22f);
    for (std::size_t i = 0; i < out.size(); ++i, slidHz *= slide) {
        const float t = Seconds(i);
        const float hz = static_cast<float>(slidHz);
        // Summing the phase keeps the wave continuous while the pitch moves; hz * t would bend it.
        // The second oscillator runs 0.9% faster, so the two beat slowly, about 1.8 times a second
        // at 200 Hz.
        phaseA += hz / kRate;
        phaseB += hz * 1.009f / kRate;
        const float raw = 0.5f * (Oscillator(wave, phaseA) + Oscillator(wave, phaseB));
        low1 += smoothing * (raw - low1);  // two gentle poles take the edge off
        low2 += smoothing * (low1 - low2);
        // The buzz is still well audible at the end, so it eases out instead of stopping.
        const float release = std::min(1.f, (kLength - t) / kRelease);
        // Squaring softens the ending: 0.05 s before the end, release is 0.5 and the factor 0.25.
        out[i] = low2 * envelope.Next() * release * release;
    }
    return Finish(std::move(name), std::move(out), 0.5f);
}

AudioClip ClipSynth::Pop(std::string name, float hz) {
    std::vector<float> out = Silence(0.09f);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // The factor climbs from 1 towards 2.2, so a pop at 420 Hz nears 924 Hz, most of the way
        // within the first 25 ms.
        phase += hz * (2.2f - 1.2f * std::exp(-t / 0.012f)) / kRate;
        out[i] = std::sin(kTwoPi * phase) * Envelope(t, 0.002f, 0.025f);
    }
    return Finish(std::move(name), std::move(out), 0.7f);
}

AudioClip ClipSynth::Tap(std::string name, float hz) {
    std::vector<float> out = Silence(0.05f);
    std::uint32_t noise = 0x9e3779b9u;  // own generator: sounds must not move the game's Random
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // These xorshift steps need a nonzero state, as zero would stay zero. The fixed seed gives
        // the same grain on every run.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const float grain = static_cast<float>(noise) / 4294967295.f * 2.f - 1.f;
        // The noise dies faster than the tone, 3 ms against 8, so it colours only the onset.
        out[i] = std::sin(kTwoPi * hz * t) * Envelope(t, 0.001f, 0.008f) + 0.3f * grain * Envelope(t, 0.0005f, 0.003f);
    }
    return Finish(std::move(name), std::move(out), 0.5f);
}

AudioClip ClipSynth::Merge(std::string name) {
    constexpr float kSweep = 0.14f;
    std::vector<float> out = Silence(0.45f);
    float phase = 0;
    // The sweep fills just the first 0.14 s; the rest stays silent for the bells.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kSweep * kRate); ++i) {
        const float t = Seconds(i);
        phase += (320.f + 440.f * t / kSweep) / kRate;
        // The half-sine hump is zero at both ends of the sweep, so it stops without a step. The
        // first bell enters at 0.12 s, under its last 20 ms.
        out[i] = 0.6f * std::sin(kTwoPi * phase) * std::sin(std::numbers::pi_v<float> * t / kSweep);
    }
    AddBell(out, 0.12f, 1046.5f, 1.f, 0.14f);
    AddBell(out, 0.19f, 1568.f, 0.5f, 0.1f);
    return Finish(std::move(name), std::move(out), 0.75f);
}

AudioClip ClipSynth::Star(std::string name) {
    std::vector<float> out = Silence(0.5f);
    AddBell(out, 0.f, 987.77f, 0.7f, 0.05f);
    AddBell(out, 0.07f, 1318.5f, 1.f, 0.15f);
    return Finish(std::move(name), std::move(out), 0.75f);
}

namespace {

struct Recipe {
    const char* name;
    AudioClip (*make)(std::string name);
};

using Wave = ClipSynth::Wave;
// The lambdas capture nothing, which lets them convert to the plain function pointers of Recipe.
constexpr Recipe kStandard[] = {
    {"win_0", [](std::string n) { return ClipSynth::Chime(std::move(n), {1046.5f, 1318.51f, 1567.98f}); }},  // C E G
    {"win_1", [](std::string n) { return ClipSynth::Chime(std::move(n), {783.99f, 987.77f, 1174.66f}); }},   // G B D
    {"win_2", [](std::string n) { return ClipSynth::Chime(std::move(n), {880.f, 1318.51f}); }},              // A up to E
    {"fail_0", [](std::string n) { return ClipSynth::Buzz(std::move(n), 220.f, 150.f, Wave::Saw); }},
    {"fail_1", [](std::string n) { return ClipSynth::Buzz(std::move(n), 196.f, 123.f, Wave::Square); }},
    {"fail_2", [](std::string n) { return ClipSynth::Buzz(std::move(n), 175.f, 110.f, Wave::Saw); }},
    {"pop_0", [](std::string n) { return ClipSynth::Pop(std::move(n), 420.f); }},
    {"pop_1", [](std::string n) { return ClipSynth::Pop(std::move(n), 520.f); }},
    {"pop_2", [](std::string n) { return ClipSynth::Pop(std::move(n), 640.f); }},
    {"tap_0", [](std::string n) { return ClipSynth::Tap(std::move(n), 1500.f); }},
    {"tap_1", [](std::string n) { return ClipSynth::Tap(std::move(n), 1900.f); }},
    {"tap_2", [](std::string n) { return ClipSynth::Tap(std::move(n), 2300.f); }},
    {"merge", [](std::string n) { return ClipSynth::Merge(std::move(n)); }},
    {"star", [](std::string n) { return ClipSynth::Star(std::move(n)); }},
};

}  // namespace

std::vector<AudioClip> ClipSynth::StandardClips() {
    std::vector<AudioClip> clips;
    for (const Recipe& r : kStandard) clips.push_back(r.make(r.name));
    return clips;
}

// Only the matching recipe runs, and each call synthesizes the clip anew.
std::optional<AudioClip> ClipSynth::StandardClip(const std::string& name) {
    for (const Recipe& r : kStandard)
        if (name == r.name) return r.make(r.name);
    return std::nullopt;
}

}  // namespace engine
