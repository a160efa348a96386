// The real binary against broken files and lines: a damaged save, level content with each kind
// of mistake, remote values of the wrong kind or size, automation lines that make no sense.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "autoplay_log.h"
#include "save_file.h"
#include "read_text.h"
#include "scratch_dir.h"
#include "smile_process.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The temporary stream closes at the end of the statement, so the text is written out before a
// program is launched on the file. Binary mode keeps random bytes unchanged.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

json ShippedLevels() {
    std::ifstream in(SMILE_DATA_DIR "/levels.json");
    return json::parse(in);
}

class BadInputTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- program stderr ----\n" << ReadText(stderrPath()) << "\n";
    }
    std::string stderrPath() const { return (dir_ / "stderr.txt").string(); }
    fs::path data() const { return dir_ / "data"; }
    std::string Stderr() const { return ReadText(stderrPath()); }

    // A save with progress and enough rows to fill several pages, written as the game would.
    void WriteGoodSave() {
        // This first run ends by itself and leaves a save.db with the program's own prefs table,
        // which the insert below needs.
        SmileProcess first({"--headless", "--data-dir", data().string()}, stderrPath());
        ASSERT_EQ(first.WaitExit(), 0);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data() / "save.db").c_str(), &db), SQLITE_OK);
        // The fillers alone hold 300 × 40 = 12000 bytes of values, which takes the file past the
        // 8192 bytes that the damage test asks for.
        std::string sql = "INSERT OR REPLACE INTO prefs VALUES ('SAVELEVEL', 'int', 7)";
        for (int i = 0; i < 300; ++i)
            sql += ", ('filler" + std::to_string(i) + "', 'string', '" + std::string(40, 'x') + "')";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);  // the last connection folds the journal into the file
    }

    ScratchDir dir_;
};

// ---------------------------------------------------------------- save file

TEST_F(BadInputTest, DamagedSaveIsMovedAsideAndTheGameStartsFresh) {
    struct Damage {
        const char* name;
        // Called twice a case, once to write the damaged save and once to compare it with the file
        // set aside, so it must give the same bytes each time; hence the fixed seed below.
        std::function<std::string(const std::string& good)> make;
    };
    // The truncated save keeps its header but ends inside a page: a file of 16384 bytes is cut to
    // 8192 + 100 = 8292.
    const Damage damages[] = {
        {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2 + 100); }},
        {"random bytes",
         [](const std::string& good) {
             std::mt19937 rng(7);
             std::string bytes(good.size(), '\0');
             for (char& c : bytes) c = static_cast<char>(rng());
             return bytes;
         }},
    };
    WriteGoodSave();
    const std::string good = ReadText(data() / "save.db");
    ASSERT_GT(good.size(), 8192u);
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        // Emptying the folder keeps the previous case's journals from being applied to this file
        // and its set-aside save from being counted below.
        fs::remove_all(data());
        fs::create_directories(data());
        WriteText(data() / "save.db", d.make(good));

        auto p = std::make_unique<SmileProcess>(
            std::vector<std::string>{"--headless", "--control", "--data-dir", data().string()}, stderrPath());
        // The good save holds SAVELEVEL 7, so a reply of just "ok", with no value, shows that
        // nothing was carried over from it.
        EXPECT_EQ(p->Command({{"cmd", "pref"}, {"key", "SAVELEVEL"}}), (json{{"ok", true}})) << "not a fresh start";
        EXPECT_EQ(p->Command({{"cmd", "quit"}}), (json{{"ok", true}}));
        EXPECT_EQ(p->WaitExit(), 0);

        // The damaged file is kept as it was found (its journal files may go along with it).
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(data())) {
            const std::string name = entry.path().filename().string();
            // Journals moved along share the save's new prefix; without this filter one damaged
            // save could count as two or three files.
            const bool journal = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.rfind("save.db.corrupt-", 0) == 0 && !journal) aside.push_back(name);
        }
        ASSERT_EQ(aside.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing thousands of raw bytes, as
        // EXPECT_EQ would.
        EXPECT_TRUE(ReadText(data() / aside[0]) == d.make(good)) << aside[0] << " is not the damaged file as it was";
        EXPECT_EQ(SaveFile::Check(data() / "save.db"), "ok");
        EXPECT_NE(ReadText(data() / "game.log").find("is unusable"), std::string::npos) << "the move is logged";
    }
}

// ---------------------------------------------------------------- level content

TEST_F(BadInputTest, LevelContentMistakeStopsTheStartNamingFilePathAndReason) {
    // make edits a fresh copy of the shipped levels, so a case holds one mistake only; path and
    // reason are what the program must print after the file name.
    struct Mistake {
        const char* name;
        std::function<void(json&)> make;
        const char* path;
        const char* reason;
    };
    const Mistake mistakes[] = {
        {"missing list", [](json& l) { l.erase("familyLevels"); }, "familyLevels", "missing level list"},
        {"empty list", [](json& l) { l["levels"] = json::array(); }, "levels", "empty level list"},
        {"unknown level type", [](json& l) { l["levels"][2]["type"] = "PaintingLevel"; }, "levels[2].type",
         "unknown level type \"PaintingLevel\""},
        {"emoji the font lacks", [](json& l) { l["levels"][1]["columns"][0][2] = "\xEE\x80\x80"; },  // U+E000
         "levels[1].columns[0][2]", "the emoji font has no glyph"},
        {"wrong field type", [](json& l) { l["levels"][0]["needTutor"] = "yes"; }, "levels[0].needTutor",
         "expected true or false, found a string"},
    };
    for (const Mistake& m : mistakes) {
        SCOPED_TRACE(m.name);
        const fs::path content = dir_ / "content";
        // The cases share this folder: an existing directory is accepted, pictures already copied
        // are skipped, and levels.json is overwritten.
        fs::create_directories(content);
        // The draw levels' pictures beside the levels, as shipped.
        fs::copy(fs::path(SMILE_DATA_DIR) / "pictures", content / "pictures", fs::copy_options::skip_existing | fs::copy_options::recursive);
        json levels = ShippedLevels();
        m.make(levels);
        const std::string file = (content / "levels.json").string();
        WriteText(file, levels.dump(1));
        // Drops the previous case's output, so the search below can match only this launch's
        // message. In the first case there is no file yet, which fs::remove does not treat as an
        // error.
        fs::remove(stderrPath());

        SmileProcess p({"--headless", "--content-dir", content.string(), "--data-dir", data().string()}, stderrPath());
        const auto code = p.WaitExit();
        ASSERT_TRUE(code);
        EXPECT_NE(*code, 0);
        const std::string err = Stderr();
        // The indices count from zero as in the JSON: the third case expects the file's path
        // followed by ": levels[2].type: unknown level type "PaintingLevel"".
        EXPECT_NE(err.find(file + ": " + m.path + ": " + m.reason), std::string::npos) << err;
    }
}

// ---------------------------------------------------------------- remote values

TEST_F(BadInputTest, RemoteValuesOfTheWrongKindOrSizeAreNamedAndTheGamePlays) {
    const fs::path config = dir_ / "remote.json";
    // Two rules are exercised: a whole number beyond the 32-bit range is clamped, so
    // 99999999999999 becomes 2147483647, while a string, an array or the fraction 0.5 gives way to
    // the default. 1e300 fits no integer type at all, so it has to be range-checked as a
    // floating-point number.
    WriteText(config, R"({"SkipRV": "two", "LevelBar": 1e300, "SFX": 99999999999999, "BonusLevel": -99999999999999,
                         "Special-lvls-AB": [1], "Grab_Emoji_Minigame": 0.5})");
    SmileProcess p({"--headless", "--autoplay", "7", "--remote-config", config.string(), "--data-dir", data().string()},
                   stderrPath());
    const auto summary = p.ReadLine(std::chrono::minutes(3));
    EXPECT_EQ(p.WaitExit(), 0);
    ASSERT_TRUE(summary);
    const auto tally = AutoplayLog::ParseSummary(*summary);
    ASSERT_TRUE(tally) << *summary;
    EXPECT_EQ(tally->played, 7);

    const std::string err = Stderr();
    // A note has to follow this config's path directly, so a message about some other source does
    // not count.
    const std::string source = config.string() + ": ";
    for (const char* note : {R"($.SkipRV: expected an integer, found a string ("two"); the default is used)",
                             "$.LevelBar: out of the integer range; clamped to 2147483647",
                             "$.SFX: out of the integer range; clamped to 2147483647",
                             "$.BonusLevel: out of the integer range; clamped to -2147483648",
                             R"($["Special-lvls-AB"]: expected an integer, found an array; the default is used)",
                             "$.Grab_Emoji_Minigame: expected an integer, found 0.5; the default is used"})
        EXPECT_NE(err.find(source + note), std::string::npos) << note;
}

// ---------------------------------------------------------------- automation port

TEST_F(BadInputTest, PortLinesThatAreNotJsonOrNameNoObjectAnswerNotOk) {
    // The brackets balance, so this is valid JSON and tests depth, not syntax: a parser that
    // recursed for each bracket would go 100000 calls deep.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string lines[] = {
        "",
        "{",
        "null",
        "\"tap\"",
        "\xff\xfe{\"cmd\":\"step\"}",  // not UTF-8
        deep,
        R"({"cmd":"tap","path":42})",
        R"({"cmd":"tap","path":"Canvas/noSuchButton"})",
        R"({"cmd":"tap","path":"Levels/levels/0"})",  // there, but inactive
        R"({"cmd":"dump","path":"Nowhere"})",
        R"({"cmd":"get","path":""})",
        R"({"cmd":"down","path":"Nowhere/at/all"})",
        R"({"cmd":"drag","from":"Canvas","to":"Nowhere"})",
        R"({"cmd":"drag","from":"Nowhere","to":[10,10]})",
    };
    SmileProcess p({"--headless", "--control", "--data-dir", data().string()}, stderrPath());
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.substr(0, 60));
        p.SendLine(line);
        const auto reply = p.ReadLine();
        ASSERT_TRUE(reply) << "no reply: the program died or hung";
        const json r = json::parse(*reply, nullptr, false);
        // The fallbacks are the failing answers: a reply object without "ok" reads as true and one
        // without "error" as empty, so a missing field fails the check too.
        EXPECT_EQ(r.value("ok", true), false) << reply->substr(0, 200);
        EXPECT_FALSE(r.value("error", "").empty()) << reply->substr(0, 200);
    }
    // One process has taken all the lines in turn; a working step and a normal exit show that none
    // of them left it stuck.
    EXPECT_EQ(p.Command({{"cmd", "step"}, {"seconds", 0.1}})["ok"], true);
    EXPECT_EQ(p.Command({{"cmd", "quit"}}), (json{{"ok", true}}));
    EXPECT_EQ(p.WaitExit(), 0);
}

}  // namespace
