#include "content/level_rhythm.h"

#include <gtest/gtest.h>

namespace smile {
namespace {

// One letter a level: p a pair level, c and d two other types.
std::vector<LevelContent> Levels(const std::string& letters) {
    std::vector<LevelContent> levels;
    for (char ch : letters) levels.push_back({ch == 'p' ? "LevelManager" : ch == 'c' ? "CircleLevel" : "DrawLevel", {}});
    return levels;
}

TEST(LevelRhythmTest, FaultsNameTheLevel) {
    struct Case {
        const char* levels;
        std::vector<std::string> paths;
    } cases[] = {
        {"pppppppppp" "pcpdpppppp" "cpdcpcdcdp", {}},
        {"pppppcpppp", {"levels[5].type"}},                                   // among the first ten
        {"pppppppppp" "ccpddpppcc" "dppccpcdcc", {"levels[24].type", "levels[29].type"}},  // twice in a row after 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        std::vector<std::string> paths;
        for (const auto& f : LevelRhythm::Faults(Levels(c.levels))) paths.push_back(f.path);
        EXPECT_EQ(paths, c.paths);
    }
    EXPECT_EQ(LevelRhythm::LongestPairRun(Levels("pppppppppp" "pcpppp" "dpp")), 4u);
}

}  // namespace
}  // namespace smile
