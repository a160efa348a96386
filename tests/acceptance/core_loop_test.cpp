// A new player's first levels, played through the automation port on the real binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "smile_process.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kField = "Levels/fields";

class CoreLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "smile-core-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::ifstream levels(std::string(SMILE_DATA_DIR) + "/levels.json");
        content_ = json::parse(levels);
    }
    void TearDown() override {
        if (HasFailure()) {
            std::ifstream err(root_ / "stderr.txt");
            std::cerr << "---- program stderr ----\n" << err.rdbuf() << "\n------------------------\n";
        }
        fs::remove_all(root_);
    }

    // Headless, no ads ever load, so nothing comes between the levels.
    std::unique_ptr<SmileProcess> Launch() {
        auto p = std::make_unique<SmileProcess>(
            std::vector<std::string>{"--headless", "--control", "--ads", "nofill", "--data-dir", (root_ / "d").string()},
            (root_ / "stderr.txt").string());
        Step(*p, 1);  // the publisher reports ready, the first level deals
        return p;
    }
    static void Step(SmileProcess& p, double seconds) {
        ASSERT_EQ(p.Command({{"cmd", "step"}, {"seconds", seconds}})["ok"], true);
    }
    static bool Active(SmileProcess& p, const std::string& path) {
        const json r = p.Command({{"cmd", "get"}, {"path", path}});
        return r["ok"] == true && r["object"]["active"] == true;
    }
    static int Pref(SmileProcess& p, const std::string& key) {
        const json r = p.Command({{"cmd", "pref"}, {"key", key}});
        return r.contains("value") ? r["value"].get<int>() : -1;
    }
    static std::string Text(SmileProcess& p, const std::string& path) {
        return p.Command({{"cmd", "get"}, {"path", path}})["object"].value("text", "");
    }
    // The active field set's slots: emoji text → slot path.
    static std::map<std::string, std::string> Slots(SmileProcess& p) {
        std::map<std::string, std::string> out;
        CollectSlots(p.Command({{"cmd", "dump"}, {"path", kField}})["objects"], out);
        return out;
    }
    static void CollectSlots(const json& objects, std::map<std::string, std::string>& out) {
        for (const auto& o : objects) {
            if (o.value("tag", "") == "Smile" && o.contains("sprite")) out[o["sprite"]] = o["path"];
            CollectSlots(o["children"], out);
        }
    }
    // Draws the line of pair `pair` between columns `from` and `to` of simple level `level`.
    void Join(SmileProcess& p, int level, int pair, int from, int to, bool rightPartner = true) {
        const json& columns = content_["levels"][level]["columns"];
        const int partner = rightPartner ? pair : (pair + 1) % static_cast<int>(columns[to].size());
        const auto slots = Slots(p);
        const std::string a = columns[from][pair], b = columns[to][partner];
        ASSERT_TRUE(slots.count(a) && slots.count(b)) << a << " or " << b << " not on the field";
        const json r = p.Command({{"cmd", "drag"}, {"from", slots.at(a)}, {"to", slots.at(b)}, {"seconds", 0.3}});
        ASSERT_EQ(r["ok"], true) << r;
    }
    void SolveTwoColumns(SmileProcess& p, int level) {
        const int pairs = static_cast<int>(content_["levels"][level]["columns"][0].size());
        for (int i = 0; i < pairs; ++i) Join(p, level, i, 0, 1);
    }

    fs::path root_;
    json content_;
};

}  // namespace

TEST_F(CoreLoopTest, FirstLevelSolvedByDragsIsStoredAndPaid) {
    auto p = Launch();
    EXPECT_EQ(Text(*p, "Canvas/levelLabel"), "LEVEL 1");
    SolveTwoColumns(*p, 0);
    Step(*p, 3);  // fireworks, the win panel after 1 s, the badge, then the next button
    EXPECT_TRUE(Active(*p, "Canvas/greenWin"));
    EXPECT_TRUE(Active(*p, "Canvas/status"));
    EXPECT_TRUE(Active(*p, "Canvas/nextButton")) << "no video or interstitial: the plain next button";
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), 1);
    EXPECT_EQ(Pref(*p, "STARS"), 10);
    ASSERT_EQ(p->Command({{"cmd", "tap"}, {"path", "Canvas/nextButton"}})["ok"], true);
    Step(*p, 1);
    EXPECT_EQ(Text(*p, "Canvas/levelLabel"), "LEVEL 2");
    EXPECT_TRUE(Active(*p, "Levels/levels/1"));
}

TEST_F(CoreLoopTest, WrongLineFailsWithARedLineAndRestartDealsAgain) {
    auto p = Launch();
    SolveTwoColumns(*p, 0);
    Step(*p, 3);
    p->Command({{"cmd", "tap"}, {"path", "Canvas/nextButton"}});
    Step(*p, 1);
    // Level 2: every line to the wrong partner; the last one is judged.
    const int pairs = static_cast<int>(content_["levels"][1]["columns"][0].size());
    for (int i = 0; i < pairs; ++i) Join(*p, 1, i, 0, 1, false);
    Step(*p, 2);
    EXPECT_TRUE(Active(*p, "Canvas/redFail"));
    EXPECT_TRUE(Active(*p, "Canvas/restartButton2")) << "a simple level offers restart only";
    EXPECT_FALSE(Active(*p, "Canvas/skipButtonFail"));
    const json line = p->Command({{"cmd", "get"}, {"path", "Levels/levels/1/line"}});
    ASSERT_EQ(line["ok"], true) << line;
    EXPECT_GT(line["object"]["color"][0].get<double>(), 0.8);
    EXPECT_LT(line["object"]["color"][2].get<double>(), 0.1);
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), 1) << "a fail stores nothing";

    ASSERT_EQ(p->Command({{"cmd", "tap"}, {"path", "Canvas/restartButton2"}})["ok"], true);
    Step(*p, 1);
    EXPECT_FALSE(Active(*p, "Canvas/redFail"));
    EXPECT_FALSE(p->Command({{"cmd", "get"}, {"path", "Levels/levels/1/line"}})["ok"].get<bool>())
        << "the restart took the lines away";
    SolveTwoColumns(*p, 1);
    Step(*p, 3);
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), 2);
}

TEST_F(CoreLoopTest, ReopeningResumesAtTheStoredLevel) {
    {
        auto p = Launch();
        SolveTwoColumns(*p, 0);
        Step(*p, 3);
        p->Command({{"cmd", "quit"}});
        EXPECT_EQ(p->WaitExit(), 0);
    }
    auto p = Launch();
    EXPECT_EQ(Text(*p, "Canvas/levelLabel"), "LEVEL 2");
    EXPECT_TRUE(Active(*p, "Levels/levels/1"));
    EXPECT_EQ(Pref(*p, "STARS"), 10);
}
