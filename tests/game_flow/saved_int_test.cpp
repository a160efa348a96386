// Every saved int the game reads, against values a hand edit, an older version or a damaged
// disk may leave: out of range is clamped, another kind is reset to the absent value, each
// with one log line, and the save is mended.
#include <gtest/gtest.h>

#include <climits>

#include "ads/bonus_ab_test.h"
#include "game_flow/main_manager.h"
#include "game_flow/star_count.h"
#include "game_flow/status_titles.h"
#include "levels_line/level_manager.h"
#include "platform/store/player_prefs.h"
#include "support/log_capture.h"

using namespace smile;
using engine::PlayerPrefs;
using engine::PrefValue;

TEST(SavedIntTest, EveryReadKeyKeepsItsRange) {
    // Holds the game's own key by reference beside its expected name, absent value and range, so a
    // change to a key in the game has to be repeated in this table.
    struct Key {
        const SavedInt& key;
        const char* name;
        int absent, min, max;
    };
    // Keys with the range INT_MIN to INT_MAX accept any int, so only a value of another kind can
    // be mended there.
    const Key keys[] = {
        {kSaveLevel, "SAVELEVEL", 0, 0, 1'000'000},
        {kSaveBonusLevel, "SAVEBONUSLEVEL", 0, 0, 1'000'000},
        {kOldBonusLevel, "OldBonusLevel", 0, 0, 1'000'000},
        {kSaveTemporary, "THANKSGIVING123", 0, 0, 1'000'000},
        {kSaveFamily, "SAVEFAMILY", 0, 0, 3},
        {kIsPreviousBonus, "isPreviousBonus", 0, 0, 1},
        {kVibro, "Vibro", 1, INT_MIN, INT_MAX},
        {kSound, "Sound", 1, INT_MIN, INT_MAX},
        {kSoundLevelsCnt, "SOUND_LEVELS_CNT", 0, 0, 4},
        {kCurrentSkin, "CurrentSkin", 0, 0, 12},
        {kNumStatus, "numStatus", 0, 0, 29},
        {kPerCurStatus, "perCurStatus", 0, 0, 100},
        {kStars, "STARS", 0, -1'000'000'000, 1'000'000'000},
        {kTutor3, "TUTOR3", 0, 0, 2},
        {kSpecialLevelsAB, "Special-lvls-AB", 1, INT_MIN, INT_MAX},
    };
    struct Damage {
        const char* what;
        PrefValue stored;
        const char* found;  // as the log line names it
    };
    const Damage damages[] = {
        {"lowest int", INT_MIN, "holds -2147483648"},
        {"minus one", -1, "holds -1"},
        {"highest int", INT_MAX, "holds 2147483647"},
        {"a string", std::string("7"), "holds a string (\"7\"), not an int"},
        {"a float", 2.5f, "holds a float (2.500000), not an int"},
    };
    for (const Key& k : keys) {
        for (const Damage& d : damages) {
            SCOPED_TRACE(testing::Message() << k.name << ", " << d.what);
            PlayerPrefs::DeleteAll();
            ASSERT_EQ(static_cast<std::string>(k.key), k.name);
            EXPECT_EQ(k.key.Get(), k.absent) << "absent";
            // Goes straight to the store, because SavedInt::Set would clamp the value before it
            // could do damage.
            PlayerPrefs::store().Set(k.name, d.stored);
            const int* stored = std::get_if<int>(&d.stored);
            // An int is clamped and another kind gives the absent value: for numStatus, INT_MAX
            // becomes 29 and -1 becomes 0, while the string "7" is not parsed and gives 0.
            const int expected = stored ? std::clamp(*stored, k.min, k.max) : k.absent;
            const bool mended = !stored || expected != *stored;
            // Starts after the absent read and the raw write, so it catches the log lines of the
            // two reads below.
            LogCapture log;
            EXPECT_EQ(k.key.Get(), expected);
            EXPECT_EQ(k.key.Get(), expected) << "read again";
            const auto lines = log.Lines();
            // An int within the range must pass in silence, such as -1 for STARS.
            if (!mended) {
                EXPECT_TRUE(lines.empty());
                continue;
            }
            std::string line = "save: \"";
            line += k.name;
            line += "\" ";
            line += d.found;
            // The range is named just for ints, for example: save: "numStatus" holds -1, outside
            // 0..29; using 0.
            if (stored) {
                line += ", outside ";
                line += std::to_string(k.min);
                line += "..";
                line += std::to_string(k.max);
            }
            line += "; using ";
            line += std::to_string(expected);
            ASSERT_EQ(lines.size(), 1u) << "one line, also when read twice";
            EXPECT_EQ(lines[0], line);
            EXPECT_EQ(PlayerPrefs::KindOf(k.name), "int");
            // Reads by name, past the clamp of SavedInt, so it sees what is really stored.
            EXPECT_EQ(PlayerPrefs::GetInt(k.name), expected) << "the save is mended";
        }
    }
}

TEST(SavedIntTest, WritesStopAtTheRangeSoPlayNeverStoresWhatTheNextReadMends) {
    PlayerPrefs::DeleteAll();
    // The results are read back by plain name, which shows that the clamp happens on writing: too
    // high stops at the maximum, -3 becomes 0, and 41 stays as it is.
    kStars.Set(INT_MAX - 5);
    EXPECT_EQ(PlayerPrefs::GetInt("STARS"), 1'000'000'000);
    kSaveLevel.Set(-3);
    EXPECT_EQ(PlayerPrefs::GetInt("SAVELEVEL"), 0);
    kSaveLevel.Set(41);
    EXPECT_EQ(PlayerPrefs::GetInt("SAVELEVEL"), 41);
}
