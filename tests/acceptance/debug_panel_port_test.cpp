// QA switching a feature branch in the debug panel of the real binary, through the port: F9,
// the meta row's NEXT, a restart, and the merge board's entry there, unless the command line
// gives the branch another value. SMILE_TEST_SHOTS=DIR keeps a picture of the panel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "played_game.h"
#include "save_file.h"

namespace {

const std::string kMetaRow = "Canvas/ABTestDebug/panel/branches/meta/";

class DebugPanelPortTest : public PlayedGame {
protected:
    std::unique_ptr<SmileProcess> LaunchUnlocked(std::vector<std::string> extra = {}) {
        SaveFile::SetInts(dir_ / "d" / "save.db", {{"MetaActivate", 1}, {"isTutorialCompleted", 1}});
        return Launch("nofill", std::move(extra));
    }
    static void F9(SmileProcess& p) {
        ASSERT_EQ(p.Command({{"cmd", "key"}, {"key", "F9"}})["ok"], true);
        Step(p, 0.2);
    }
    static void Shot(SmileProcess& p, const std::string& name) {
        if (const char* dir = std::getenv("SMILE_TEST_SHOTS"))
            p.Command({{"cmd", "screenshot"}, {"file", std::string(dir) + "/" + name + ".png"}});
    }
    static void Quit(std::unique_ptr<SmileProcess>& p) {
        p->Command({{"cmd", "quit"}});
        EXPECT_EQ(p->WaitExit(), 0);
        p.reset();
    }
};

TEST_F(DebugPanelPortTest, TheMetaBranchSwitchedInThePanelOpensTheBoardAtTheNextStart) {
    auto p = LaunchUnlocked({"--branch", "lives=1"});
    EXPECT_FALSE(Active(*p, "Canvas/metaButton"));
    F9(*p);
    ASSERT_TRUE(Active(*p, "Canvas/ABTestDebug/panel"));
    EXPECT_EQ(Text(*p, kMetaRow + "value"), "meta: 0");
    Tap(*p, kMetaRow + "step");
    Step(*p, 0.2);
    EXPECT_EQ(Text(*p, kMetaRow + "value"), "meta: 0, next start 1");
    Shot(*p, "debug_panel");
    EXPECT_FALSE(Active(*p, "Canvas/metaButton")) << "nothing changes under the running game";
    Tap(*p, "Canvas/ABTestDebug/panel/closeButton");
    Quit(p);

    p = LaunchUnlocked();
    EXPECT_TRUE(Logged("branch meta = 1 (debug panel)"));
    ASSERT_TRUE(Active(*p, "Canvas/metaButton"));
    Tap(*p, "Canvas/metaButton");
    Step(*p, 0.5);
    EXPECT_TRUE(Active(*p, "canvasMeta"));
    Quit(p);

    p = LaunchUnlocked({"--branch", "meta=0"});
    EXPECT_FALSE(Active(*p, "Canvas/metaButton")) << "the command line wins";
    F9(*p);
    EXPECT_EQ(Text(*p, kMetaRow + "value"), "meta: 0 (--branch)");
    EXPECT_EQ(Get(*p, kMetaRow + "step")["object"]["interactable"], false);
}

}  // namespace
