/*
 * Checks that level documents are read into lists of levels and that bad ones are refused with the
 * file, the JSON path and the reason. Most tests start from one small valid document, change it,
 * dump it to text and parse that text, so the loader sees what it would read from disk. Glyph
 * lookup is passed in as a function, which lets these tests run without a font. The last two read
 * the shipped levels, and only the final one needs the real emoji font.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <SDL2/SDL_ttf.h>
#include <nlohmann/json.hpp>

#include "content/content_error.h"
#include "content/content_loader.h"
#include "platform/render/emoji_font.h"

using namespace smile;
using nlohmann::json;

namespace {

// Accepts any string as an emoji, for tests where glyphs are not the point; it is also why plain
// text can stand in for emojis.
const ContentLoader::HasGlyph kAnyGlyph = [](const std::string&) { return true; };

json PairLevel(std::vector<std::string> left, std::vector<std::string> right) {
    return {{"type", "LevelManager"}, {"columns", json::array({left, right})}};
}

// A level of `type` with `pairs` rows of two columns.
json Typed(const char* type, int pairs) {
    // The numbered names, L0, R0, L1, R1 and so on, never repeat, so the loader's rule against
    // using an emoji twice is not hit and only the type and the number of pairs matter.
    std::vector<std::string> left, right;
    for (int i = 0; i < pairs; ++i) {
        left.push_back("L" + std::to_string(i));
        right.push_back("R" + std::to_string(i));
    }
    return {{"type", type}, {"columns", json::array({left, right})}};
}

// The smallest document the loader accepts: every list, three family levels.
json ValidDoc() {
    // Three pairs is the lowest count a LevelManager level may have. The same level can fill every
    // list because an emoji must be unique within its level, not across levels.
    json level = PairLevel({"🐶", "🐝", "🔑"}, {"🦴", "🍯", "🔒"});
    return {{"levels", {level, level}},
            {"bonusLevelsOld", {level}},
            {"bonusLevelsNew", {level}},
            {"familyLevels", {level, level, level}},
            {"TemporaryLevels", {level}}};
}

// One way to break the valid document: `spoil` edits it in place, `path` must equal the reported
// place exactly, and `reason` need only appear in the message.
struct BadCase {
    const char* what;
    std::function<void(json&)> spoil;
    const char* path;
    const char* reason;  // a part of the reason
};

}  // namespace

TEST(ContentLoader, AcceptsValidLevelsInOrder) {
    json doc = ValidDoc();
    // Replaces the second level with a three-column one; the first stays as it was, so a mix of
    // both widths in one list is covered.
    doc["levels"][1] = {{"type", "LevelManager"},
                        {"columns", {{"🐄", "🐔", "🌾"}, {"🥛", "🥚", "🍞"}, {"🧀", "🍳", "🥪"}}},
                        {"needTutor3", true}};
    LevelLists lists = ContentLoader::ParseLevels(doc.dump(), "levels.json", kAnyGlyph);
    ASSERT_EQ(lists.size(), 5u);
    ASSERT_EQ(lists["levels"].size(), 2u);
    const LevelContent& three = lists["levels"][1];
    EXPECT_EQ(three.type, "LevelManager");
    ASSERT_EQ(three.columns.size(), 3u);
    // Columns come first, then rows: [2][1] is the second emoji of the third column.
    EXPECT_EQ(three.columns[2][1], "🍳");
    EXPECT_TRUE(three.needTutor3);
    // needTutor is left out of the document, and a flag that is left out reads as false.
    EXPECT_FALSE(three.needTutor);
    EXPECT_EQ(lists["familyLevels"].size(), 3u);
}

TEST(ContentLoader, RejectsEachKindOfMistakeWithItsPlace) {
    // Each edit breaks a single rule of a document that is otherwise valid, so the expected path
    // is not in doubt. For example, ValidDoc has exactly three family levels, and erasing one
    // leaves two, below the minimum of 3. Paths count from zero: levels[1].columns[1][2] is the
    // third emoji in the second column of the second level.
    const BadCase cases[] = {
        {"missing list", [](json& d) { d.erase("TemporaryLevels"); }, "TemporaryLevels", "missing level list"},
        {"empty list", [](json& d) { d["bonusLevelsNew"] = json::array(); }, "bonusLevelsNew", "empty level list"},
        {"too few family levels", [](json& d) { d["familyLevels"].erase(0); }, "familyLevels", "at least 3"},
        {"list not an array", [](json& d) { d["levels"] = json::object(); }, "levels", "expected an array"},
        {"unknown list", [](json& d) { d["level"] = json::array(); }, "level", "unknown level list"},
        {"level not an object", [](json& d) { d["levels"][1] = 7; }, "levels[1]", "expected a level object"},
        {"missing type", [](json& d) { d["levels"][1].erase("type"); }, "levels[1].type", "missing field"},
        {"unknown level type", [](json& d) { d["levels"][1]["type"] = "LevelMaster"; }, "levels[1].type",
         "unknown level type \"LevelMaster\""},
        {"type not a string", [](json& d) { d["levels"][0]["type"] = 1; }, "levels[0].type", "found a number"},
        {"missing columns", [](json& d) { d["familyLevels"][2].erase("columns"); }, "familyLevels[2].columns",
         "missing field"},
        {"one column", [](json& d) { d["levels"][0]["columns"].erase(1); }, "levels[0].columns", "has 1 columns"},
        {"emoji not a string", [](json& d) { d["levels"][1]["columns"][1][2] = 5; }, "levels[1].columns[1][2]",
         "expected an emoji string"},
        {"column not an array", [](json& d) { d["levels"][0]["columns"][0] = "🐶"; }, "levels[0].columns[0]",
         "expected an array"},
        {"flag not a bool", [](json& d) { d["levels"][0]["needTutor"] = "yes"; }, "levels[0].needTutor",
         "expected true or false"},
        {"unknown field", [](json& d) { d["levels"][0]["needtutor"] = true; }, "levels[0].needtutor",
         "unknown field"},
        {"mismatched column lengths", [](json& d) { d["levels"][1]["columns"][1].push_back("🥕"); },
         "levels[1].columns[1]", "has 4 emojis but columns[0] has 3"},
        {"too few pairs", [](json& d) { d["levels"][0] = PairLevel({"🐶", "🐝"}, {"🦴", "🍯"}); },
         "levels[0].columns", "3 to 5"},
        {"too many pairs",
         [](json& d) { d["levels"][0] = PairLevel({"1", "2", "3", "4", "5", "6"}, {"a", "b", "c", "d", "e", "f"}); },
         "levels[0].columns", "has 6 emojis a column"},
        {"emoji twice in a column", [](json& d) { d["levels"][1]["columns"][0][2] = "🐶"; },
         "levels[1].columns[0][2]", "already used at columns[0][0]"},
        {"emoji twice across columns", [](json& d) { d["TemporaryLevels"][0]["columns"][1][1] = "🐝"; },
         "TemporaryLevels[0].columns[1][1]", "already used at columns[0][1]"},
        {"emoji the font lacks", [](json& d) { d["levels"][1]["columns"][1][0] = "🫠"; },
         "levels[1].columns[1][0]", "no glyph for \"🫠\""},
        {"circle of four pairs", [](json& d) { d["levels"][0] = Typed("LevelManagerCircle", 4); }, "levels[0].columns",
         "a field set of LevelManagerCircle holds 3 or 6"},
        {"painting of three pairs", [](json& d) { d["levels"][0] = Typed("LevelManagerPainting", 3); },
         "levels[0].columns", "a field set of LevelManagerPainting holds 6"},
        {"circle of three columns",
         [](json& d) {
             // Three pairs is a count this type allows, and the added column also has three
             // entries, so the number of columns is the only thing wrong.
             d["levels"][0] = Typed("LevelManagerCircle", 3);
             d["levels"][0]["columns"].push_back({"x", "y", "z"});
         },
         "levels[0].columns", "a LevelManagerCircle has 2"},
        {"tutorial flag on a painting level",
         [](json& d) {
             // Six pairs is right for this type, which leaves the flag as the only mistake. The
             // same field is known on a LevelManager level, so the set of accepted fields depends
             // on the type.
             d["levels"][0] = Typed("LevelManagerPainting", 6);
             d["levels"][0]["needTutor"] = true;
         },
         "levels[0].needTutor", "unknown field"},
    };
    // Plays a font that lacks one emoji, so only the case that uses it fails on glyphs and the
    // others reach the rule they are meant for.
    const ContentLoader::HasGlyph noMeltingFace = [](const std::string& e) { return e != "🫠"; };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh document for each case keeps one edit from leaking into the next.
        json doc = ValidDoc();
        c.spoil(doc);
        try {
            ContentLoader::ParseLevels(doc.dump(), "data/levels.json", noMeltingFace);
            // Reached only when nothing was thrown, that is, when the broken document was
            // accepted.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "data/levels.json");
            EXPECT_EQ(e.jsonPath(), c.path);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
            // The full message must also join file and path as "file: path", since that is what a
            // person editing the levels gets to read.
            EXPECT_NE(std::string(e.what()).find(std::string("data/levels.json: ") + c.path), std::string::npos)
                << e.what();
        }
    }
}

TEST(ContentLoader, RejectsBrokenFiles) {
    EXPECT_THROW(ContentLoader::ParseLevels("{\"levels\": [", "x.json", kAnyGlyph), ContentError);
    // Valid JSON, but the root is an array where an object of lists is needed.
    EXPECT_THROW(ContentLoader::ParseLevels("[]", "x.json", kAnyGlyph), ContentError);
    try {
        // The syntax is fine, but 1e400 is beyond the largest double, about 1.8e308. The JSON
        // library reports this as an out_of_range exception, not a parse_error, so a loader that
        // caught only the latter would let a foreign exception escape instead of a ContentError.
        ContentLoader::ParseLevels(R"({"levels": [{"needTutor": 1e400}]})", "x.json", kAnyGlyph);
        ADD_FAILURE() << "accepted a number beyond a double";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "x.json");
        EXPECT_EQ(e.jsonPath(), "");
        EXPECT_NE(e.reason().find("1e400"), std::string::npos) << e.reason();
    }
    try {
        ContentLoader::LoadLevels("/nonexistent/levels.json", kAnyGlyph);
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "/nonexistent/levels.json");
        EXPECT_NE(e.reason().find("cannot open"), std::string::npos);
    }
}

// The shipped levels: the first ones are the easiest, and three columns come later.
TEST(ContentLoader, ShippedLevelsRiseGently) {
    // Glyphs are not checked here, so this test gives the same result on a machine without the
    // emoji font.
    LevelLists lists = ContentLoader::LoadLevels(std::string(SMILE_DATA_DIR) + "/levels.json", kAnyGlyph);
    const auto& levels = lists["levels"];
    // Also guards the loop below, which indexes the first ten levels.
    ASSERT_GE(levels.size(), 60u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(levels[i].columns.size(), 2u) << i;
        EXPECT_EQ(levels[i].columns[0].size(), 3u) << i;
    }
    std::size_t firstThree = 0;
    // Other level types have no columns: the first three-column pair level is looked for.
    while (firstThree < levels.size() && (levels[firstThree].type != "LevelManager" || levels[firstThree].columns.size() == 2))
        ++firstThree;
    ASSERT_LT(firstThree, levels.size());
    // The index counts from zero, so three columns may appear in the 21st level at the earliest.
    EXPECT_GE(firstThree, 20u);
    EXPECT_EQ(levels[firstThree].columns[0].size(), 3u);  // the first three-column level is small
}

// Every emoji of the shipped levels has a picture in the colour emoji font.
TEST(ContentLoader, ShippedLevelsHaveEveryGlyph) {
    ASSERT_EQ(TTF_Init(), 0);
    {
        // The inner block destroys the font before TTF_Quit runs, because SDL_ttf fonts must be
        // closed while the library is still initialised.
        engine::EmojiFont font;
        if (!font.loaded()) GTEST_SKIP() << "no emoji font installed";
        // The loader throws ContentError at the first emoji the font lacks, so a failure here
        // names its exact place in the file.
        EXPECT_NO_THROW(ContentLoader::LoadLevels(std::string(SMILE_DATA_DIR) + "/levels.json",
                                                  [&](const std::string& e) { return font.Has(e); }));
    }
    TTF_Quit();
}
