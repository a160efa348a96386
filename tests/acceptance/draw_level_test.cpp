// A draw level played through the automation port: taps paint regions, a tap on a painted
// region paints nothing, the last region wins; and a bad picture stops the start naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "played_game.h"
#include "read_text.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr const char* kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect x="0" y="0" width="48" height="48" fill="#e8584a"/>
  <rect x="52" y="0" width="48" height="48" fill="#4fb3e8"/>
  <rect x="0" y="52" width="48" height="48" fill="#ffd27a"/>
  <rect x="52" y="52" width="48" height="48" fill="#8bd17c"/>
</svg>)";

class DrawLevelTest : public PlayedGame {
protected:
    // A content folder whose first simple level is a draw level with the picture `svg`.
    fs::path Content(const std::string& svg) {
        const fs::path content = dir_ / "content";
        fs::create_directories(content);
        fs::copy(fs::path(SMILE_DATA_DIR) / "pictures", content / "pictures");
        json levels = content_;
        levels["levels"][0] = {{"type", "DrawScript"}, {"picture", "squares"}};
        std::ofstream(content / "levels.json") << levels.dump(1);
        std::ofstream(content / "pictures" / "squares.svg") << svg;
        return content;
    }
    std::size_t Painted() const {
        const std::string log = Log();
        std::size_t n = 0;
        for (std::size_t at = log.find("cnt = "); at != std::string::npos; at = log.find("cnt = ", at + 1)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(DrawLevelTest, EveryRegionTappedOncePaintsItAndTheLastWins) {
    auto p = Launch("nofill", {"--content-dir", Content(kPicture).string()});
    const std::string level = "Levels/levels/0";
    ASSERT_TRUE(Active(*p, level));
    Tap(*p, level + "/region0");
    Tap(*p, level + "/region0");  // painted already: its collider is off
    Step(*p, 0.3);
    EXPECT_EQ(Painted(), 1u);
    EXPECT_TRUE(Logged("cnt = 3"));
    Tap(*p, level + "/region1");
    Tap(*p, level + "/region2");
    Step(*p, 0.3);
    EXPECT_FALSE(Active(*p, "Canvas/greenWin"));
    Tap(*p, level + "/region3");
    EXPECT_TRUE(Logged("cnt = 0"));
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), 1);  // the win stored the progress at once
    Step(*p, 1.0);
    EXPECT_FALSE(Active(*p, "Canvas/greenWin"));  // the win panel waits 1.3 s
    Step(*p, 0.8);
    EXPECT_TRUE(Active(*p, "Canvas/greenWin"));
}

TEST_F(DrawLevelTest, ABadPictureStopsTheStartNamingTheFile) {
    const fs::path content = Content("<svg viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\"/></svg>");
    SmileProcess p({"--headless", "--content-dir", content.string(), "--data-dir", (dir_ / "d").string()},
                   (dir_ / "stderr.txt").string());
    EXPECT_NE(p.WaitExit(), 0);
    std::ifstream in(dir_ / "stderr.txt");
    const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(err.find((content / "pictures" / "squares.svg").string() + ": has 1 regions"), std::string::npos) << err;
}

// Region 0 is covered whole by a later shape: only drawing it tells. The start goes on, the
// log names the file, the level passes instead of leaving an empty page; the content check
// names it too.
TEST_F(DrawLevelTest, APictureFailingInDrawingIsNamedAndItsLevelPasses) {
    std::string svg = kPicture;
    svg.insert(svg.rfind("</svg>"), R"(<rect x="0" y="0" width="48" height="48" fill="#7a5cd1"/>)");
    const fs::path content = Content(svg);
    const std::string named = (content / "pictures" / "squares.svg").string() + ": region 0";
    auto p = Launch("nofill", {"--content-dir", content.string()});
    ASSERT_TRUE(Active(*p, "Levels/levels/0"));
    EXPECT_TRUE(Logged(named)) << Log();
    Step(*p, 1.5);
    EXPECT_TRUE(Active(*p, "Canvas/greenWin"));

    SmileProcess check({"--check-content", content.string()}, (dir_ / "check.txt").string());
    while (check.ReadLine()) {
    }
    EXPECT_NE(check.WaitExit(), 0);
    const std::string errors = ReadText(dir_ / "check.txt");
    EXPECT_NE(errors.find(named), std::string::npos) << errors;
}
