// smilelink --check-content: clean on the shipped content, and each planted fault named at its
// place in the file with the game's own wording. And the bot plays the whole content through.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "autoplay_log.h"
#include "read_text.h"
#include "scratch_dir.h"
#include "smile_process.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class CheckContentTest : public ::testing::Test {
protected:
    // Runs the checker on `dir`; its stdout and stderr together.
    std::pair<int, std::string> Check(const fs::path& dir) {
        // One test may call this many times with the same scratch folder; removing the old file
        // keeps an earlier run's messages out of this result.
        const fs::path err = scratch_ / "stderr.txt";
        fs::remove(err);
        SmileProcess p({"--check-content", dir.string()}, err.string());
        std::string out;
        while (auto line = p.ReadLine()) out += *line + "\n";
        const auto code = p.WaitExit();
        EXPECT_TRUE(code);
        // A run that gives no exit code becomes -1, which matches neither the 0 nor the 1 the
        // tests expect.
        return {code.value_or(-1), out + ReadText(err)};
    }
    // The shipped content with one change, in a folder of its own.
    fs::path Planted(const std::function<void(json& levels, json& remote)>& change) {
        // Every call within a test writes to this same folder. The pictures are kept from the
        // first call, while both JSON files are parsed afresh from the shipped ones and rewritten,
        // so one fault never carries over into the next case.
        const fs::path dir = scratch_ / "content";
        fs::create_directories(dir);
        // The draw levels' pictures beside the levels, as shipped.
        fs::copy(fs::path(SMILE_DATA_DIR) / "pictures", dir / "pictures",
                 fs::copy_options::skip_existing | fs::copy_options::recursive);
        json levels = json::parse(ReadText(SMILE_DATA_DIR "/levels.json"));
        json remote = json::parse(ReadText(SMILE_DATA_DIR "/remote_config.json"));
        // The change is made on the parsed documents before either is written, so a plant may
        // alter one file or both.
        change(levels, remote);
        std::ofstream(dir / "levels.json", std::ios::binary) << levels.dump(1);
        std::ofstream(dir / "remote_config.json", std::ios::binary) << remote.dump(1);
        return dir;
    }
    ScratchDir scratch_;
};

// Puts the pair at `from` into the level at `to`, in the same row.
void CopyPair(json& l, const char* fromList, int from, const char* toList, int to) {
    // Only row 0 of the first two columns is copied, which is why the expected places of these
    // faults end in columns[0][0]. The rest of the target level stays as shipped.
    for (int c = 0; c < 2; ++c) l[toList][to]["columns"][c][0] = l[fromList][from]["columns"][c][0];
}

}  // namespace

TEST_F(CheckContentTest, ShippedContentIsClean) {
    const auto [code, out] = Check(SMILE_DATA_DIR);
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("levels by list and type:"), std::string::npos) << out;
    EXPECT_NE(out.find("pairs met again within 40 levels: 0"), std::string::npos) << out;
    EXPECT_NE(out.find("emoji missing from the font: none"), std::string::npos) << out;
    EXPECT_NE(out.find("content OK"), std::string::npos) << out;
}

TEST_F(CheckContentTest, PlantedFaultIsNamedAtItsPlace) {
    struct Fault {
        const char* name;
        std::function<void(json&, json&)> plant;
        // Only the start of the message is given: the text after it is not checked. A leading "$"
        // also tells the test that the fault lies in the remote configuration.
        const char* place;  // "path: reason" after the file
    };
    const Fault faults[] = {
        {"pair again three levels later", [](json& l, json&) { CopyPair(l, "levels", 1, "levels", 4); },
         "levels[4].columns[0][0]: the pair"},
        {"simple level repeating the family level met just before it",
         [](json& l, json&) { CopyPair(l, "familyLevels", 0, "levels", 5); }, "levels[5].columns[0][0]: the pair"},
        {"missing field", [](json& l, json&) { l["levels"][2].erase("columns"); }, "levels[2].columns: missing field"},
        {"unknown type", [](json& l, json&) { l["levels"][7]["type"] = "PaintingLevel"; },
         "levels[7].type: unknown level type \"PaintingLevel\""},
        {"emoji the font lacks", [](json& l, json&) { l["TemporaryLevels"][1]["columns"][1][2] = "\xEE\x80\x80"; },  // U+E000
         "TemporaryLevels[1].columns[1][2]: the emoji font has no glyph"},
        {"a copy of a level far away",
         [](json& l, json&) { l["levels"][250] = l["levels"][3]; }, "levels[250]: has the same pairs as levels[3]"},
        {"remote value of the wrong kind", [](json&, json& r) { r["SkipRV"] = "two"; }, "$.SkipRV: "},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        const fs::path dir = Planted(f.plant);
        const auto [code, out] = Check(dir);
        EXPECT_EQ(code, 1);
        // rfind with position 0 can match only at the very start, so it works as a prefix test:
        // "$.SkipRV: " picks remote_config.json and "levels[2].columns: missing field" picks
        // levels.json.
        const std::string file = std::string(f.place).rfind("$", 0) == 0 ? "remote_config.json" : "levels.json";
        // The full path of the planted file must stand directly before the place, so a right
        // message against the wrong file fails too.
        EXPECT_NE(out.find((dir / file).string() + ": " + f.place), std::string::npos) << out;
    }
}

TEST_F(CheckContentTest, MissingEmojiAreAllListed) {
    // The two code points are planted in different lists, and both must appear on one line of the
    // report, so a checker that stopped at the first missing emoji would fail here.
    const auto [code, out] = Check(Planted([](json& l, json&) {
        l["levels"][20]["columns"][0][0] = "\xEE\x80\x80";       // U+E000
        l["bonusLevelsNew"][0]["columns"][1][0] = "\xEE\x80\x81";  // U+E001
    }));
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("emoji missing from the font: \xEE\x80\x80 \xEE\x80\x81"), std::string::npos) << out;
}

TEST_F(CheckContentTest, BotPlaysThroughTheWholeContentMeetingEveryType) {
    const json content = json::parse(ReadText(SMILE_DATA_DIR "/levels.json"));
    const std::size_t simple = content["levels"].size();
    // Past the end of the simple list, with the bonus slots between: four simple levels in six.
    const std::string levels = std::to_string(simple * 3 / 2 + 12);
    const fs::path data = scratch_ / "data", err = scratch_ / "stderr.txt";
    // The fixed seed keeps the bot's choices the same from run to run, and the mistakes bring
    // failed levels into play as well.
    SmileProcess bot({"--headless", "--autoplay", levels, "--mistakes", "0.1", "--seed", "3", "--data-dir", data.string()},
                     err.string());
    const auto line = bot.ReadLine(std::chrono::minutes(5));
    ASSERT_TRUE(line) << ReadText(err);
    EXPECT_EQ(bot.WaitExit(), 0) << ReadText(err);

    const AutoplayLog log = AutoplayLog::Read(data / "game.log");
    EXPECT_EQ(log.errorLines(), std::vector<std::string>{});
    std::set<std::string> typesMet, simpleMet;
    // The 7 skips "Levels/". For "Levels/levels/12" the last slash is at 13, so the list is the 6
    // characters "levels" and the index is 12.
    for (const std::string& path : log.startedLevels()) {  // "Levels/<list>/<index>"
        const auto list = path.substr(7, path.rfind('/') - 7);
        const auto index = std::stoul(path.substr(path.rfind('/') + 1));
        typesMet.insert(content[list][index]["type"].get<std::string>());
        // A set of paths, so a level started again after a mistake counts once and the size can be
        // compared with the length of the list.
        if (list == "levels") simpleMet.insert(path);
    }
    EXPECT_EQ(simpleMet.size(), simple) << "every simple level started";
    std::set<std::string> types;
    for (const char* list : {"levels", "bonusLevelsOld", "bonusLevelsNew", "familyLevels"})  // nothing starts TemporaryLevels
        for (const json& level : content[list]) types.insert(level["type"].get<std::string>());
    // Equality works both ways: it fails on a type the bot never met and on one started from a
    // list not gathered above.
    EXPECT_EQ(typesMet, types);
}
