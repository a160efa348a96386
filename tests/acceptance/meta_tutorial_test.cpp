// The merge board's tutorial through the automation port: its three parts on the first
// visit, a restart in the middle of the second resuming it, and no tutorial once the board
// has been left. SMILE_TEST_SHOTS=DIR keeps pictures of each part.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "played_game.h"
#include "save_file.h"

namespace {

// Each test writes a starting save, launches the program on it, and then acts only through taps
// and drags on the automation port. Results are read from two places: object paths tell what is on
// screen, and preference keys tell what the game has recorded. The data folder belongs to the
// fixture, so a second launch within one test picks up the progress of the first.
class MetaTutorialTest : public PlayedGame {
protected:
    // Cells and their saved contents share an index: 9 gives "placeSaveplace9" here and
    // "MetaGame/cells/place9" through Cell.
    static std::string Key(const char* prefix, int i) {
        std::string key = prefix;
        return key.append(std::to_string(i));
    }
    static constexpr const char* kPlane = "MetaGame/tutorial/tutorialBlackPlane";
    static constexpr const char* kFinger = "MetaGame/tutorial/tutorialFinger";
    static std::string Hint(int part) { return Key("canvasMeta/tutorialHint", part); }
    static std::string Cell(int i) { return Key("MetaGame/cells/place", i); }

    // Callers must write the save first, as the program is already running when this returns. A
    // failed assertion inside Tap or Step is recorded but only leaves that helper, so the test
    // itself carries on.
    std::unique_ptr<SmileProcess> LaunchBoard() {
        auto p = Launch("nofill", {"--branch", "meta=1"});
        Tap(*p, "Canvas/metaButton");
        Step(*p, 0.5);
        return p;
    }
    static void Spawn(SmileProcess& p) {
        Tap(p, "canvasMeta/spawnButton");
        Step(p, 1);
    }
    static void Shot(SmileProcess& p, const std::string& name) {
        // With the variable unset getenv returns null and no picture is requested. The reply is
        // dropped, so a failed screenshot does not fail the test.
        if (const char* dir = std::getenv("SMILE_TEST_SHOTS"))
            p.Command({{"cmd", "screenshot"}, {"file", std::string(dir) + "/" + name + ".png"}});
    }
};

}  // namespace

TEST_F(MetaTutorialTest, ShownOnTheFirstVisitOnlyAndARestartInItsMiddleResumesIt) {
    // Starting at 3 makes the top-up visible: the first opening must raise the inventory to 7.
    SaveFile::SetInts(dir_ / "d" / "save.db", {{"MetaActivate", 1}, {"emojiInventory", 3}});
    auto p = LaunchBoard();
    EXPECT_TRUE(Active(*p, Hint(1))) << "part one: the hint at the spawn button";
    EXPECT_EQ(Pref(*p, "placeSaveplace9"), 1) << "the first tutorial emoji, free";
    EXPECT_EQ(Pref(*p, "emojiInventory"), 7) << "seven for the tutorial";
    Shot(*p, "meta_tutorial_1");

    Spawn(*p);
    EXPECT_FALSE(Active(*p, Hint(1)));
    EXPECT_EQ(Pref(*p, "isFirstPartComplete"), 1);
    EXPECT_EQ(Pref(*p, "placeSaveplace10"), 1) << "the second beside it";
    EXPECT_TRUE(Active(*p, kPlane) && Active(*p, kFinger) && Active(*p, Hint(2))) << "part two: dark board, finger";

    // The old process has to end before the assignment below, which launches the new one before
    // releasing the old object; otherwise two programs would run on one data folder.
    p->Kill();  // a restart in the middle of part two
    p = LaunchBoard();
    EXPECT_FALSE(Active(*p, Hint(1))) << "part one is done";
    EXPECT_FALSE(Active(*p, kPlane)) << "part two waits for the next spawn";
    EXPECT_EQ(Pref(*p, "emojiSpawned"), 2) << "no tutorial emoji given twice";
    Spawn(*p);
    EXPECT_TRUE(Active(*p, kPlane) && Active(*p, kFinger)) << "part two resumes";
    Shot(*p, "meta_tutorial_2");
    // The merged piece stays on the target cell: level 1 from cell 9 dropped on level 1 in cell 10
    // leaves 2 in cell 10.
    p->Command({{"cmd", "drag"}, {"from", Cell(9)}, {"to", Cell(10)}, {"seconds", 0.4}});
    Step(*p, 3);
    EXPECT_EQ(Pref(*p, "placeSaveplace10"), 2);
    EXPECT_EQ(Pref(*p, "isSecondPartComplete"), 1);
    EXPECT_FALSE(Active(*p, kPlane)) << "the first merge lifts the dark";

    // Out of emojis with no pair left: part three.
    for (int i = 0; i < 40 && !Active(*p, Hint(3)); ++i) {
        // Spawning goes first, so pairs are merged only once the inventory is empty. Each pass
        // makes one spawn or at most one merge, and the limit of 40 ends the loop if the hint
        // never comes.
        if (Pref(*p, "emojiInventory") > 0) {
            Spawn(*p);
            continue;
        }
        bool merged = false;
        for (int a = 0; a < 24 && !merged; ++a)
            for (int b = a + 1; b < 24 && !merged; ++b) {
                const int level = Pref(*p, Key("placeSaveplace", a));
                // Pref gives -1 for an absent key, so without the check above zero two empty cells
                // would count as a pair.
                if (level > 0 && level == Pref(*p, Key("placeSaveplace", b))) {
                    p->Command({{"cmd", "drag"}, {"from", Cell(a)}, {"to", Cell(b)}, {"seconds", 0.4}});
                    merged = true;
                }
            }
        Step(*p, 2);
        // A level gained on the way opens the wheel: it is left for later.
        if (Active(*p, "canvasMeta/LuckWheel/NoSpinButton")) Tap(*p, "canvasMeta/LuckWheel/NoSpinButton");
    }
    ASSERT_TRUE(Active(*p, Hint(3))) << "part three: win levels for more";
    Shot(*p, "meta_tutorial_3");

    Tap(*p, "canvasMeta/backButton");
    Step(*p, 0.5);
    EXPECT_EQ(Pref(*p, "isTutorialCompleted"), 1) << "leaving completes it";
    EXPECT_EQ(Pref(*p, "isThirdPartComplete"), 1);
    // Read after leaving the board, so the comparison covers only what the next opening does.
    const int inventory = Pref(*p, "emojiInventory");
    Tap(*p, "Canvas/metaButton");
    Step(*p, 0.5);
    EXPECT_EQ(Pref(*p, "emojiInventory"), inventory) << "the inventory is no longer topped up";
    for (int part = 1; part <= 3; ++part) EXPECT_FALSE(Active(*p, Hint(part))) << "no hint " << part << " again";
    EXPECT_FALSE(Active(*p, kPlane));
}

// No emoji is spawned here, so leaving alone must mark the first part and the whole tutorial
// complete.
TEST_F(MetaTutorialTest, LeavingRightAfterTheFirstOpeningCompletesIt) {
    SaveFile::SetInts(dir_ / "d" / "save.db", {{"MetaActivate", 1}, {"emojiInventory", 3}});
    auto p = LaunchBoard();
    Tap(*p, "canvasMeta/backButton");
    Step(*p, 0.5);
    EXPECT_EQ(Pref(*p, "isTutorialCompleted"), 1);
    EXPECT_EQ(Pref(*p, "isFirstPartComplete"), 1);
    const int inventory = Pref(*p, "emojiInventory");
    Tap(*p, "Canvas/metaButton");
    Step(*p, 0.5);
    EXPECT_EQ(Pref(*p, "emojiInventory"), inventory) << "the next opening keeps the inventory as saved";
    EXPECT_FALSE(Active(*p, Hint(1)));
}
