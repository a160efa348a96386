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
    const char* kind = "int";   // what the game stores there
    bool onBoard = false;       // read only when the merge board opens
    const char* named = nullptr;  // how its repair line names it, when not as a saved int does
    const char* with = nullptr;   // rows the save holds beside it, for a key read only with them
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
    // The merge board's.
    {"level", 0, 9999, false, "int", true},    {"levelUpPrize", 0, 1'000'000, false, "int", true},
    {"wheelOwed", 0, 4, false, "int", true},   {"wheelOwedType", 1, 4, false, "int", true},
    {"emojiSpawned", 0, 1'000'000, false, "int", true},
    {"isTutorialCompleted", 0, 1, false, "int", true}, {"isFirstPartComplete", 0, 1, false, "int", true},
    {"isSecondPartComplete", 0, 1, false, "int", true}, {"isThirdPartComplete", 0, 1, false, "int", true},
    {"placeSaveplace3", 0, 9999, false, "int", true}, {"placeSaveTypeplace3", 0, 2, false, "int", true},
    {"expAmount", 0, 1'000'000'000, false, "float", true},
    // The amount is read only for a prize owed.
    {"wheelOwedAmount", 0, 1'000'000, false, "float", true, nullptr, "('wheelOwed', 'int', 3)"},
    {"exitTime", 0, 0, false, "string", true, "saved exitTime \""},
    {"startChargeTime", 0, 0, false, "string", true, "saved startChargeTime \""},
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
    {"HugeFloat", "float", "1e39", 0},  // beyond a float: read back as infinity
};

struct Case {
    Key key;
    Damage damage;
    bool Mended() const {
        if (key.presenceOnly) return false;
        if (std::string(damage.kind) != key.kind) return true;
        // Every float damage is out of any range; every string damage is no time.
        return std::string(key.kind) != "int" || damage.read < key.min || damage.read > key.max;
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

    // The save's own table, holding the damaged row and, for a key of the board, an unlocked
    // board with emojis to spawn and a cup.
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
        if (c.key.onBoard)
            sql += "; INSERT INTO prefs VALUES ('MetaActivate', 'int', 1), ('emojiInventory', 'int', 6), "
                   "('placeSaveplace10', 'int', 0), ('placeSaveTypeplace10', 'int', 1)";
        if (c.key.with) (sql += "; INSERT INTO prefs VALUES ") += c.key.with;
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    ScratchDir dir_;
};

}  // namespace

TEST_P(DamagedSaveTest, BotPlaysOnAndTheValueIsNamedOnce) {
    const Case& c = GetParam();
    WriteSave(c);
    std::vector<std::string> args{"--headless", "--autoplay", "3", "--mistakes", "0.3", "--seed", "7", "--data-dir", data().string()};
    if (c.key.onBoard) args.insert(args.end(), {"--branch", "meta=1"});
    SmileProcess p(args, stderrPath());
    std::string summary;
    while (auto line = p.ReadLine()) summary += *line;
    ASSERT_EQ(p.WaitExit(), 0) << summary;
    EXPECT_EQ(summary.rfind("autoplay: levels played 3,", 0), 0u) << summary;

    const std::string log = ReadText(data() / "game.log");
    const std::string named = c.key.named ? std::string(c.key.named) : std::string("save: \"") + c.key.name + "\" ";
    // Once at most: play may store a sound value before the game reads the damaged one.
    EXPECT_LE(Count(log, named), c.Mended() ? 1 : 0) << log.substr(0, 4000);
    if (c.key.onBoard) {
        EXPECT_NE(log.find("meta-game opened"), std::string::npos) << "the board was read";
    }
    // What a damaged save makes of a prize owed is dropped, never offered as a prize of nothing.
    for (const char* prize : {"IQ", "Stars", "Emoji"})
        EXPECT_EQ(Count(log, std::string("offer ") + prize + " 0\n"), 0) << prize << "\n" << log.substr(0, 4000);
    if (!c.Mended()) return;
    const auto kinds = SaveFile::Kinds(data() / "save.db");
    const auto kind = kinds.find(c.key.name);
    ASSERT_NE(kind, kinds.end());
    EXPECT_EQ(kind->second, c.key.kind) << "mended to its kind";
    if (std::string(c.key.kind) != "int") return;
    const long long value = SaveFile::Ints(data() / "save.db").at(c.key.name);
    EXPECT_GE(value, c.key.min);
    EXPECT_LE(value, c.key.max);
}

INSTANTIATE_TEST_SUITE_P(EveryReadKey, DamagedSaveTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* ch = info.param.key.name; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                             return name + "_" + info.param.damage.name;
                         });
