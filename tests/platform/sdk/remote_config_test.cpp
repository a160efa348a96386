/*
 * Parses small JSON texts, and tries to load a file that does not exist, then checks both what
 * GetInt returns and which problem lines are kept. A problem never stops the caller: the value is
 * clamped or the caller's default is used, and the line names the source, the JSON path and what
 * was wrong.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/remote_config.h"

using namespace engine;

TEST(RemoteConfigTest, ReadsIntegersAndNamesEachProblem) {
    struct Case {
        const char* what;
        const char* text;
        const char* key;
        // No text below contains -7, so reading -7 means that the default was used.
        int expected;              // GetInt(key, -7)
        const char* problem;       // expected in the one problem line, or "" for none
    };
    // A number outside the int range is clamped and still reported, while a wrong type or a
    // fraction gives the default. 1e400 does not fit a double and makes the whole text invalid, so
    // even the good LevelBar beside it reads -7. A missing key is not a problem and leaves no
    // line.
    const Case cases[] = {
        {"good value", R"({"SkipRV": 1, "LevelBar": 0})", "SkipRV", 1, ""},
        {"missing key", R"({"SkipRV": 1})", "LevelBar", -7, ""},
        {"negative value", R"({"BonusLevel": -1})", "BonusLevel", -1, ""},
        {"string for a number", R"({"SkipRV": "2"})", "SkipRV", -7, "rc.json: $.SkipRV: expected an integer, found a string (\"2\")"},
        {"fraction", R"({"SFX": 1.5})", "SFX", -7, "$.SFX: expected an integer, found 1.5"},
        {"boolean", R"({"SFX": true})", "SFX", -7, "found a boolean"},
        {"huge value", R"({"Grab_Emoji_Minigame": 99999999999})", "Grab_Emoji_Minigame", 2147483647,
         "$.Grab_Emoji_Minigame: out of the integer range; clamped to 2147483647"},
        {"huge negative", R"({"Special-lvls-AB": -1e20})", "Special-lvls-AB", -2147483647 - 1,
         "$[\"Special-lvls-AB\"]: out of the integer range"},
        {"broken JSON", R"({"SkipRV": 1,)", "SkipRV", -7, "rc.json: $: not valid JSON"},
        {"number beyond a double", R"({"LevelBar": 1, "SkipRV": 1e400})", "LevelBar", -7,
         "rc.json: $: not valid JSON"},
        {"not an object", R"([1, 2])", "SkipRV", -7, "rc.json: $: expected an object of integer values, found an array"},
    };
    for (const Case& c : cases) {
        const RemoteConfig config = RemoteConfig::Parse(c.text, "rc.json");
        EXPECT_EQ(config.GetInt(c.key, -7), c.expected) << c.what;
        if (*c.problem) {
            // Stops the test here if the count is wrong, since the next line reads element 0.
            ASSERT_EQ(config.problems().size(), 1u) << c.what;
            EXPECT_NE(config.problems()[0].find(c.problem), std::string::npos) << c.what << ": " << config.problems()[0];
        } else {
            EXPECT_TRUE(config.problems().empty()) << c.what;
        }
    }
}

// One bad entry costs just its own key, and a file that cannot be opened still yields a config
// that answers with defaults.
TEST(RemoteConfigTest, BadEntryLeavesTheRestAndMissingFileIsNamed) {
    const RemoteConfig mixed = RemoteConfig::Parse(R"({"SkipRV": "x", "LevelBar": 1})", "rc.json");
    EXPECT_EQ(mixed.GetInt("LevelBar", 0), 1);
    EXPECT_EQ(mixed.GetInt("SkipRV", 2), 2);

    const RemoteConfig missing = RemoteConfig::Load("/nonexistent/remote.json");
    ASSERT_EQ(missing.problems().size(), 1u);
    EXPECT_NE(missing.problems()[0].find("/nonexistent/remote.json: $: cannot open"), std::string::npos);
    EXPECT_EQ(missing.GetInt("SkipRV", 2), 2);
}
