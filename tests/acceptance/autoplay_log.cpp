/*
 * Turns the bot's log text into started paths, wins and error lines, and works out the save
 * counters that follow from them. The constructor parses line by line, Read feeds it a file from a
 * byte offset, and ParseSummary handles the summary line on its own. StoredAfter adds a win's
 * running totals to the counters from before the run, so callers pass one win, such as the last,
 * and never add up several.
 */
#include "autoplay_log.h"

#include <fstream>
#include <regex>
#include <sstream>

AutoplayLog::AutoplayLog(const std::string& text) {
    static const std::regex started(R"(autoplay: level \d+ started: (\S+))");
    static const std::regex win(R"(autoplay: win (\d+) stored; levels started:((?: \w+=\d+)+))");
    static const std::regex list(R"((\w+)=(\d+))");
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (line.rfind("[error]", 0) == 0) errors_.push_back(line);
        if (std::regex_search(line, m, started)) started_.push_back(m[1]);
        if (!std::regex_search(line, m, win)) continue;
        Win w{std::stoi(m[1]), {}};
        const std::string lists = m[2];
        for (std::sregex_iterator it(lists.begin(), lists.end(), list), end; it != end; ++it)
            w.started[(*it)[1]] = std::stoi((*it)[2]);
        wins_.push_back(std::move(w));
    }
}

AutoplayLog AutoplayLog::Read(const std::filesystem::path& file, std::uintmax_t offset) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::ostringstream text;
    text << in.rdbuf();
    return AutoplayLog(text.str());
}

std::optional<AutoplayLog::Summary> AutoplayLog::ParseSummary(const std::string& line) {
    static const std::regex summary(
        R"(^autoplay: levels played (\d+), won (\d+), failed (\d+), restarts (\d+), skips (\d+), game seconds [\d.]+, )"
        R"(wall seconds [\d.]+, levels per wall second [\d.]+, peak memory [\d.]+ MB$)");
    std::smatch m;
    // The whole line has to fit the pattern, so a summary with text before or after it gives
    // nullopt.
    if (!std::regex_match(line, m, summary)) return std::nullopt;
    return Summary{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
}

std::map<std::string, long long> AutoplayLog::StoredAfter(const Win& win, std::map<std::string, long long> before,
                                                          bool specialLevelsBranch) {
    const auto started = [&](const char* list) {
        const auto it = win.started.find(list);
        return it == win.started.end() ? 0 : it->second;
    };
    before["SAVELEVEL"] += started("levels");
    before["SAVEFAMILY"] += started("familyLevels");
    before["OldBonusLevel"] += started("bonusLevelsOld");
    before["THANKSGIVING123"] += started("TemporaryLevels");
    // With the branch closed an old-style bonus level counts in two places: bonusLevelsNew=1 and
    // bonusLevelsOld=2 raise SAVEBONUSLEVEL by 3 and OldBonusLevel by 2. With it open,
    // SAVEBONUSLEVEL rises by 1.
    before["SAVEBONUSLEVEL"] += started("bonusLevelsNew") + (specialLevelsBranch ? 0 : started("bonusLevelsOld"));
    return before;
}
