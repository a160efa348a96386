/*
 * Plays clips through one AudioSource and checks two things: what the audio system logs for a
 * play, and how long the source reports itself as playing. SetUp initialises the audio system
 * before it creates the source, and the tests then move time by stepping the world. The expected
 * log sizes rely on each test starting with an empty log.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::Init(true);
        source = GameObject::Create("winSound")->AddComponent<AudioSource>();
    }
    // The name must exist: Clip returns null for an unknown one, and the result is dereferenced
    // here.
    const AudioClip& ClipNamed(const char* name) { return *AudioSystem::Get().Clip(name); }
    const AudioSystem::Played& LastPlayed() { return AudioSystem::Get().PlayedLog().back(); }
    // Runs frames of 1/60 s until `seconds` of game time have passed.
    void StepSeconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.99 s is 59.4 frames and runs
        // 59.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) world.Step(1.f / 60.f);
    }

    World world;
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, HeadlessPlaysAreRecordedWithPitchAndVolume) {
    // One frame passes before the play, so the log entry is expected to carry frame 1.
    world.Step(1.f / 60.f);
    source->clip = &ClipNamed("win_1");
    source->pitch = 1.25f;
    source->volume = 0.5f;
    source->Play();
    ASSERT_EQ(AudioSystem::Get().PlayedLog().size(), 1u);
    EXPECT_EQ(LastPlayed().clip, "win_1");
    EXPECT_EQ(LastPlayed().source, "winSound");
    EXPECT_EQ(LastPlayed().pitch, 1.25f);
    EXPECT_EQ(LastPlayed().volume, 0.5f);
    EXPECT_EQ(LastPlayed().frame, 1);

    source->PlayOneShot(ClipNamed("pop_2"), 0.5f);
    EXPECT_EQ(LastPlayed().clip, "pop_2");
    // The one-shot's own 0.5 is multiplied by the source volume of 0.5.
    EXPECT_EQ(LastPlayed().volume, 0.25f);
    source->mute = true;
    source->Play();
    EXPECT_EQ(LastPlayed().volume, 0.f);
    EXPECT_TRUE(source->isPlaying());  // muted sounds still run their course
}

TEST_F(AudioSourceTest, PlayingLastsTheClipLengthOverPitch) {
    source->clip = &ClipNamed("win_0");
    source->pitch = 2.f;
    source->Play();
    const float sounding = ClipNamed("win_0").length() / 2.f;
    StepSeconds(sounding - 0.05f);
    EXPECT_TRUE(source->isPlaying());
    // The checks fall about 0.05 s either side of the expected end, wider than the rounding to
    // whole frames in StepSeconds.
    StepSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    StepSeconds(2.f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, InactiveSourceIsSilentAndDeactivationStopsIt) {
    source->clip = &ClipNamed("merge");
    // Looping rules out the clip simply running out, so only the deactivation can explain the
    // silence.
    source->loop = true;
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(ClipNamed("star"));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::Get().PlayedLog().size(), 1u);  // only the play made while active
}
