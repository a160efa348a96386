// The sound hint (the speaker symbol) over the first levels, by the remote "SFX" value and
// the player's sound switch.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "support/sound_settings_scene.h"

using namespace smile;
using engine::PlayerPrefs;

namespace {

struct HintCase {
    int sfx;
    bool soundOn;
    std::array<bool, 4> shownAtLevel;  // levels 1 to 4
    int takenDown;                     // "SOUND_LEVELS_CNT" after level 4
};

std::ostream& operator<<(std::ostream& os, const HintCase& c) {
    return os << "SFX " << c.sfx << (c.soundOn ? " sound on" : " sound off");
}

class SoundHintTest : public SoundSettingsScene, public testing::WithParamInterface<HintCase> {
protected:
    void SetUp() override {
        PlayerPrefs::SetInt(kSound, GetParam().soundOn ? 1 : 0);
        ApplyReadyValues();
        StartGame();
        // The remote values arrive after the first level has started; the ad front then
        // asks for the hint.
        ad->soundTest = GetParam().sfx;
        mm->SoundOnn();
    }
    void WinAndGoOn() {
        mm->Win(1.f, false);
        Run(3.5f);
        mm->NextLevelActionPost();
        if (Shown(mm->ratingPanel)) {  // after the second level: closing it goes on
            mm->ratingPanel->SetActive(false);
            mm->GetSimpleLevel();
        }
        Frame();
    }
};

}  // namespace

TEST_P(SoundHintTest, ShownDuringTheFirstTwoSimpleLevelsOnlyWithSfxTwoAndSoundOn) {
    const HintCase& c = GetParam();
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level + 1);
        EXPECT_EQ(HintShown(), c.shownAtLevel[level]);
        WinAndGoOn();
    }
    EXPECT_EQ(PlayerPrefs::GetInt(kSoundLevelsCnt), c.takenDown);
}

INSTANTIATE_TEST_SUITE_P(BySfxAndSwitch, SoundHintTest,
                         testing::Values(HintCase{2, true, {true, true, false, false}, 2},
                                         HintCase{1, true, {false, false, false, false}, 0},
                                         HintCase{0, true, {false, false, false, false}, 0},
                                         HintCase{2, false, {false, false, false, false}, 0}));

// A count left from an earlier launch holds: after two levels with the hint it never comes back.
TEST_F(SoundSettingsScene, HintStaysAwayOnceTakenDownTwiceBefore) {
    PlayerPrefs::SetInt(kSoundLevelsCnt, 2);
    ApplyReadyValues();
    ad->soundTest = 2;
    StartGame();
    mm->SoundOnn();
    EXPECT_FALSE(HintShown());
}
