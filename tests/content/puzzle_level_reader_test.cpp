// The drag levels of data/levels.json, read and refused with their place.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/content_error.h"
#include "content/content_loader.h"

using namespace smile;
using nlohmann::json;

namespace {

json Doc(const json& level) {
    const json pairs = {{"type", "LevelManager"}, {"columns", {{"🐶", "🐝", "🔑"}, {"🦴", "🍯", "🔒"}}}};
    return {{"levels", {pairs, level}},
            {"bonusLevelsOld", {pairs}},
            {"bonusLevelsNew", {pairs}},
            {"familyLevels", {pairs, pairs, pairs}},
            {"TemporaryLevels", {pairs}}};
}

const json kShadow = {{"type", "ShadowLevelManager"}, {"emojis", {"🐶", "🍎", "🚗"}}, {"tutor", true}};

const ContentLoader::HasGlyph kNoMeltingFace = [](const std::string& e) { return e != "🫠"; };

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
    half.erase("tutor");
    EXPECT_FALSE(Read(half).tutor);
}

TEST(PuzzleLevelReader, RefusesEachMistakeWithItsPlace) {
    struct BadCase {
        const char* what;
        json level;
        std::function<void(json&)> spoil;
        const char* path;
        const char* reason;
    };
    const BadCase cases[] = {
        {"two emojis", kShadow, [](json& l) { l["emojis"].erase(2); }, "levels[1].emojis", "needs exactly 3"},
        {"emoji twice", kShadow, [](json& l) { l["emojis"][2] = "🐶"; }, "levels[1].emojis[2]",
         "already used at emojis[0]"},
        {"not a string", kShadow, [](json& l) { l["emojis"][0] = 3; }, "levels[1].emojis[0]", "expected an emoji"},
        {"emojis missing", kShadow, [](json& l) { l.erase("emojis"); }, "levels[1].emojis", "missing field"},
        {"no glyph", kShadow, [](json& l) { l["emojis"][1] = "🫠"; }, "levels[1].emojis[1]", "no glyph for \"🫠\""},
        {"unknown field", kShadow, [](json& l) { l["columns"] = json::array(); }, "levels[1].columns", "unknown field"},
        {"tutor not a flag", kShadow, [](json& l) { l["tutor"] = 1; }, "levels[1].tutor", "expected true or false"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        json level = c.level;
        c.spoil(level);
        try {
            Read(level);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.jsonPath(), c.path);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        }
    }
}
