#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/audio/audio_mixer.h"

using namespace engine;

namespace {

// A ramp 0, 1, 2 ... (in sample steps) so every output sample tells where the voice was reading.
AudioClip Ramp(int n) {
    AudioClip clip{"ramp", {}};
    for (int i = 0; i < n; ++i) clip.data.push_back(static_cast<std::int16_t>(i));
    return clip;
}

// The mixed output in sample steps, exactly: the steps are powers of two.
std::vector<float> InSteps(const std::vector<float>& out) {
    std::vector<float> steps(out.size());
    std::transform(out.begin(), out.end(), steps.begin(), [](float v) { return v * AudioClip::kFullScale; });
    return steps;
}

}  // namespace

TEST(AudioMixerTest, StepIsTheResamplingRate) {
    const AudioClip clip = Ramp(100);
    const struct { double step; int sounding; std::vector<float> head; } cases[] = {
        {1.0, 100, {0, 1, 2, 3}},
        {2.0, 50, {0, 2, 4, 6}},      // an octave up, half as long
        {0.5, 200, {0, 0.5f, 1, 1.5f}},  // an octave down, interpolated
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.step);
        AudioMixer mixer;
        mixer.Start(clip, c.step, 1.f, false, 1, false);
        std::vector<float> out(300, 0.f);
        mixer.Mix(out.data(), 300);
        out = InSteps(out);
        EXPECT_FALSE(mixer.IsPlaying(1));
        EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 4), c.head);
        const auto lastSounding = std::find_if(out.rbegin(), out.rend(), [](float v) { return v != 0; });
        EXPECT_EQ(out.rend() - lastSounding, c.sounding);
    }
}

TEST(AudioMixerTest, LoopWrapsAndStopSparesOneShotsWhenAsked) {
    const AudioClip clip = Ramp(10);
    AudioMixer mixer;
    mixer.Start(clip, 1.0, 0.5f, true, 7, false);
    mixer.Start(clip, 1.0, 1.f, false, 7, true);
    std::vector<float> out(12, 0.f);
    mixer.Mix(out.data(), 12);
    out = InSteps(out);
    EXPECT_EQ(out[9], 0.5f * 9 + 9);
    EXPECT_EQ(out[10], 0.f);  // the loop is back at 0, the one-shot is over
    EXPECT_EQ(out[11], 0.5f);
    EXPECT_EQ(mixer.voiceCount(), 1u);

    mixer.Start(clip, 1.0, 1.f, false, 7, true);
    mixer.Stop(7, false);
    EXPECT_TRUE(mixer.IsPlaying(7));  // the one-shot plays on
    mixer.Stop(7, true);
    EXPECT_FALSE(mixer.IsPlaying(7));
}

TEST(AudioMixerTest, AdvanceEndsVoicesWhereMixingWould) {
    const AudioClip clip = Ramp(100);
    AudioMixer mixer;
    mixer.Start(clip, 2.0, 1.f, false, 1, false);
    mixer.Start(clip, 1.0, 1.f, true, 2, false);
    // At step 2 the voice stands at 98 after 49 samples, still inside the clip; one more takes it
    // to 100, the end.
    mixer.Advance(49);
    EXPECT_TRUE(mixer.IsPlaying(1));
    mixer.Advance(1);
    EXPECT_FALSE(mixer.IsPlaying(1));
    mixer.Advance(1000);
    EXPECT_TRUE(mixer.IsPlaying(2));
}
