// The daily grab-emoji minigame through the automation port: its button by the remote mode,
// the free game of the day, the stars of the tapped emojis, and the next day's free game.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "played_game.h"

using json = nlohmann::json;

namespace {

// Each test writes a remote config with a chosen mode, launches the program and sets its clock to
// half a minute before midnight. PlayFree then drives a whole round, from the button through the
// start panel and the falling emojis to the result panel, checking the wallet and the redealt
// level on the way. The day saved under BONUSTIME_TODAY decides whether a game is still free, and
// the tests read it back or plant it before the launch. The save lives in the fixture's folder
// "d", so a test that loops over cases clears it before each launch.
constexpr const char* kButton = "Canvas/grabButton";
constexpr const char* kStart = "Canvas/grabSettings";
constexpr const char* kResult = "Canvas/grabCloseSettings";
constexpr const char* kFallField = "Levels/fields/FallField";

class GrabMinigameTest : public PlayedGame {
protected:
    // No video ever loads, so every button shown is a free game's.
    std::unique_ptr<SmileProcess> LaunchMode(int mode) {
        // Starts from the shipped config and overrides one key, so every other remote value stays
        // as a player gets it.
        json config = json::parse(std::ifstream(std::string(SMILE_DATA_DIR) + "/remote_config.json"));
        config["Grab_Emoji_Minigame"] = mode;
        const auto path = dir_ / "remote.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the program reads it.
        std::ofstream(path) << config.dump();
        auto p = Launch("nofill", {"--remote-config", path.string()});
        Clock(*p, "2026-12-22T23:59:30Z");
        return p;
    }
    // A failed ASSERT returns from Clock alone, so the caller carries on. The short step lets the
    // game act on the new time.
    static void Clock(SmileProcess& p, const std::string& at) {
        ASSERT_EQ(p.Command({{"cmd", "clock"}, {"set", at}})["ok"], true);
        Step(p, 0.05);
    }
    // Returns the value as JSON text, so a saved string comes back with its quotes, and a missing
    // one as a pair of quotes.
    static std::string PrefText(SmileProcess& p, const std::string& key) {
        return p.Command({{"cmd", "pref"}, {"key", key}}).value("value", json("")).dump();
    }
    // Taps `taps` falling emojis in view, one at a time; returns how many were tapped.
    static int TapEmojis(SmileProcess& p, int taps) {
        std::set<std::string> tapped;
        // Thirty rounds of 0.15 seconds bound the wait to 4.5 seconds of game time. The result can
        // therefore be smaller than asked, which PlayFree checks.
        for (int round = 0; round < 30 && static_cast<int>(tapped.size()) < taps; ++round) {
            Step(p, 0.15);
            const json dump = p.Command({{"cmd", "dump"}, {"path", kFallField}});
            for (const json& ball : dump["objects"][0]["children"]) {
                const double y = ball["world"][1];
                if (ball["active"] != true || y > 6 || y < -6 || tapped.contains(ball["path"])) continue;
                Tap(p, ball["path"]);
                tapped.insert(ball["path"]);
                // One tap per dump: the emojis keep falling, so the next tap needs fresh
                // positions.
                break;
            }
        }
        return static_cast<int>(tapped.size());
    }
    // The free game: start, burst `taps` emojis, wait out the fall and collect.
    void PlayFree(SmileProcess& p, int taps) {
        Tap(p, kButton);
        Step(p, 0.3);
        ASSERT_TRUE(Active(p, kStart));
        EXPECT_FALSE(Active(p, std::string(kStart) + "/panel/button/icons/video")) << "today's game is free";
        Tap(p, std::string(kStart) + "/panel/button");
        Step(p, 0.2);
        ASSERT_TRUE(Active(p, "Levels/grabMinigame"));
        EXPECT_FALSE(Active(p, "Levels/levels/0")) << "the level is hidden while the emojis fall";
        // Pref gives -1 for a key not saved yet. Without the clamp, three taps on a fresh save
        // would be expected to leave 5 stars instead of 6.
        const int stars = std::max(Pref(p, "STARS"), 0);
        const int tapped = TapEmojis(p, taps);
        ASSERT_EQ(tapped, taps);
        Step(p, 7.5);
        ASSERT_TRUE(Active(p, kResult));
        // Each burst emoji is worth two stars, so three taps must show "+6".
        EXPECT_EQ(Text(p, std::string(kResult) + "/panel/textCollected"), std::string("+").append(std::to_string(2 * taps)));
        EXPECT_EQ(Pref(p, "STARS"), stars + 2 * taps) << "every burst emoji's stars reached the wallet and the save";
        EXPECT_NE(Get(p, std::string(kFallField) + "/emoji0")["ok"], true) << "the emojis still falling are gone";
        Tap(p, std::string(kResult) + "/panel/button");
        Step(p, 1);
        EXPECT_FALSE(Active(p, kResult));
        EXPECT_TRUE(Active(p, "Levels/levels/0")) << "the interrupted level is dealt again";
    }
};

}  // namespace

TEST_F(GrabMinigameTest, TheButtonFollowsTheModeBeforeAndAfterTodaysGame) {
    const struct {
        int mode;
        bool before, after;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, false}, {5, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // A day saved by an earlier case would make today's game count as played, and PlayFree
        // needs it free.
        std::filesystem::remove_all(dir_ / "d");
        auto p = LaunchMode(c.mode);
        ASSERT_EQ(Active(*p, kButton), c.before);
        if (!c.before) continue;
        EXPECT_EQ(Text(*p, std::string(kButton) + "/textTime"), "00:00:30");
        // Even if TapEmojis uses all its rounds, the steps of a game add up to about 13.5 seconds,
        // less than the 30 left before midnight, so the saved day is still the 22nd.
        PlayFree(*p, 3);
        EXPECT_EQ(PrefText(*p, "BONUSTIME_TODAY"), "\"2026-12-22\"");
        EXPECT_EQ(Active(*p, kButton), c.after);
        if (c.after) {
            Tap(*p, kButton);
            Step(*p, 0.3);
            EXPECT_TRUE(Active(*p, std::string(kStart) + "/panel/button/icons/video")) << "the second game costs a video";
        }
        p->Command({{"cmd", "quit"}});
    }
}

TEST_F(GrabMinigameTest, TheNextLocalDayIsFreeAgain) {
    auto p = LaunchMode(1);
    PlayFree(*p, 1);
    ASSERT_FALSE(Active(*p, kButton)) << "played today, and no video to pay for another";
    Clock(*p, "2026-12-23T00:00:05Z");
    ASSERT_TRUE(Active(*p, kButton));
    // PlayFree reads the wallet anew, so the stars of the first game belong to the base and only
    // four more are expected.
    PlayFree(*p, 2);
}

TEST_F(GrabMinigameTest, ASavedDayThatIsNoDateCountsAsNotPlayed) {
    // A text that is no date, a value of the wrong kind, and a text shaped like a date with an
    // impossible month and day.
    const struct {
        const char* kind;
        const char* value;  // as SQL
    } cases[] = {{"string", "'yesterday-ish'"}, {"int", "20261222"}, {"string", "'2026-13-45'"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto data = dir_ / "d";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data / "save.db").c_str(), &db), SQLITE_OK);
        // The folder is new and the program has not run in it, so the test creates the table
        // itself. The value is pasted in as it stands, which is why the string cases carry their
        // own SQL quotes.
        const std::string sql =
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
            "('int','float','string')), value NOT NULL) WITHOUT ROWID; INSERT INTO prefs VALUES ('BONUSTIME_TODAY', '" +
            std::string(c.kind) + "', " + c.value + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        auto p = LaunchMode(1);
        EXPECT_TRUE(Active(*p, kButton)) << "today's free game";
        if (std::string(c.kind) == "string") {
            // The log sits in the folder just cleared, so a match can only come from this case's
            // launch.
            EXPECT_TRUE(Logged("is not a date; today's game counts as not played"));
        }
        PlayFree(*p, 1);
        // Playing replaces the unusable value with a proper date string, also where an integer was
        // saved.
        EXPECT_EQ(PrefText(*p, "BONUSTIME_TODAY"), "\"2026-12-22\"");
        p->Command({{"cmd", "quit"}});
    }
}
