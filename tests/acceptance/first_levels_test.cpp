// A new player, on the shipped content and remote configuration, meets every level type of
// the game within the first 60 levels, whichever bonus offers the player takes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "autoplay_log.h"
#include "read_text.h"
#include "scratch_dir.h"
#include "smile_process.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::size_t kFirstLevels = 60;

// Families the content must hold, with the fewest levels of each: a merge that drops one
// fails here rather than passing with fewer types to meet.
const std::map<std::string, std::size_t> kFamilies = {{"LevelManager", 100},
                                                      {"ShadowLevelManager", 10},
                                                      {"HalfLevelManager", 10},
                                                      {"MemoLevelManager", 10},
                                                      {"ConstructorLevelManager", 12}};

}  // namespace

TEST(FirstLevelsTest, EveryLevelTypeComesWithinTheFirstSixtyLevels) {
    const json content = json::parse(ReadText(SMILE_DATA_DIR "/levels.json"));
    std::set<std::string> types;
    std::map<std::string, std::size_t> counts;
    for (const char* list : {"levels", "bonusLevelsOld", "bonusLevelsNew", "familyLevels", "TemporaryLevels"})
        for (const json& level : content[list]) {
            const std::string type = level["type"].get<std::string>();
            if (std::string(list) != "TemporaryLevels") types.insert(type);  // nothing starts these
            ++counts[type];
        }
    for (const auto& [family, fewest] : kFamilies) {
        EXPECT_TRUE(types.contains(family)) << family;
        EXPECT_GE(counts[family], fewest) << family;
    }
    // The bot takes or declines each bonus offer by its seed: two players who choose differently.
    for (const char* seed : {"1", "2"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        ScratchDir scratch;
        const fs::path data = scratch / "data", err = scratch / "stderr.txt";
        SmileProcess bot({"--headless", "--autoplay", std::to_string(kFirstLevels), "--mistakes", "0", "--seed", seed,
                          "--data-dir", data.string()},
                         err.string());
        ASSERT_TRUE(bot.ReadLine(std::chrono::minutes(2))) << ReadText(err);
        ASSERT_EQ(bot.WaitExit(), 0) << ReadText(err);
        const AutoplayLog log = AutoplayLog::Read(data / "game.log");
        const auto& started = log.startedLevels();
        std::set<std::string> met;
        for (std::size_t i = 0; i < started.size() && i < kFirstLevels; ++i) {
            const std::string& path = started[i];  // "Levels/<list>/<index>"
            const auto list = path.substr(7, path.rfind('/') - 7);
            met.insert(content[list][std::stoul(path.substr(path.rfind('/') + 1))]["type"].get<std::string>());
        }
        EXPECT_EQ(met, types);
    }
}
