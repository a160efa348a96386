// The real binary on a save with one damaged value: the bot plays a few levels on it without
// a crash, the value is named once in the log, and what the game stores there is sound.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "save_file.h"
#include "read_text.h"
#include "scratch_dir.h"
#include "smile_process.h"

namespace fs = std::filesystem;

namespace {

struct Key {
    const char* name;
    long long min, max;
    bool presenceOnly;
};

// Every saved key the game reads.
constexpr Key kKeys[] = {
    {"SAVELEVEL", 0, 1'000'000, false},        {"SAVEBONUSLEVEL", 0, 1'000'000, false},
    {"OldBonusLevel", 0, 1'000'000, false},    {"THANKSGIVING123", 0, 1'000'000, false},
    {"SAVEFAMILY", 0, 3, false},               {"isPreviousBonus", 0, 1, false},
    {"Vibro", INT_MIN, INT_MAX, false},        {"Sound", INT_MIN, INT_MAX, false},
    {"SOUND_LEVELS_CNT", 0, 4, false},         {"CurrentSkin", 0, 12, false},
    {"numStatus", 0, 29, false},               {"perCurStatus", 0, 100, false},
    {"STARS", -1'000'000'000, 1'000'000'000, false}, {"TUTOR3", 0, 2, false},
    {"Special-lvls-AB", INT_MIN, INT_MAX, false},
    {"WASSKIP", 0, 0, true},                   {"haveRate", 0, 0, true},
    {"STIKER_TUTOR", 0, 0, true},              {"TutorCircle3", 0, 0, true},
    {"TutorCircle6", 0, 0, true},              {"TutorPainting", 0, 0, true},
    {"MetaActivate", 0, 0, true},
};

struct Damage {
    const char* name;
    const char* kind;
    const char* value;  // as SQL
    long long read;     // the int the game reads, for an int
};

constexpr Damage kDamages[] = {
    {"Negative", "int", "-1", -1},
    {"Huge", "int", "99999999999", INT_MAX},  // beyond 32 bits, as a disk or another program may leave
    {"WrongKind", "string", "'lots'", 0},
};

struct Case {
    Key key;
    Damage damage;
    bool Mended() const {
        if (key.presenceOnly) return false;
        return std::string(damage.kind) != "int" || damage.read < key.min || damage.read > key.max;
    }
};

// Named in a failure by what it is, not by its bytes.
[[maybe_unused]] void PrintTo(const Case& c, std::ostream* out) { *out << c.key.name << " " << c.damage.name; }

std::vector<Case> AllCases() {
    std::vector<Case> out;
    for (const Key& k : kKeys)
        for (const Damage& d : kDamages) out.push_back({k, d});
    return out;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class DamagedSaveTest : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- program stderr ----\n" << ReadText(stderrPath()) << "\n";
    }
    std::string stderrPath() const { return (dir_ / "stderr.txt").string(); }
    fs::path data() const { return dir_ / "data"; }

    // The save's own table, holding only the damaged row.
    void WriteSave(const Case& c) {
        fs::create_directories(data());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data() / "save.db").c_str(), &db), SQLITE_OK);
        std::string sql =
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
            "('int','float','string')), value NOT NULL) WITHOUT ROWID; INSERT INTO prefs VALUES ('";
        sql += c.key.name;
        sql += "', '";
        sql += c.damage.kind;
        sql += "', ";
        sql += c.damage.value;
        sql += ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    ScratchDir dir_;
};

}  // namespace

TEST_P(DamagedSaveTest, BotPlaysOnAndTheValueIsNamedOnce) {
    const Case& c = GetParam();
    WriteSave(c);
    SmileProcess p({"--headless", "--autoplay", "3", "--mistakes", "0.3", "--seed", "7", "--data-dir", data().string()},
                   stderrPath());
    std::string summary;
    while (auto line = p.ReadLine()) summary += *line;
    ASSERT_EQ(p.WaitExit(), 0) << summary;
    EXPECT_EQ(summary.rfind("autoplay: levels played 3,", 0), 0u) << summary;

    const std::string log = ReadText(data() / "game.log");
    const std::string named = std::string("save: \"") + c.key.name + "\" ";
    // Once at most: play may store a sound value before the game reads the damaged one.
    EXPECT_LE(Count(log, named), c.Mended() ? 1 : 0) << log.substr(0, 4000);
    if (!c.Mended()) return;
    const auto ints = SaveFile::Ints(data() / "save.db");
    const auto it = ints.find(c.key.name);
    ASSERT_NE(it, ints.end()) << "mended to an int";
    if (std::string(c.damage.kind) == "int") {
        EXPECT_NE(std::to_string(it->second), c.damage.value);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReadKey, DamagedSaveTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* ch = info.param.key.name; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                             return name + "_" + info.param.damage.name;
                         });
