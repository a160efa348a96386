// The feature branches QA keeps with the debug panel: what a launch takes back from the file
// (values this build does not play are dropped with a log line), and the panel's NEXT
// buttons stepping through the values, keeping the file and leaving a command-line value be.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/ab_test_debug.h"
#include "ads/bonus_ab_test.h"
#include "app/branch_catalog.h"
#include "app/stored_branches.h"
#include "content/ad_prefabs.h"
#include "platform/core/branches.h"
#include "platform/core/join_text.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "support/game_fixture.h"
#include "support/log_capture.h"

using namespace smile;
using namespace engine;

namespace {

// Checks the round trip of feature branches between a text file, the Branches table and the debug
// panel. StoredBranches::Apply reads the file into Branches, the panel shows those values, and its
// step buttons write the choice for the next start back to the file without touching the running
// value. Each test starts with no file, writes its own text, and then compares the panel's lines,
// the table, the log and the file. Apply has to come before Panel, since a line shows the value
// the game started with.
class DebugPanelBranchesTest : public GameFixture {
protected:
    DebugPanelBranchesTest() {
        // The process id keeps test processes that run at the same time out of each other's file.
        const std::filesystem::path dir = JoinText(testing::TempDir(), "smile_qa_branches_", std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        file_ = (dir / "qa_branches.txt").string();
        std::filesystem::remove(file_);
    }
    ~DebugPanelBranchesTest() override { std::filesystem::remove_all(std::filesystem::path(file_).parent_path()); }

    // Binary mode keeps "\r\n" and odd bytes as written. The temporary stream closes at the end of
    // the statement, so the text is on disk before Apply reads it.
    void Write(const std::string& text) const { std::ofstream(file_, std::ios::binary) << text; }
    std::string File() const {
        std::ifstream in(file_, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        // The stream is bad only when the file could not be opened, so an empty file gives "" and
        // a missing one "(none)". The cases below rely on that difference.
        return in ? s.str() : "(none)";
    }
    ABTestDebug* Panel() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        ABTestDebug* d = BuildABTestDebug(canvas, BranchCatalog::DebugPanelRows(), file_);
        d->ActivatorPanel(true);
        return d;
    }
    // Reports a missing name as a failure, then returns row 0 so that the caller still has an
    // index to go on with.
    static int RowOf(const ABTestDebug& d, const std::string& name) {
        for (int i = 0; i < static_cast<int>(d.branches.size()); ++i)
            if (d.branches[i].name == name) return i;
        ADD_FAILURE() << name << " has no row";
        return 0;
    }
    // Presses the row's real button, so its wiring is tested along with the stepping.
    static void Next(ABTestDebug& d, const std::string& name, int times = 1) {
        Button* step = d.panel->FindChild("branches")->FindChild(name)->FindChild("step")->GetComponent<Button>();
        for (int i = 0; i < times; ++i) step->Click();
    }
    // branchTexts runs parallel to branches, so the row's index serves for both.
    static std::string Line(ABTestDebug& d, const std::string& name) { return d.branchTexts[RowOf(d, name)]->text; }

    std::string file_;
};

TEST_F(DebugPanelBranchesTest, ALaunchTakesBackWhatThisBuildPlays) {
    // A branch that is not in applied must end up unset. A null fileAfter leaves the file
    // unchecked, and logged names lines that must appear, not the whole log.
    struct Case {
        const char* stored;
        std::map<std::string, int> applied;
        const char* fileAfter;
        std::vector<std::string> logged;
    };
    // A refused line is dropped from the file and the good ones stay. When nothing is left, as
    // after meta=9, the file itself goes, yet a file that was empty to begin with stays. In the
    // long case 99999999999 does not fit a 32-bit int and is refused like text, and the last line
    // still applies after all the bad ones.
    const std::vector<Case> cases{
        {"meta=1\nlives=2\n", {{"meta", 1}, {"lives", 2}}, "meta=1\nlives=2\n", {"branch meta = 1 (debug panel)"}},
        {"meta=9\n", {}, "(none)",
         {"branch override ignored: branch meta=9 opens a feature this build does not have yet (it plays 0 to 5)"}},
        {"nosuch=1\nmetaPack=2\r\n", {{"metaPack", 2}}, "metaPack=2\n",
         {"branch override ignored: unknown branch 'nosuch' (see the branch table below)"}},
        {"meta=x\n=3\nshopTest\n\xff\xfe=1\nmeta=99999999999\n\nshopTest=2\n", {{"shopTest", 2}}, nullptr,
         {"branch override ignored: line 1 of " + file_ + " is not NAME=VALUE",
          "branch override ignored: line 5 of " + file_ + " is not NAME=VALUE"}},
        {"", {}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Branches is shared state, so values from the case before would otherwise pass for this
        // one's.
        Branches::Clear();
        Write(c.stored);
        const LogCapture log;
        StoredBranches::Apply(file_);
        // Going through the whole catalog, not just the expected names, also catches a branch that
        // was set by mistake.
        for (const BranchInfo& b : BranchCatalog::All()) {
            auto want = c.applied.find(b.name);
            EXPECT_EQ(Branches::Has(b.name), want != c.applied.end()) << b.name;
            if (want != c.applied.end()) {
                EXPECT_EQ(Branches::Get(b.name, -1), want->second) << b.name;
            }
            // A value from the file must not count as given on the command line, because the panel
            // locks the rows of those.
            EXPECT_FALSE(Branches::FromCommandLine(b.name)) << b.name;
        }
        if (c.fileAfter) {
            EXPECT_EQ(File(), c.fileAfter);
        }
        for (const std::string& line : c.logged) EXPECT_TRUE(log.Has(line)) << line;
    }
}

TEST_F(DebugPanelBranchesTest, NextStepsTheValueForTheNextStartAndKeepsItInTheFile) {
    Write("lives=7\n");
    StoredBranches::Apply(file_);
    // Set marks the value as coming from the command line, which is why the row below ends in
    // "(--branch)".
    Branches::Set("shopTest", 2);  // from the command line, after the file
    // Stands for the player's save, to see later which button clears it.
    PlayerPrefs::SetInt("STARS", 40);
    ABTestDebug* d = Panel();

    EXPECT_EQ(Line(*d, "meta"), "meta: 0");
    // Three clicks go 0, 1, 2, 3. The next three go 4, 5 and round to 0.
    Next(*d, "meta", 3);
    EXPECT_EQ(Line(*d, "meta"), "meta: 0, next start 3") << "the game goes on with the value it started with";
    EXPECT_EQ(Branches::Get("meta", 0), 0);
    EXPECT_EQ(File(), "lives=7\nmeta=3\n");
    Next(*d, "meta", 3);
    EXPECT_EQ(Line(*d, "meta"), "meta: 0") << "after 5 back to 0, the default, which the file leaves out";
    EXPECT_EQ(File(), "lives=7\n");

    EXPECT_EQ(Line(*d, "lives"), "lives: 7") << "a value off the panel's steps, typed in the file by hand";
    // 7 is not among the row's values, so the first step goes to the first of them, 0, and the
    // second to 1.
    Next(*d, "lives");
    EXPECT_EQ(Line(*d, "lives"), "lives: 7, next start 0");
    Next(*d, "lives");
    EXPECT_EQ(Line(*d, "lives"), "lives: 7, next start 1");
    EXPECT_EQ(File(), "lives=1\n");

    EXPECT_EQ(Line(*d, "shopTest"), "shopTest: 2 (--branch)");
    Button* pinned = d->panel->FindChild("branches")->FindChild("shopTest")->FindChild("step")->GetComponent<Button>();
    EXPECT_FALSE(pinned->interactable);
    // Calls the step directly, past the disabled button: the row itself has to refuse, not just
    // its button.
    d->StepBranch(RowOf(*d, "shopTest"));
    EXPECT_EQ(File(), "lives=1\n");

    d->panel->FindChild("branch0")->GetComponent<Button>()->Click();
    EXPECT_FALSE(PlayerPrefs::HasKey("STARS")) << "the special-levels switch still starts the save over";
    EXPECT_EQ(PlayerPrefs::GetInt(kSpecialLevelsAB, -1), 0);
    EXPECT_EQ(File(), "lives=1\n") << "but QA's branches are not the player's save";
}

TEST_F(DebugPanelBranchesTest, EveryBranchWithValuesOfItsOwnHasARow) {
    std::vector<std::string> names;
    for (const DebugBranch& b : BranchCatalog::DebugPanelRows()) {
        names.push_back(b.name);
        // Stepping has to be able to come back to the default, the value that takes the branch out
        // of the file.
        EXPECT_TRUE(std::find(b.values.begin(), b.values.end(), b.defaultValue) != b.values.end()) << b.name;
        // An empty refusal means the build plays the value. Without this a click could store one
        // that the next launch drops.
        for (int v : b.values) EXPECT_EQ(BranchCatalog::Refusal(b.name, v), "") << b.name << "=" << v;
    }
    for (const char* played : {"meta", "metaPack", "lives", "mapTest", "shopTest"})
        EXPECT_TRUE(std::find(names.begin(), names.end(), played) != names.end()) << played;
}

}  // namespace
