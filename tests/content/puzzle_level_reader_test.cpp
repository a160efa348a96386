// The drag, memo and constructor levels of data/levels.json, read and refused with their place.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/content_error.h"
#include "content/content_loader.h"

using namespace smile;
using nlohmann::json;

namespace {

// Places the level under test second in "levels", after a valid pair level, so its errors are
// reported under levels[1]. The other lists hold valid filler so that nothing else is refused.
json Doc(const json& level) {
    const json pairs = {{"type", "LevelManager"}, {"columns", {{"🐶", "🐝", "🔑"}, {"🦴", "🍯", "🔒"}}}};
    return {{"levels", {pairs, level}},
            {"bonusLevelsOld", {pairs}},
            {"bonusLevelsNew", {pairs}},
            {"familyLevels", {pairs, pairs, pairs}},
            {"TemporaryLevels", {pairs}}};
}

const json kShadow = {{"type", "ShadowLevelManager"}, {"emojis", {"🐶", "🍎", "🚗"}}, {"tutor", true}};
const json kMemo = {{"type", "MemoLevelManager"}, {"emojis", {"🐸", "🍌", "🚲"}}};
const json kConstructor = {{"type", "ConstructorLevelManager"},
                           {"target", "🌈"},
                           {"parts", {"☀️", "🌧️", "🍎", "🐶", "🔑", "🚗"}},
                           {"answer", {"🌧️", "☀️"}}};

// Lacks exactly one glyph. The valid levels never use it, so the glyph check fires just for the
// case that puts it in.
const ContentLoader::HasGlyph kNoMeltingFace = [](const std::string& e) { return e != "🫠"; };

// Goes through JSON text as the game's data does, then copies out entry 1, the one Doc filled with
// the given level.
LevelContent Read(const json& level) {
    return ContentLoader::ParseLevels(Doc(level).dump(), "levels.json", kNoMeltingFace)["levels"][1];
}

}  // namespace

TEST(PuzzleLevelReader, ReadsEachType) {
    const LevelContent shadow = Read(kShadow);
    EXPECT_EQ(shadow.type, "ShadowLevelManager");
    EXPECT_EQ(shadow.emojis, (std::vector<std::string>{"🐶", "🍎", "🚗"}));
    EXPECT_TRUE(shadow.tutor);
    json half = kShadow;
    half["type"] = "HalfLevelManager";
    // The flag is optional, and a level without it reads as false.
    half.erase("tutor");
    EXPECT_FALSE(Read(half).tutor);
    EXPECT_EQ(Read(kMemo).emojis.size(), 3u);
    const LevelContent constructor = Read(kConstructor);
    EXPECT_EQ(constructor.target, "🌈");
    EXPECT_EQ(constructor.emojis.size(), 6u);
    // The answer keeps its own order, although the parts list these two the other way round.
    EXPECT_EQ(constructor.answer, (std::vector<std::string>{"🌧️", "☀️"}));
}

// Each row takes a valid level and spoils one thing. The path must match exactly, while the reason
// only has to contain the given words.
TEST(PuzzleLevelReader, RefusesEachMistakeWithItsPlace) {
    struct BadCase {
        const char* what;
        json level;
        std::function<void(json&)> spoil;
        const char* path;
        const char* reason;
    };
    // The spoiled spots are picked so that no second fault gets in first. Removing part 5 or
    // replacing part 3 leaves both answers among the parts, so the count or the clash with the
    // target is what gets reported. A repeated emoji is reported at its later place, [2], with the
    // reason pointing back to emojis[0].
    const BadCase cases[] = {
        {"two emojis", kShadow, [](json& l) { l["emojis"].erase(2); }, "levels[1].emojis", "needs exactly 3"},
        {"memo of four", kMemo, [](json& l) { l["emojis"].push_back("🐱"); }, "levels[1].emojis", "needs exactly 3"},
        {"emojis missing", kMemo, [](json& l) { l.erase("emojis"); }, "levels[1].emojis", "missing field"},
        {"emoji twice", kShadow, [](json& l) { l["emojis"][2] = "🐶"; }, "levels[1].emojis[2]",
         "already used at emojis[0]"},
        {"no glyph", kMemo, [](json& l) { l["emojis"][1] = "🫠"; }, "levels[1].emojis[1]", "no glyph for \"🫠\""},
        {"not a string", kShadow, [](json& l) { l["emojis"][0] = 3; }, "levels[1].emojis[0]", "expected an emoji"},
        {"tutor not a flag", kShadow, [](json& l) { l["tutor"] = 1; }, "levels[1].tutor", "expected true or false"},
        {"unknown field", kMemo, [](json& l) { l["columns"] = json::array(); }, "levels[1].columns", "unknown field"},
        {"five parts", kConstructor, [](json& l) { l["parts"].erase(5); }, "levels[1].parts", "needs exactly 6"},
        {"no target", kConstructor, [](json& l) { l.erase("target"); }, "levels[1].target", "missing field"},
        {"target among the parts", kConstructor, [](json& l) { l["parts"][3] = "🌈"; }, "levels[1].parts[3]",
         "already used at target"},
        {"answer not a part", kConstructor, [](json& l) { l["answer"][1] = "🐱"; }, "levels[1].answer[1]",
         "not one of the parts"},
        {"one part twice", kConstructor, [](json& l) { l["answer"] = {"☀️", "☀️"}; }, "levels[1].answer",
         "twice"},
        {"one answer", kConstructor, [](json& l) { l["answer"].erase(0); }, "levels[1].answer", "needs exactly 2"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The spoiler edits in place, so it gets a copy and the shared valid level stays intact
        // for the other rows.
        json level = c.level;
        c.spoil(level);
        try {
            Read(level);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            // A failed check here does not stop the loop, so one run shows each row that went
            // wrong, named by the trace above.
            EXPECT_EQ(e.jsonPath(), c.path);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        }
    }
}
