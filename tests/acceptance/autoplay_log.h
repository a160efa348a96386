#pragma once
// What a run of `smilelink --autoplay` said: the levels the bot saw start, the wins it saw
// stored (with how many levels of each list it had started by then), its summary line.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

class AutoplayLog {
public:
    struct Win {
        int number = 0;
        std::map<std::string, int> started;  // level list name → levels started this run
    };
    struct Summary {
        int played = 0, won = 0, failed = 0, restarts = 0, skips = 0;
    };

    explicit AutoplayLog(const std::string& text);
    // The log text from `offset` on (a game.log grows across runs).
    static AutoplayLog Read(const std::filesystem::path& file, std::uintmax_t offset = 0);
    static std::optional<Summary> ParseSummary(const std::string& line);

    const std::vector<std::string>& startedLevels() const { return started_; }  // object paths
    const std::vector<Win>& wins() const { return wins_; }
    const std::vector<std::string>& errorLines() const { return errors_; }

    // The counters a save must hold after `win`, given what it held before the run. Old-style
    // bonus levels move "SAVEBONUSLEVEL" as well unless the special-levels branch is open.
    static std::map<std::string, long long> StoredAfter(const Win& win, std::map<std::string, long long> before,
                                                        bool specialLevelsBranch);

private:
    std::vector<std::string> started_;
    std::vector<Win> wins_;
    std::vector<std::string> errors_;
};
