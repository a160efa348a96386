#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"

using namespace engine;

// Every sound the game asks for by name exists, is short, never clips and starts and ends
// on silence (no clicks).
TEST(ClipSynthTest, StandardClipsExistAndStayWithinLimits) {
    for (const char* name : {"win_0", "win_1", "win_2", "fail_0", "fail_1", "fail_2", "pop_0", "pop_1", "pop_2",
                             "tap_0", "tap_1", "tap_2", "merge", "star"}) {
        SCOPED_TRACE(name);
        const AudioClip* clip = AudioSystem::Get().Clip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.02f);
        EXPECT_LT(clip->length(), 0.6f);
        float peak = 0;
        for (std::size_t i = 0; i < clip->data.size(); ++i) peak = std::max(peak, std::abs(clip->sample(i)));
        EXPECT_LT(peak, 0.9f);
        EXPECT_GT(peak, 0.2f) << "too quiet to hear";
        EXPECT_LT(std::abs(clip->sample(0)), 0.02f);
        EXPECT_LT(std::abs(clip->sample(clip->data.size() - 1)), 0.001f);
    }
    EXPECT_EQ(AudioSystem::Get().Clip("no_such_clip"), nullptr);
    // Made once: components keep the pointer they were given.
    EXPECT_EQ(AudioSystem::Get().Clip("star"), AudioSystem::Get().Clip("star"));
}
