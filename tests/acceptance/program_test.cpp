// Drives the real binary through its command line and automation port.
#include <SDL.h>
#include <SDL_image.h>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "smile_process.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Each test gets its own root folder, starts processes on it through Launch and sends them one
// JSON command at a time. The data folder, captured stderr and screenshots all lie under root_, so
// a test can quit one process, open its save file and start another on the same data before
// TearDown removes everything.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "smile-acceptance-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own writable
        // buffer, and root_ can take the name only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        data_ = root_ / "data";  // not there yet: the program must create it
    }
    void TearDown() override {
        // The captured stderr lies under root_, so it has to be printed before the folder is
        // removed.
        if (HasFailure()) {
            std::ifstream err(stderr_path());
            std::cerr << "---- program stderr ----\n" << err.rdbuf() << "\n------------------------\n";
        }
        fs::remove_all(root_);
    }
    std::string stderr_path() const { return (root_ / "stderr.txt").string(); }

    // A second call within a test reuses data_, so the new process finds what the earlier one
    // saved.
    std::unique_ptr<SmileProcess> Launch(std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--headless", "--control", "--data-dir", data_.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return std::make_unique<SmileProcess>(args, stderr_path());
    }
    // The reply has to arrive before the process ends, and it is compared whole, so an extra key
    // fails too. Tests that open save.db call this first, so the program has exited by then.
    void Quit(SmileProcess& p) {
        EXPECT_EQ(p.Command({{"cmd", "quit"}}), (json{{"ok", true}}));
        EXPECT_EQ(p.WaitExit(), 0);
    }
    // The first object of a dump that has a point on screen, depth first.
    static std::optional<json> FirstOnScreen(const json& objects) {
        // A parent is tried before its children and an earlier sibling's whole subtree before the
        // next sibling: for A without a point holding B with one, followed by C with one, the
        // answer is B. Each object needs a "children" array, even an empty one, because operator[]
        // on a const json cannot add a missing key.
        for (const auto& o : objects) {
            if (o.contains("screen")) return o;
            if (auto c = FirstOnScreen(o["children"])) return c;
        }
        return std::nullopt;
    }

    fs::path root_, data_;
};

TEST_F(ProgramTest, EveryCommandAnswers) {
    auto p = Launch();
    const json dump = p->Command({{"cmd", "dump"}});
    ASSERT_EQ(dump["ok"], true) << dump;
    ASSERT_FALSE(dump["objects"].empty());
    const auto target = FirstOnScreen(dump["objects"]);
    ASSERT_TRUE(target) << "no object on screen in " << dump;
    const std::string path = (*target)["path"];
    const std::string shot = (root_ / "shot.png").string();

    // The rows go to one process in this order, each acting on the state the last one left; down,
    // move and up form a single gesture. Drag takes either form of end point, here a path for
    // "from" and a coordinate pair for "to".
    const json commands[] = {
        {{"cmd", "step"}, {"seconds", 0.5}},
        {{"cmd", "dump"}, {"path", path}},
        {{"cmd", "get"}, {"path", path}},
        {{"cmd", "tap"}, {"path", path}},
        {{"cmd", "tap"}, {"x", 270}, {"y", 480}},
        {{"cmd", "drag"}, {"from", path}, {"to", json::array({100, 100})}, {"seconds", 0.2}},
        {{"cmd", "down"}, {"x", 10}, {"y", 10}},
        {{"cmd", "move"}, {"x", 20}, {"y", 20}},
        {{"cmd", "up"}, {"x", 20}, {"y", 20}},
        {{"cmd", "key"}, {"key", "escape"}},
        {{"cmd", "pref"}, {"key", "NoSuchKey"}},
        {{"cmd", "clock"}, {"set", "2026-12-22T10:00:00Z"}},
        {{"cmd", "clock"}, {"advance", 3600}},
        {{"cmd", "screenshot"}, {"file", shot}},
    };
    for (const json& cmd : commands) {
        const json reply = p->Command(cmd);
        EXPECT_EQ(reply["ok"], true) << cmd << " → " << reply;
    }
    // Stepping is counted in frames at 60 to the second, so one second must report exactly 60.
    EXPECT_EQ(p->Command({{"cmd", "step"}, {"seconds", 1}})["frames"], 60);
    // A key that was never saved is not an error: the reply is a bare ok with neither kind nor
    // value.
    EXPECT_EQ(p->Command({{"cmd", "pref"}, {"key", "NoSuchKey"}}), (json{{"ok", true}}));
    // 19 is the length of a date and time to the second, as in "2026-12-22T10:00:00" without a
    // zone. Only the length is compared, so the result does not depend on the machine's time zone.
    EXPECT_EQ(p->Command({{"cmd", "clock"}, {"set", "2026-12-22T10:00:00Z"}})["local"].get<std::string>().size(), 19u);
    Quit(*p);
}

TEST_F(ProgramTest, BadLinesAnswerAnErrorAndThePortGoesOn) {
    auto p = Launch();
    // The cases run from text that does not parse, through JSON that is no object and an object
    // without "cmd", to known commands whose path is unknown or whose argument is missing, of the
    // wrong type or unreadable.
    const char* lines[] = {
        "this is not json",
        "[1, 2, 3]",
        R"({"seconds": 1})",
        R"({"cmd": "fly"})",
        R"({"cmd": "get", "path": "No/Such/Object"})",
        R"({"cmd": "tap", "path": "No/Such/Object"})",
        R"({"cmd": "step"})",
        R"({"cmd": "step", "seconds": "soon"})",
        R"({"cmd": "clock", "set": "yesterday"})",
        R"({"cmd": "drag", "from": [1, 2]})",
    };
    for (const char* line : lines) {
        // The raw line calls are needed because the first case is not JSON at all. One reply is
        // read for each line sent; if one is missing the test stops, since later replies could no
        // longer be matched to their lines.
        p->SendLine(line);
        const auto reply = p->ReadLine();
        ASSERT_TRUE(reply) << "no reply to " << line;
        const json r = json::parse(*reply, nullptr, false);
        EXPECT_EQ(r["ok"], false) << line << " → " << *reply;
        EXPECT_TRUE(r["error"].is_string() && !r["error"].get<std::string>().empty()) << *reply;
    }
    EXPECT_EQ(p->Command({{"cmd", "step"}, {"seconds", 0.1}})["ok"], true);
    Quit(*p);
}

TEST_F(ProgramTest, ScreenshotIsARealFrame) {
    auto p = Launch();
    p->Command({{"cmd", "step"}, {"seconds", 1}});
    const std::string shot = (root_ / "frame.png").string();
    ASSERT_EQ(p->Command({{"cmd", "screenshot"}, {"file", shot}})["ok"], true);
    Quit(*p);

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The conversion gives four bytes per pixel whatever format the PNG was stored in, which lets
    // the loop below read a pixel as one Uint32.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 540);
    EXPECT_EQ(rgba->h, 960);
    // A flat background with a box or two has a handful of colours; anti-aliased text and
    // colour emoji bring many.
    std::set<Uint32> colours;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows lie pitch bytes apart, which may be more than w * 4, so the start of a row is
        // worked out in bytes before the cast to pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        colours.insert(row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    EXPECT_GT(colours.size(), 64u);
}

TEST_F(ProgramTest, SaveFileHasExactlyThePrefsTable) {
    auto p = Launch();
    p->Command({{"cmd", "step"}, {"seconds", 0.2}});
    Quit(*p);
    EXPECT_TRUE(fs::exists(data_ / "game.log"));

    sqlite3* db = nullptr;
    // A read-only open does not create a missing file, so a program that saved nothing fails here.
    ASSERT_EQ(sqlite3_open_v2((data_ / "save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // sqlite_master lists tables, indexes, views and triggers alike, so one expected row also
    // proves there is nothing else. The primary key adds no index row, because a WITHOUT ROWID
    // table is itself stored by that key.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master", -1, &st, nullptr), SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < 3; ++c) {
            const auto* text = sqlite3_column_text(st, c);
            // An automatic index has a NULL sql column; turned into empty text, it would still
            // show up as an extra row.
            row += (c ? " | " : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    // SQLite keeps the column definitions as they were written, so even a change of spacing in the
    // program's CREATE statement fails this comparison.
    EXPECT_EQ(rows, std::vector<std::string>{
                        "table | prefs | CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
                        "CHECK (kind IN ('int','float','string')), value NOT NULL) WITHOUT ROWID"});
}

TEST_F(ProgramTest, PrefReadsTheSaveFile) {
    // This run is there to create save.db with its prefs table, which the INSERT below relies on.
    auto first = Launch();
    Quit(*first);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data_ / "save.db").c_str(), &db), SQLITE_OK);
    // One row for each kind the table's CHECK allows. A plain INSERT also fails if a fresh save
    // already holds one of these keys.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES ('STARS', 'int', 42), ('expAmount', 'float', 0.5), "
                           "('BONUSTIME_TODAY', 'string', '2026-12-22')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto p = Launch();
    EXPECT_EQ(p->Command({{"cmd", "pref"}, {"key", "STARS"}}), (json{{"ok", true}, {"kind", "int"}, {"value", 42}}));
    EXPECT_EQ(p->Command({{"cmd", "pref"}, {"key", "expAmount"}}),
              (json{{"ok", true}, {"kind", "float"}, {"value", 0.5}}));
    EXPECT_EQ(p->Command({{"cmd", "pref"}, {"key", "BONUSTIME_TODAY"}}),
              (json{{"ok", true}, {"kind", "string"}, {"value", "2026-12-22"}}));
    Quit(*p);
}

TEST_F(ProgramTest, CommandLineErrorsExitTwoAndHelpNamesTheBranches) {
    // The process ends by itself here, so there is no Quit; waiting for its exit first means the
    // stderr file is complete when it is read.
    SmileProcess bad({"--headless", "--fly"}, stderr_path());
    EXPECT_EQ(bad.WaitExit(), 2);
    std::ifstream err(stderr_path());
    const std::string text{std::istreambuf_iterator<char>(err), {}};
    EXPECT_NE(text.find("--fly"), std::string::npos) << text;
    EXPECT_NE(text.find("usage:"), std::string::npos) << text;

    // Help is expected on stdout: ReadLine yields nothing at the end of the output, which ends the
    // loop below.
    SmileProcess help({"--help"}, stderr_path());
    std::string out;
    while (auto line = help.ReadLine()) out += *line + "\n";
    EXPECT_EQ(help.WaitExit(), 0);
    for (const char* word : {"--headless", "--data-dir", "--seed", "--remote-config", "--ads", "--control",
                             "--screenshot", "--branch", "mapTest", "meta", "lives"})
        EXPECT_NE(out.find(word), std::string::npos) << word;

    // The name=value form is right but the name is unknown, and that must count as a command line
    // error as well.
    SmileProcess unknownBranch({"--headless", "--branch", "noSuchBranch=1"}, stderr_path());
    EXPECT_EQ(unknownBranch.WaitExit(), 2);
}

}  // namespace
