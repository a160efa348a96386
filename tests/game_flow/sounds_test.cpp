// Win and fail sounds: the player's switch and the remote "SFX" value, the clip order, the
// pitch, and the speaker's bounce while the sound hint is up.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/sound_settings_scene.h"

using namespace smile;
using engine::AudioSystem;

namespace {

// Starts the game without choosing a remote value; each test sets soundTest itself, and the hint
// stays down until SoundOnn is called.
class SoundsTest : public SoundSettingsScene {
protected:
    void SetUp() override {
        ApplyReadyValues();
        StartGame();
    }
};

}  // namespace

TEST_F(SoundsTest, PlayOnlyWithTheSwitchOnAndRemoteSfxAboveZero) {
    struct Case {
        bool soundOn;
        int sfx;
        bool plays;
    };
    for (const Case c : {Case{true, 2, true}, Case{true, 1, true}, Case{true, 0, false}, Case{true, -1, false},
                         Case{false, 2, false}, Case{false, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "soundOn " << c.soundOn << " SFX " << c.sfx);
        // The log adds up across cases: without clearing it, the second case would count four
        // sounds instead of two.
        AudioSystem::Get().ClearLog();
        Sounds::soundOn = c.soundOn;
        ad->soundTest = c.sfx;
        sounds->PlayWin();
        sounds->PlayFail();
        EXPECT_EQ(Played().size(), c.plays ? 2u : 0u);
    }
}

TEST_F(SoundsTest, EachListPlaysInTurnAtAPitchFromPointEightToOnePointThree) {
    ad->soundTest = 2;
    for (int i = 0; i < 4; ++i) sounds->PlayWin();
    for (int i = 0; i < 2; ++i) sounds->PlayFail();
    // The fourth win wraps round to win_0 after three clips. The fails still begin at fail_0, so
    // each list keeps its own place.
    EXPECT_EQ(Played(), (std::vector<std::string>{"win_0", "win_1", "win_2", "win_0", "fail_0", "fail_1"}));
    // Both start outside the range from 0.8 to 1.3 on the far side, so the first pitch in range
    // replaces both.
    float lowest = 2, highest = 0;
    for (const auto& p : AudioSystem::Get().PlayedLog()) {
        EXPECT_EQ(p.source, "Sounds");
        lowest = std::min(lowest, p.pitch);
        highest = std::max(highest, p.pitch);
    }
    EXPECT_GE(lowest, 0.8f);
    EXPECT_LE(highest, 1.3f);
    EXPECT_LT(lowest, highest) << "the pitch should vary from sound to sound";
}

TEST_F(SoundsTest, SpeakerBouncesWithEachSoundOnlyWhileTheHintIsUp) {
    ad->soundTest = 2;
    // The remote value alone does not raise the hint, so this sound must leave the speaker still.
    sounds->PlayWin();
    EXPECT_EQ(speaker->state(), "");

    mm->SoundOnn();
    ASSERT_TRUE(HintShown());
    sounds->PlayFail();
    EXPECT_EQ(speaker->state(), "Sound_anim");
    // Lands inside the bounce; the further kLength below then runs past its end wherever it stood.
    Run(0.2f);
    EXPECT_GT(speaker->transform()->localScale().x, 1.01f);
    Run(SpeakerAnimator::kLength);
    EXPECT_EQ(speaker->state(), "");
    EXPECT_NEAR(speaker->transform()->localScale().x, 1.f, 1e-4f);
}

TEST_F(SoundsTest, HidingTheHintMidBouncePutsTheSpeakerBackAtRest) {
    ad->soundTest = 2;
    mm->SoundOnn();
    sounds->PlayWin();
    Run(0.1f);
    mm->SoundOff();
    // No frame runs between SoundOff and these checks, so the speaker has to be reset within the
    // call, size and tilt alike, and to exact values.
    EXPECT_EQ(speaker->state(), "");
    EXPECT_EQ(speaker->transform()->localScale().x, 1.f);
    EXPECT_EQ(speaker->transform()->localEulerAngles().z, 0.f);
}
