// The settings panel: the switches, what they save and what the game reads back at the
// next start, the sound hint going with the sound, and the publisher's privacy entries.
#include <gtest/gtest.h>

#include "platform/services/haptics.h"
#include "support/sound_settings_scene.h"

using namespace smile;
using engine::Haptics;
using engine::PlayerPrefs;

namespace {

// Runs each test on a started game with the hint value already at 2. The tests call the panel's
// handlers directly, then compare the live switches, the stored keys and the pictures.
class SettingScriptTest : public SoundSettingsScene {
protected:
    void SetUp() override {
        ApplyReadyValues();
        // Set before StartGame, so the first level already comes up with the hint; no test here
        // has to call SoundOnn.
        ad->soundTest = 2;
        StartGame();
    }
};

}  // namespace

TEST_F(SettingScriptTest, OpeningShowsTheSwitchesAsTheyAreAndTheDimmer) {
    // Changed after the game has started and without touching the store, so the panel has to take
    // its pictures from the live switches when it opens.
    Haptics::enabled = false;
    OpenSettings();
    EXPECT_EQ(settings->currentImageVibro->sprite, settings->spriteVibroOff);
    EXPECT_EQ(settings->currentImageSound->sprite, settings->spriteSoundOn);
    EXPECT_TRUE(black->activeSelf());

    settings->CloseSettings();
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    EXPECT_FALSE(black->activeSelf());
}

TEST_F(SettingScriptTest, SoundOffSilencesWinsAndFailsAndTakesTheHintDownCounted) {
    // Without this check, the later one that the hint has gone would also pass if it had never
    // been up.
    ASSERT_TRUE(HintShown());
    OpenSettings();
    settings->SwitchSound();
    EXPECT_FALSE(Sounds::soundOn);
    EXPECT_EQ(settings->currentImageSound->sprite, settings->spriteSoundOff);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(PlayerPrefs::GetInt(kSoundLevelsCnt), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(kSound, -1), 0);
    sounds->PlayWin();
    sounds->PlayFail();
    EXPECT_TRUE(Played().empty());

    // On again: the hint comes back, since it has been taken down only once.
    settings->SwitchSound();
    EXPECT_TRUE(Sounds::soundOn);
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(PlayerPrefs::GetInt(kSound, -1), 1);
    sounds->PlayWin();
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(SettingScriptTest, SwitchesAreStoredAndReadBackAtTheNextStart) {
    OpenSettings();
    settings->SwitchVibro();
    settings->SwitchSound();
    EXPECT_FALSE(Haptics::enabled);
    EXPECT_EQ(PlayerPrefs::GetInt(kVibro, -1), 0);
    settings->CloseSettings();

    // What a fresh launch holds before the saved state is read.
    Haptics::enabled = true;
    Sounds::soundOn = false;
    mm->StartGame();
    // The live value was true just before StartGame, so false here can only come from the stored
    // 0.
    EXPECT_FALSE(Haptics::enabled);
    EXPECT_FALSE(Sounds::soundOn);
    OpenSettings();
    EXPECT_EQ(settings->currentImageVibro->sprite, settings->spriteVibroOff);
    EXPECT_EQ(settings->currentImageSound->sprite, settings->spriteSoundOff);

    settings->SwitchVibro();
    EXPECT_EQ(PlayerPrefs::GetInt(kVibro, -1), 1);
    // The tap count is a running total, so only the difference from this point matters.
    const int taps = Haptics::tapCount();
    Haptics::LightTap();
    EXPECT_EQ(Haptics::tapCount(), taps + 1);
}

TEST_F(SettingScriptTest, DataSettingsOnlyWhereTheTrackingPromptAppliesAndPrivacyGoesToThePublisher) {
    for (const bool required : {false, true}) {
        SCOPED_TRACE(required ? "prompt required" : "no prompt");
        // Set before the panel opens, because opening decides whether the button shows. Going from
        // false to true also makes a hidden button come back.
        publisher->trackingAuthorizationRequired = required;
        OpenSettings();
        EXPECT_EQ(settings->dataSettingsButton->activeSelf(), required);
        settings->CloseSettings();
    }
    settings->DataSettingsClickHandler();
    settings->OpenPrivacyPolicy();
    // Exactly one request, although the panel was opened twice above: opening it asks for nothing
    // by itself.
    EXPECT_EQ(publisher->trackingRequests, 1);
    EXPECT_EQ(publisher->privacyPageOpens, 1);
}
