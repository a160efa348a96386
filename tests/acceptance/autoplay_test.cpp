// The autoplay bot against the real binary: a long soak (under the sanitizers when their build
// is there), and a run killed at random moments, again and again, on one data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "autoplay_log.h"
#include "save_file.h"
#include "read_text.h"
#include "scratch_dir.h"
#include "smile_process.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kCounters[] = {"SAVELEVEL", "SAVEBONUSLEVEL", "OldBonusLevel", "THANKSGIVING123", "SAVEFAMILY"};

std::string Tail(const std::string& text, std::size_t chars = 6000) {
    if (text.size() <= chars) return text;
    std::string tail = "…";
    return tail.append(text, text.size() - chars);
}

json ShippedJson(const char* name) {
    std::ifstream in(std::string(SMILE_DATA_DIR "/") + name);
    return json::parse(in, nullptr, false);
}

// The shipped remote values open the special-levels branch with "Special-lvls-AB" 1.
bool SpecialLevelsBranch() {
    const json config = ShippedJson("remote_config.json");
    return config.is_object() && config.value("Special-lvls-AB", 0) == 1;
}

// The sanitized build when it is there and not older than the plain one.
std::string SoakBinary() {
    std::error_code ec;
    const auto asan = fs::last_write_time(SMILE_ASAN_BINARY, ec);
    return !ec && asan >= fs::last_write_time(SMILE_BINARY) ? SMILE_ASAN_BINARY : SMILE_BINARY;
}

long long Get(const std::map<std::string, long long>& prefs, const std::string& key) {
    const auto it = prefs.find(key);
    return it == prefs.end() ? 0 : it->second;
}

// The level a launch on this save starts with: a simple level by its saved counter, or, on a
// fifth level, whichever bonus level.
std::string ResumeLevel(const std::map<std::string, long long>& saved) {
    long long full = Get(saved, "SAVELEVEL") + Get(saved, "THANKSGIVING123") + Get(saved, "SAVEBONUSLEVEL");
    if (!SpecialLevelsBranch()) full += Get(saved, "SAVEFAMILY");
    if (full % 5 == 4) return "a bonus level";
    const auto simple = static_cast<long long>(ShippedJson("levels.json")["levels"].size());
    return "Levels/levels/" + std::to_string(Get(saved, "SAVELEVEL") % simple);
}

std::string Described(const std::string& path) {
    const bool bonus = path.rfind("Levels/bonusLevels", 0) == 0 || path.rfind("Levels/familyLevels", 0) == 0;
    return bonus ? "a bonus level" : path;
}

// Levels started per list, from the paths the bot logged ("Levels/<list>/<index>").
AutoplayLog::Win AllStarted(const AutoplayLog& log) {
    AutoplayLog::Win all;
    for (const std::string& path : log.startedLevels()) {
        const auto from = path.find('/') + 1;
        ++all.started[path.substr(from, path.find('/', from) - from)];
    }
    return all;
}

TEST(AutoplayTest, SoakOfThreeHundredLevelsWithMistakes) {
    ScratchDir dir;
    const fs::path data = dir / "data", err = dir / "stderr.txt";
    const std::string binary = SoakBinary();
    std::cerr << "soak binary: " << binary << "\n";
    SmileProcess bot({"--headless", "--autoplay", "300", "--mistakes", "0.2", "--seed", "7", "--data-dir", data.string()},
                     err.string(), binary);
    const auto line = bot.ReadLine(std::chrono::minutes(20));
    const auto code = bot.WaitExit();
    const std::string stderrText = ReadText(err);
    ASSERT_TRUE(line) << Tail(stderrText);
    EXPECT_EQ(code, 0) << Tail(stderrText);
    EXPECT_EQ(stderrText.find("Sanitizer"), std::string::npos) << Tail(stderrText);  // ASan, LSan, UBSan reports
    EXPECT_EQ(stderrText.find("runtime error:"), std::string::npos) << Tail(stderrText);

    const auto summary = AutoplayLog::ParseSummary(*line);
    ASSERT_TRUE(summary) << *line;
    EXPECT_EQ(summary->played, 300);
    EXPECT_EQ(summary->won + summary->skips, 300);
    EXPECT_GT(summary->failed, 0);
    EXPECT_GT(summary->restarts, 0);

    const AutoplayLog log = AutoplayLog::Read(data / "game.log");
    EXPECT_EQ(log.errorLines(), std::vector<std::string>{});
    ASSERT_EQ(log.wins().size(), static_cast<std::size_t>(summary->won));
    const auto stored = SaveFile::Ints(data / "save.db");
    const auto expected = AutoplayLog::StoredAfter(log.wins().back(), {}, SpecialLevelsBranch());
    for (const char* key : kCounters) EXPECT_EQ(Get(stored, key), Get(expected, key)) << key;
}

// The shipped remote values without the grab minigame: its collect takes one level back on
// purpose (the interrupted level is dealt again), which this test would read as a lost win.
fs::path RemoteConfigWithoutGrab(const fs::path& dir) {
    json config = json::parse(std::ifstream(std::string(SMILE_DATA_DIR) + "/remote_config.json"));
    config["Grab_Emoji_Minigame"] = 0;
    const fs::path file = dir / "remote_config.json";
    std::ofstream(file) << config.dump();
    return file;
}

TEST(AutoplayTest, KilledAtRandomMomentsKeepsEveryStoredWinAndResumes) {
    ScratchDir dir;
    const fs::path data = dir / "data", save = data / "save.db";
    const fs::path remote = RemoteConfigWithoutGrab(dir.path());
    std::mt19937 rng(20261223);
    std::size_t wins = 0;
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto before = SaveFile::Ints(save);
        const fs::path err = dir / ("stderr" + std::to_string(round) + ".txt");
        {
            // --verbose: the bot's log lines on stderr too, one file per round.
            SmileProcess bot({"--headless", "--autoplay", "100000", "--mistakes", "0.1", "--seed",
                              std::to_string(round), "--data-dir", data.string(), "--verbose",
                              "--remote-config", remote.string()},
                             err.string());
            // Killed at a random moment of play, however long the start takes on this machine.
            for (int wait = 0; wait < 3000 && ReadText(err).find("autoplay: level") == std::string::npos; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(50, 1500)(rng)));
            bot.Kill();
        }
        const AutoplayLog log = AutoplayLog::Read(err);
        ASSERT_EQ(SaveFile::Check(save), "ok");
        for (const auto& entry : fs::directory_iterator(data))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
        if (!log.startedLevels().empty()) {
            EXPECT_EQ(Described(log.startedLevels().front()), ResumeLevel(before)) << "did not resume where the save was";
        }

        const auto after = SaveFile::Ints(save);
        const bool branch = SpecialLevelsBranch();
        const auto atMost = AutoplayLog::StoredAfter(AllStarted(log), before, branch);
        const auto atLeast = log.wins().empty() ? before : AutoplayLog::StoredAfter(log.wins().back(), before, branch);
        for (const char* key : kCounters) {
            EXPECT_GE(Get(after, key), Get(atLeast, key)) << key << ": a win whose save had returned is lost";
            EXPECT_LE(Get(after, key), Get(atMost, key)) << key << ": more stored than was played";
        }
        wins += log.wins().size();
        if (HasFailure()) std::cerr << Tail(ReadText(err)) << "\n";
    }
    EXPECT_GT(wins, 0u) << "no kill landed during play";
}

// A long headless run asked to stop (SIGTERM) stops, with its summary, rather than playing on.
TEST(AutoplayTest, ATerminatedRunStopsWithItsSummary) {
    ScratchDir dir;
    const fs::path err = dir / "stderr.txt";
    SmileProcess bot({"--headless", "--autoplay", "100000", "--seed", "3", "--verbose", "--data-dir", (dir / "data").string()},
                     err.string());
    for (int wait = 0; wait < 3000 && ReadText(err).find("autoplay: level 2 started") == std::string::npos; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    bot.Terminate();
    const auto line = bot.ReadLine(std::chrono::seconds(10));
    ASSERT_TRUE(line);
    EXPECT_TRUE(AutoplayLog::ParseSummary(*line)) << *line;
    EXPECT_EQ(bot.WaitExit(std::chrono::seconds(10)), 1) << "stopped before its levels were played";
}

}  // namespace
