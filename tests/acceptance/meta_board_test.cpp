// The merge board through the automation port: spawning from the inventory, merging by a
// drag, a refused drop, the trash, and the board after a kill -9.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include "played_game.h"
#include "read_text.h"
#include "save_file.h"

namespace {

class MetaBoardTest : public PlayedGame {
protected:
    static std::string Key(const char* prefix, int i) {
        std::string key = prefix;
        return key.append(std::to_string(i));
    }
    static constexpr int kCells = 24;

    std::unique_ptr<SmileProcess> LaunchUnlocked(int inventory) {
        SaveFile::SetInts(dir_ / "d" / "save.db", {{"MetaActivate", 1}, {"emojiInventory", inventory}, {"isTutorialCompleted", 1}});
        return Launch("nofill", {"--branch", "meta=1"});
    }
    static std::string Cell(int i) { return "MetaGame/cells/place" + std::to_string(i); }
    // Saved level of every cell.
    static std::vector<int> Board(SmileProcess& p) {
        std::vector<int> board;
        for (int i = 0; i < kCells; ++i) board.push_back(Pref(p, "placeSaveplace" + std::to_string(i)));
        return board;
    }
    static std::vector<int> CellsOfLevel(const std::vector<int>& board, int level) {
        std::vector<int> cells;
        for (int i = 0; i < static_cast<int>(board.size()); ++i)
            if (board[i] == level) cells.push_back(i);
        return cells;
    }
    static int Pieces(SmileProcess& p) {
        const json d = p.Command({{"cmd", "dump"}, {"path", "MetaGame/pieces"}});
        return d["objects"].empty() ? 0 : static_cast<int>(d["objects"][0]["children"].size());
    }
    static void Drag(SmileProcess& p, const std::string& from, const std::string& to) {
        const json r = p.Command({{"cmd", "drag"}, {"from", from}, {"to", to}, {"seconds", 0.4}});
        ASSERT_EQ(r["ok"], true) << r;
        Step(p, 1.5);
    }
    void Open(SmileProcess& p) {
        Tap(p, "Canvas/metaButton");
        Step(p, 0.5);
        ASSERT_TRUE(Active(p, "canvasMeta"));
    }
    static void Close(SmileProcess& p) {
        Tap(p, "canvasMeta/backButton");
        Step(p, 0.5);
    }
    // Unlocked, nothing waiting, with these saved cells: cell → {level, kind}.
    std::unique_ptr<SmileProcess> LaunchWithBoard(const std::map<int, std::pair<int, int>>& cells) {
        std::map<std::string, long long> ints{{"MetaActivate", 1}, {"emojiInventory", 0}, {"isTutorialCompleted", 1}};
        for (const auto& [cell, piece] : cells) {
            ints[Key("placeSaveplace", cell)] = piece.first;
            ints[Key("placeSaveTypeplace", cell)] = piece.second;
        }
        SaveFile::SetInts(dir_ / "d" / "save.db", ints);
        return Launch("nofill", {"--branch", "meta=1"});
    }
    static std::vector<int> Kinds(SmileProcess& p) {
        std::vector<int> kinds;
        for (int i = 0; i < kCells; ++i) kinds.push_back(Pref(p, Key("placeSaveTypeplace", i)));
        return kinds;
    }
    static void Clock(SmileProcess& p, double seconds) {
        ASSERT_EQ(p.Command({{"cmd", "clock"}, {"advance", seconds}})["ok"], true);
    }
    // The saved wallet; a fresh save has none yet.
    static int Stars(SmileProcess& p) { return std::max(0, Pref(p, "STARS")); }
    static constexpr const char* kIncomePanel = "canvasMeta/OfflineMetaIncome";
};

}  // namespace

TEST_F(MetaBoardTest, SpawnMergeRefuseTrashAndTheBoardSurvivesAKill) {
    auto p = LaunchUnlocked(4);
    Open(*p);
    EXPECT_FALSE(Active(*p, "Levels/fields")) << "the puzzle field hides while the board is open";
    for (int i = 0; i < 4; ++i) {
        Tap(*p, "canvasMeta/spawnButton");
        Step(*p, 0.1);
    }
    Step(*p, 1);
    std::vector<int> board = Board(*p);
    // Which cells the spawns take is not assumed. The count is asserted because four entries are
    // indexed below.
    ASSERT_EQ(CellsOfLevel(board, 1).size(), 4u);
    EXPECT_EQ(Pref(*p, "emojiInventory"), 0);
    EXPECT_EQ(Pieces(*p), 4);

    // This list keeps the four spawn cells for the whole test while the board changes. In its
    // order the levels go 1,1,1,1, then 0,2,1,1 after the merge, 0,2,0,1 after the trash and
    // 0,2,1,0 after the last move.
    const std::vector<int> ones = CellsOfLevel(board, 1);
    Drag(*p, Cell(ones[0]), Cell(ones[1]));
    board = Board(*p);
    EXPECT_EQ(board[ones[0]], 0);
    EXPECT_EQ(board[ones[1]], 2) << "the result stands on the resting piece's cell";
    EXPECT_EQ(Pref(*p, "ballsMerged1"), 1);
    EXPECT_EQ(Pref(*p, "bestEmoji"), 2);
    EXPECT_GT(p->Command({{"cmd", "pref"}, {"key", "expAmount"}})["value"].get<double>(), 0) << "the merge pays experience";
    EXPECT_EQ(Pieces(*p), 3);

    Drag(*p, Cell(ones[2]), Cell(ones[1]));
    // Compares all cells with the state read after the merge, so a change anywhere on the board
    // would show.
    EXPECT_EQ(Board(*p), board) << "a level-1 piece dropped on a level-2 one goes back";

    Drag(*p, Cell(ones[2]), "MetaGame/trashcan");
    // From here the expected board is edited by hand and compared with the saved one.
    board[ones[2]] = 0;
    EXPECT_EQ(Board(*p), board);
    EXPECT_EQ(Pieces(*p), 2);

    Drag(*p, Cell(ones[3]), Cell(ones[2]));  // onto the free cell the trash left
    board[ones[3]] = 0;
    board[ones[2]] = 1;
    EXPECT_EQ(Board(*p), board);

    Tap(*p, "canvasMeta/backButton");
    Step(*p, 0.5);
    EXPECT_TRUE(Active(*p, "Levels/fields"));
    EXPECT_EQ(Pieces(*p), 0) << "the pieces leave the scene with the board";
    EXPECT_EQ(Board(*p), board) << "closing saves nothing away";
    Open(*p);
    EXPECT_EQ(Pieces(*p), 2);

    // The program gets no chance to save on the way out, so whatever the next launch shows was
    // already on disk.
    p->Kill();
    auto again = Launch("nofill", {"--branch", "meta=1"});
    EXPECT_EQ(Board(*again), board);
    Open(*again);
    EXPECT_EQ(Pieces(*again), 2) << "rebuilt from the saved cells, none lost or doubled";
}

// A cell the save cannot make a piece of opens empty, named once; the pieces beside it open
// as saved, none lost or doubled, and again at the next opening.
TEST_F(MetaBoardTest, ADamagedCellOpensEmptyAndThePiecesBesideItAsSaved) {
    struct Damage {
        const char* key;
        long long value;
    };
    for (const Damage& d : {Damage{"placeSaveplace3", -1}, Damage{"placeSaveplace3", 99999}, Damage{"placeSaveTypeplace3", 7},
                            Damage{"placeSaveTypeplace3", -1}}) {
        SCOPED_TRACE(d.key);
        SCOPED_TRACE(d.value);
        std::filesystem::remove_all(dir_ / "d");
        std::map<std::string, long long> ints{{"MetaActivate", 1},        {"emojiInventory", 0},      {"isTutorialCompleted", 1},
                                              {"placeSaveplace3", 2},     {"placeSaveTypeplace3", 0}, {"placeSaveplace4", 3},
                                              {"placeSaveTypeplace4", 0}, {"placeSaveplace9", 2},     {"placeSaveTypeplace9", 2}};
        ints[d.key] = d.value;
        SaveFile::SetInts(dir_ / "d" / "save.db", ints);
        auto p = Launch("nofill", {"--branch", "meta=1"});
        Open(*p);
        EXPECT_EQ(Pieces(*p), 2);
        std::vector<int> expected(kCells, -1);  // never saved
        expected[3] = 0;
        expected[4] = 3;
        expected[9] = 2;
        EXPECT_EQ(Board(*p), expected) << "the damaged cell saved empty";
        EXPECT_EQ(Kinds(*p)[9], 2) << "the chest stays a chest";
        Close(*p);
        Open(*p);
        EXPECT_EQ(Pieces(*p), 2);
        const std::string log = Log();
        const auto first = log.find("save: \"placeSave");
        EXPECT_NE(first, std::string::npos);
        EXPECT_EQ(log.find("save: \"placeSave", first + 1), std::string::npos) << "named once";
    }
}

// The bot plays the board and is killed at random moments of it: every time, the saved board
// is sound and the next opening shows exactly the pieces it holds.
TEST_F(MetaBoardTest, KilledWhileTheBotPlaysTheBoardTheSavedBoardIsWhatOpens) {
    const auto save = dir_ / "d" / "save.db";
    SaveFile::SetInts(save, {{"MetaActivate", 1}, {"emojiInventory", 60}});
    std::mt19937 rng(20261224);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto err = dir_ / ("bot" + std::to_string(round) + ".txt");
        {
            SmileProcess bot({"--headless", "--autoplay", "100000", "--branch", "meta=1", "--seed", std::to_string(round),
                              "--data-dir", (dir_ / "d").string(), "--verbose"},
                             err.string());
            auto opened = [&err] {
                std::ifstream in(err);
                std::stringstream text;
                text << in.rdbuf();
                return text.str().find("meta-game opened") != std::string::npos;
            };
            for (int wait = 0; wait < 3000 && !opened(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ASSERT_TRUE(opened()) << "the bot never went to the board";
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 400)(rng)));
            bot.Kill();
        }
        ASSERT_EQ(SaveFile::Check(save), "ok");
        auto p = Launch("nofill", {"--branch", "meta=1"});
        const std::vector<int> board = Board(*p);
        int busy = 0;
        for (int i = 0; i < kCells; ++i) {
            EXPECT_LE(board[i], 11) << "a level beyond the catalogue";
            // A cup is known by its kind alone (the tutorial's first merge places one).
            busy += board[i] > 0 || Pref(*p, Key("placeSaveTypeplace", i)) == 1;
        }
        Open(*p);
        EXPECT_EQ(Pieces(*p), busy) << "a piece lost or doubled on the way from the save to the board";
        EXPECT_EQ(Board(*p), board) << "opening changed the saved board";
        PlayedGame::Step(*p, 0.1);
        p->Command({{"cmd", "quit"}});
        p->WaitExit();
        SaveFile::SetInts(save, {{"emojiInventory", 30}});  // new emojis, so the bot goes back
    }
}

// A charged cup sends its five chests to the first free cells; with fewer free, fewer fly
// and every one that flies lands; a full board keeps the charge.
TEST_F(MetaBoardTest, AChargedCupReleasesFiveChestsOntoFreeCellsAndFewerWhenFewerAreFree) {
    constexpr int kCup = 1, kChest = 2;
    for (const int free : {23, 3, 0}) {
        SCOPED_TRACE(Key("free cells: ", free));
        std::filesystem::remove_all(dir_ / "d");
        std::map<int, std::pair<int, int>> cells{{0, {0, kCup}}};
        for (int c = 1; c < kCells - free; ++c) cells[c] = {1 + c % 4, 0};
        auto p = LaunchWithBoard(cells);
        Open(*p);
        Tap(*p, Cell(0));
        Step(*p, 2);
        const std::vector<int> kinds = Kinds(*p);
        const int chests = static_cast<int>(std::count(kinds.begin(), kinds.end(), kChest));
        EXPECT_EQ(chests, std::min(free, 5));
        for (int c = 1; c < kCells; ++c)
            EXPECT_TRUE(kinds[c] != kChest || Pref(*p, Key("placeSaveplace", c)) == 1) << "a level-1 chest on " << c;
        EXPECT_EQ(Pieces(*p), kCells - free + chests) << "each chest that flew stands on the board";
        EXPECT_EQ(p->Command({{"cmd", "pref"}, {"key", "startChargeTime"}}).contains("value"), free > 0)
            << "a full board keeps the charge";
        p->Command({{"cmd", "quit"}});
        p->WaitExit();
    }
}

// Closed for 185 s with pieces yielding 5 and 20 every 60 s: 75 stars, shown on the panel
// (over 30 s away) and paid into the saved wallet when collected.
TEST_F(MetaBoardTest, ClosedFor185SecondsWithYieldsOf5And20Pays75) {
    auto p = LaunchWithBoard({{4, {7, 0}}, {9, {10, 0}}});
    Open(*p);
    EXPECT_EQ(Text(*p, "MetaGame/pieces/emoji1_7(Clone)/moneyEffectText"), "+5");
    EXPECT_EQ(Text(*p, "MetaGame/pieces/emoji1_10(Clone)/moneyEffectText"), "+20");
    Close(*p);
    const int stars = Stars(*p);
    Clock(*p, 185);
    Open(*p);
    ASSERT_TRUE(Active(*p, kIncomePanel));
    EXPECT_EQ(Text(*p, "canvasMeta/OfflineMetaIncome/panel/amount"), "75");
    EXPECT_EQ(Stars(*p), stars) << "paid when collected";
    Tap(*p, "canvasMeta/OfflineMetaIncome/panel/collectButton");
    Step(*p, 0.5);
    EXPECT_EQ(Stars(*p), stars + 75);
    EXPECT_FALSE(Active(*p, kIncomePanel));
}

// The clock set back a day pays nothing, and setting it right again pays nothing for the
// time already counted.
TEST_F(MetaBoardTest, TheClockSetBackADayPaysNothing) {
    auto p = LaunchWithBoard({{4, {7, 0}}, {9, {10, 0}}});
    Open(*p);
    Close(*p);
    const int stars = Stars(*p);
    Clock(*p, -86400);
    Open(*p);
    EXPECT_FALSE(Active(*p, kIncomePanel));
    Close(*p);
    Clock(*p, 86400);
    Open(*p);
    EXPECT_FALSE(Active(*p, kIncomePanel));
    Close(*p);
    EXPECT_EQ(Stars(*p), stars);
    EXPECT_TRUE(Logged("lies ahead of the clock"));
}

// Under the branches that unlock the board every tenth level, its panel opens over the map:
// the bot answers it first, then the map.
TEST_F(MetaBoardTest, TheBotAnswersTheUnlockPanelOverTheMap) {
    for (const char* branch : {"meta=3", "meta=4"}) {
        SCOPED_TRACE(branch);
        const auto data = dir_ / branch;
        SmileProcess bot({"--headless", "--autoplay", "12", "--branch", branch, "--seed", "1", "--data-dir", data.string()},
                         (dir_ / "bot.txt").string());
        ASSERT_TRUE(bot.ReadLine(std::chrono::minutes(1)));
        EXPECT_EQ(bot.WaitExit(), 0) << ReadText(dir_ / "bot.txt");
        EXPECT_NE(ReadText(data / "game.log").find("meta-game unlocked"), std::string::npos);
    }
}

// The bot plays the board with its economy: it presses the cup (moving the clock on to its
// charge), merges the chests, opens the top ones and takes or doubles their rewards; the
// saved wallet is the one the screen shows.
TEST_F(MetaBoardTest, TheBotPlaysCupsAndChestsAndTheWalletIsWhatTheScreenShows) {
    SaveFile::SetInts(dir_ / "d" / "save.db",
                      {{"MetaActivate", 1}, {"emojiInventory", 10}, {"placeSaveplace10", 0}, {"placeSaveTypeplace10", 1}});
    const auto err = dir_ / "bot.txt";
    {
        SmileProcess bot({"--headless", "--autoplay", "40", "--mistakes", "0.1", "--branch", "meta=1", "--seed", "5",
                          "--data-dir", (dir_ / "d").string()},
                         err.string());
        ASSERT_TRUE(bot.ReadLine(std::chrono::minutes(2)));
        EXPECT_EQ(bot.WaitExit(), 0) << ReadText(err);
    }
    const std::string log = Log();
    EXPECT_NE(log.find("cup released 5 chests"), std::string::npos);
    EXPECT_NE(log.find("autoplay: meta waits"), std::string::npos) << "a charging cup waited for";
    EXPECT_NE(log.find("top chest opened"), std::string::npos);
    EXPECT_NE(log.find("chest reward: "), std::string::npos);
    EXPECT_EQ(log.find("[error]"), std::string::npos);
    auto p = Launch("nofill", {"--branch", "meta=1"});
    EXPECT_EQ(Text(*p, "Canvas/starPanel/starCount"), std::to_string(Stars(*p)));
}
