/*
 * Plays the line-joining level through simulated presses, moves and releases and checks the
 * LevelManager state they leave. StartPairs and StartTriples begin a level of two or three
 * columns, whose slots are then found by name ("f0") or by the value the shuffle put there. A
 * join, dragged or tapped, adds an entry to lines and records its ends in points1, points2 and the
 * marked sets. The join that brings lines to the needed count is judged as a win or a fail, and
 * later input is ignored. Preferences outlive a level, so tests that depend on them set them
 * before starting one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/render/render_device.h"
#include "support/asked_device.h"
#include "support/log_capture.h"
#include "support/line_level_scene.h"

using namespace smile;
using engine::GameObject;
using engine::LineRenderer;

namespace {

class LevelManagerTest : public LineLevelScene {
protected:
    // Draws the pair of value v from column a to column b by dragging.
    void DragPair(char a, char b, int v) { Drag(SlotOf(a, v), SlotOf(b, v)); }
    // Lines between these two slots (by name, either direction).
    int LinesBetween(const GameObject* x, const GameObject* y) const {
        // lines, points1 and points2 run in parallel: entry i of the two point lists holds the
        // ends of line i.
        const LevelManager& lm = *mm->curLevelObj->GetComponent<LevelManager>();
        int n = 0;
        for (std::size_t i = 0; i < lm.lines.size(); ++i) {
            const std::string a = lm.points1[i]->name, b = lm.points2[i]->name;
            // Both orders count because a line may be drawn from either column. A doubled line
            // would give 2, so expecting 1 also rules out a duplicate.
            n += (a == x->name && b == y->name) || (a == y->name && b == x->name);
        }
        return n;
    }
};

}  // namespace

// Shuffle must produce one single cycle, which is stricter than moving every element. For size 4,
// {1, 0, 3, 2} leaves nothing in place, yet it is two separate swaps and has to be rejected.
TEST(LevelManagerShuffle, EveryElementLeavesItsPlace) {
    engine::Random::InitState(99);
    for (int size : {0, 1, 2, 3, 4, 5, 6}) {
        for (int round = 0; round < 200; ++round) {
            std::vector<int> a(static_cast<std::size_t>(size));
            std::iota(a.begin(), a.end(), 0);
            LevelManager::Shuffle(a);
            std::vector<int> sorted = a;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < size; ++i) {
                ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i);  // still a permutation
                if (size >= 2) {
                    ASSERT_NE(a[static_cast<std::size_t>(i)], i) << "size " << size;
                }
            }
            // One cycle: following the elements from 0 visits every place before coming back.
            int steps = 0;
            // With {1, 2, 0} the walk goes 0, 1, 2 and back to 0, so steps ends at 2, which is
            // size - 1. With {1, 0, 3, 2} it is back after one step instead of three. The test on
            // size keeps an empty vector from being read; sizes 0 and 1 have nothing to move.
            for (int at = size ? a[0] : 0; size >= 2 && at != 0; at = a[static_cast<std::size_t>(at)]) ++steps;
            if (size >= 2) {
                ASSERT_EQ(steps, size - 1);
            }
        }
    }
}

// perm1 and perm2 map a row to the value shown there, so equal entries at i would put two partners
// side by side. A hundred deals are tried because a single one could pass by luck.
TEST_F(LevelManagerTest, ThreePairsNeverFaceTheirPartner) {
    LevelManager* lm = StartPairs(3);
    for (int deal = 0; deal < 100; ++deal) {
        lm->Restart();
        for (std::size_t i = 0; i < 3; ++i) ASSERT_NE(lm->perm1[i], lm->perm2[i]) << "deal " << deal;
    }
}

TEST_F(LevelManagerTest, DealPicksTheFieldSetAndShowsEachEmoji) {
    struct Case {
        int count, columns;
        const char* set;
    };
    // The set name repeats the number of rows once per column: 4 rows in 3 columns give
    // "Set4_4_4".
    for (Case c : {Case{3, 2, "Set3_3"}, Case{4, 2, "Set4_4"}, Case{5, 2, "Set5_5"}, Case{3, 3, "Set3_3_3"},
                   Case{4, 3, "Set4_4_4"}, Case{5, 3, "Set5_5_5"}}) {
        SCOPED_TRACE(c.set);
        LevelManager* lm = c.columns == 2 ? StartPairs(c.count) : StartTriples(c.count);
        ASSERT_TRUE(lm->currentField);
        EXPECT_EQ(lm->currentField->name, c.set);
        EXPECT_TRUE(lm->currentField->activeSelf());
        for (const auto& slot : lm->currentField->children()) {
            // The first letter of a slot's name picks the column's sprite list and permutation,
            // and SlotIndex gives the row. If perm1[0] is 2, slot f0 has to show emojies1[2].
            const auto i = static_cast<std::size_t>(LevelManager::SlotIndex(slot.get()));
            const std::vector<engine::Sprite>& list =
                slot->name[0] == 'f' ? lm->emojies1 : slot->name[0] == 's' ? lm->emojies2 : lm->emojies3;
            const std::vector<int>& perm = slot->name[0] == 'f' ? lm->perm1 : slot->name[0] == 's' ? lm->perm2 : lm->perm3;
            EXPECT_EQ(slot->GetComponent<engine::SpriteRenderer>()->sprite, list[static_cast<std::size_t>(perm[i])]);
            EXPECT_FALSE(MarkerShown(slot.get()));
        }
        mm->curLevelObj->SetActive(false);  // leaving the level puts its field set away
        EXPECT_FALSE(lm->currentField->activeSelf());
    }
}

// Asked at full size, every emoji of the coming level was made once more at its drawn size.
TEST_F(LevelManagerTest, EmojiAreAskedAheadAtTheSizeTheirSlotDrawsThem) {
    for (const auto& [count, columns] : {std::pair{3, 2}, std::pair{5, 2}, std::pair{4, 3}}) {
        // Packs both numbers into one trace value: 32 means 3 rows in 2 columns.
        SCOPED_TRACE(count * 10 + columns);
        LevelManager* lm = columns == 2 ? StartPairs(count) : StartTriples(count);
        AskedDevice device;
        // The same 40 goes to DrawnPixels below, so the size asked for and the size drawn are
        // worked out at one scale.
        lm->PrepareAhead(device, 40);
        for (const auto& slot : lm->currentField->children()) {
            const auto* renderer = slot->GetComponent<engine::SpriteRenderer>();
            const float drawn = renderer->DrawnPixels(renderer->sprite, 40);
            EXPECT_GT(drawn, 0);
            // Exactly one request may match, within half a pixel, so a sprite asked for twice at
            // its drawn size fails just as a forgotten one does.
            EXPECT_EQ(std::count_if(device.asked.begin(), device.asked.end(),
                                    [&](const auto& a) { return a.first == renderer->sprite && std::abs(a.second - drawn) < 0.5f; }),
                      1)
                << slot->name;
        }
        mm->curLevelObj->SetActive(false);
    }
}

TEST_F(LevelManagerTest, DragOntoThePartnerDrawsAShortenedLine) {
    LevelManager* lm = StartPairs(3);
    GameObject* f = SlotOf('f', 0);
    GameObject* s = SlotOf('s', 0);
    Down(ScreenOf(f));
    EXPECT_TRUE(MarkerShown(f));
    ASSERT_TRUE(lm->currentLine);
    MoveTo(Empty());
    EXPECT_TRUE(mm->pencil->gameObject()->activeSelf());
    const engine::Vector3 tip = lm->currentLine->GetComponent<LineRenderer>()->GetPosition(1);
    EXPECT_NEAR(tip.y, 7.f, 0.05f);  // the rubber band follows the finger
    MoveTo(ScreenOf(s));
    Up(ScreenOf(s));
    ASSERT_EQ(lm->lines.size(), 1u);
    EXPECT_FALSE(lm->currentLine);
    EXPECT_TRUE(MarkerShown(f));
    EXPECT_TRUE(MarkerShown(s));
    EXPECT_EQ(lm->withLine, 1);
    // marked holds the two names joined in both orders, so a pair can be looked up from either
    // end. A second-column name in markedS also carries the letter of the column at the line's
    // other end, because a middle emoji can have a line on each side.
    EXPECT_TRUE(lm->marked.contains(f->name + s->name) && lm->marked.contains(s->name + f->name));
    EXPECT_TRUE(lm->markedF.contains(f->name));
    EXPECT_TRUE(lm->markedS.contains(s->name + "f"));
    const auto* line = lm->lines[0]->GetComponent<LineRenderer>();
    // The line stops 0.6 short of each slot's centre: the left end is moved right and the right
    // end left.
    EXPECT_NEAR(line->GetPosition(0).x, f->transform()->position().x + 0.6f, 1e-4);
    EXPECT_NEAR(line->GetPosition(1).x, s->transform()->position().x - 0.6f, 1e-4);
    EXPECT_EQ(line->sortingLayerName, "OnTop");
    EXPECT_EQ(line->materialName, "Default");
    EXPECT_FALSE(mm->pencil->gameObject()->activeSelf());
    EXPECT_FALSE(lm->ended);
}

TEST_F(LevelManagerTest, ReleasingAwayFromAnyPartnerDrawsNothing) {
    LevelManager* lm = StartPairs(3);
    GameObject* f = SlotOf('f', 0);
    Down(ScreenOf(f));
    MoveTo(Empty());
    Up(Empty());
    EXPECT_TRUE(lm->lines.empty());
    EXPECT_FALSE(lm->currentLine);
    EXPECT_EQ(lm->currentSmile1.get(), f);  // still selected, so a tap on the partner joins
}

TEST_F(LevelManagerTest, NewLineReplacesTheOldOneAtEitherEnd) {
    struct Case {
        const char* what;
        bool fromSameStart;  // the new line starts where the old one started, or ends where it ended
    };
    for (Case c : {Case{"same first-column emoji", true}, Case{"same second-column emoji", false}}) {
        SCOPED_TRACE(c.what);
        LevelManager* lm = StartPairs(4);
        GameObject* f0 = SlotOf('f', 0);
        GameObject* s0 = SlotOf('s', 0);
        Drag(f0, s0);
        ASSERT_EQ(lm->lines.size(), 1u);
        // Kept as an ObjectRef because it turns null when its object is destroyed; a raw pointer
        // could not show that the old line is gone.
        engine::ObjectRef<GameObject> oldLine = lm->lines[0];
        GameObject* other = c.fromSameStart ? SlotOf('s', 1) : SlotOf('f', 1);
        if (c.fromSameStart)
            Drag(f0, other);
        else
            Drag(other, s0);
        // Still one line after the second drag: an emoji holds at most one line towards a given
        // column. Drawing f0 to s1 after f0 to s0 removes the first and leaves s0 free; drawing f1
        // to s0 leaves f0 free.
        ASSERT_EQ(lm->lines.size(), 1u);
        EXPECT_FALSE(oldLine) << "the old line goes";
        GameObject* lost = c.fromSameStart ? s0 : f0;  // the end that lost its line
        EXPECT_FALSE(MarkerShown(lost));
        EXPECT_FALSE(lm->InSquare(lost));
        EXPECT_EQ(LinesBetween(c.fromSameStart ? f0 : other, c.fromSameStart ? other : s0), 1);
    }
}

TEST_F(LevelManagerTest, MiddleEmojiKeepsItsOtherLineWhenOneSideIsRedrawn) {
    LevelManager* lm = StartTriples(3);
    GameObject* s0 = SlotOf('s', 0);
    GameObject* t0 = SlotOf('t', 0);
    Drag(SlotOf('f', 1), s0);  // a wrong first line into the middle…
    // A join into the middle column starts another band from there, so it is let go over empty
    // space before the next drag begins.
    Up(Empty());
    Drag(s0, t0);  // …and the right line on to the third column
    ASSERT_EQ(lm->lines.size(), 2u);
    Drag(SlotOf('f', 0), s0);  // redraw the first side
    EXPECT_EQ(LinesBetween(SlotOf('f', 1), s0), 0);
    EXPECT_EQ(LinesBetween(SlotOf('f', 0), s0), 1);
    EXPECT_EQ(LinesBetween(s0, t0), 1);
    // Replacing the line on the first side may clear only the "f" mark of s0. If the "t" mark went
    // with it, the line to the third column would still be drawn but no longer be recorded.
    EXPECT_TRUE(lm->markedS.contains(s0->name + "f") && lm->markedS.contains(s0->name + "t"));
    EXPECT_FALSE(MarkerShown(SlotOf('f', 1)));
}

TEST_F(LevelManagerTest, ThreeColumnJoinCarriesTheLineOn) {
    struct Case {
        const char* what;
        bool tap;
        bool selectionStays;  // after the carried line is released elsewhere
    };
    for (Case c : {Case{"drag join drops it", false, false}, Case{"tap join keeps the middle selected", true, true}}) {
        SCOPED_TRACE(c.what);
        LevelManager* lm = StartTriples(3);
        GameObject* f = SlotOf('f', 0);
        GameObject* s = SlotOf('s', 0);
        if (c.tap) {
            Tap(f);
            Tap(s);
        } else {
            Down(ScreenOf(f));
            MoveTo((ScreenOf(f) + ScreenOf(s)) / 2);
            MoveTo(ScreenOf(s));
        }
        ASSERT_EQ(lm->lines.size(), 1u);
        EXPECT_EQ(lm->currentSmile1.get(), s);
        EXPECT_EQ(lm->curType, 's');
        ASSERT_TRUE(lm->currentLine) << "a new rubber band starts from the middle emoji";
        // After taps the pointer is already up, so a new press is needed before the release; in
        // the drag case it is still down and only has to move.
        if (c.tap) Down(Empty());
        else MoveTo(Empty());
        Up(Empty());
        EXPECT_FALSE(lm->currentLine);
        // A tap on empty space clears a plain selection, but here it only drops the carried band
        // and the middle emoji stays selected. After a drag the same release clears both.
        EXPECT_EQ(lm->currentSmile1.get() == s, c.selectionStays);
        if (c.selectionStays) {
            Tap(SlotOf('t', 0));
            EXPECT_EQ(LinesBetween(s, SlotOf('t', 0)), 1);
        }
    }
}

TEST_F(LevelManagerTest, TapThenTapThePartnerJoins) {
    LevelManager* lm = StartPairs(3);
    GameObject* f = SlotOf('f', 2);
    GameObject* s = SlotOf('s', 2);
    Tap(f);
    EXPECT_EQ(lm->currentSmile1.get(), f);
    EXPECT_TRUE(MarkerShown(f));
    Down(ScreenOf(s));
    // Pressing the second emoji only holds it in currentSmileTmp. The join waits for the release,
    // because sliding off first turns the press into a new line from that emoji.
    EXPECT_EQ(lm->currentSmileTmp.get(), s);
    EXPECT_TRUE(MarkerShown(s));
    Up(ScreenOf(s));
    EXPECT_EQ(LinesBetween(f, s), 1);
    // withLine is 2 after a join by taps and 1 after one by dragging.
    EXPECT_EQ(lm->withLine, 2);
    // Two columns leave nothing to carry on to, so the selection is cleared, unlike the join into
    // a middle column.
    EXPECT_FALSE(lm->currentSmile1.get());
}

TEST_F(LevelManagerTest, SlidingOffAPressedPartnerStartsALineFromIt) {
    LevelManager* lm = StartPairs(3);
    GameObject* f = SlotOf('f', 0);
    // Not the partner of f0, which makes no difference here: any emoji of the neighbouring column
    // can be pressed to join.
    GameObject* s = SlotOf('s', 1);
    Tap(f);
    Down(ScreenOf(s));
    MoveTo(Empty());
    EXPECT_EQ(lm->currentSmile1.get(), s);
    EXPECT_EQ(lm->curType, 's');
    EXPECT_FALSE(lm->currentSmileTmp.get());
    ASSERT_TRUE(lm->currentLine);
    EXPECT_TRUE(lm->lines.empty());
    // The line now runs from the second column back to the first, so a drag has to join in this
    // direction as well.
    MoveTo(ScreenOf(SlotOf('f', 1)));
    Up(ScreenOf(SlotOf('f', 1)));
    EXPECT_EQ(LinesBetween(s, SlotOf('f', 1)), 1);
}

// Only neighbouring columns can be joined. A tap in the same column, or from the first to the
// third or back, selects the new emoji instead and takes the marker off the old one.
TEST_F(LevelManagerTest, SameColumnAndFirstToThirdMoveTheSelection) {
    LevelManager* lm = StartTriples(3);
    struct Case {
        const char* what;
        const char* first;
        const char* then;
    };
    for (Case c : {Case{"same column", "f0", "f1"}, Case{"first then third", "f0", "t2"},
                   Case{"third then first", "t1", "f2"}}) {
        SCOPED_TRACE(c.what);
        Tap(Slot(c.first));
        Tap(Slot(c.then));
        EXPECT_EQ(lm->currentSmile1.get(), Slot(c.then));
        EXPECT_FALSE(MarkerShown(Slot(c.first)));
        EXPECT_TRUE(lm->lines.empty());
        Down(Empty());  // tapping empty space lets go of the selection
        Up(Empty());
        EXPECT_FALSE(lm->currentSmile1.get());
    }
}

TEST_F(LevelManagerTest, DraggingOntoAnEmojiOfTheSameColumnKeepsTheLineGoing) {
    LevelManager* lm = StartPairs(3);
    Down(ScreenOf(Slot("f0")));
    MoveTo(ScreenOf(Slot("f1")));
    EXPECT_TRUE(lm->currentLine);
    EXPECT_EQ(lm->currentSmile1.get(), Slot("f0"));
    // Slot f0 shows value perm1[0], so its partner is the second-column slot with that value. The
    // line is expected without a release, since a drag joins as soon as it reaches a possible
    // partner.
    MoveTo(ScreenOf(SlotOf('s', lm->perm1[0])));
    EXPECT_EQ(lm->lines.size(), 1u);
}

TEST_F(LevelManagerTest, JudgedOnTheJoinThatCompletesTheCount) {
    struct Case {
        const char* what;
        int count;
        bool threeColumns;
        int wrongPair;  // -1: all right
    };
    const Case cases[] = {
        {"two columns, all right", 4, false, -1},
        {"two columns, one wrong", 4, false, 2},
        {"three columns, all right", 3, true, -1},
        {"three columns, one wrong", 3, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what an earlier case saved, so that each one starts from the same progress.
        engine::PlayerPrefs::DeleteAll();
        LevelManager* lm = c.threeColumns ? StartTriples(c.count) : StartPairs(c.count);
        lm->tutor3On = false;
        // Three columns need two lines per value, so 3 values take 6 lines, while 4 pairs take 4.
        const int needed = c.threeColumns ? 2 * c.count : c.count;
        // Filled in drawing order, so that entry i describes lm->lines[i].
        std::vector<bool> wrong;
        for (int v = 0; v < c.count; ++v) {
            // The wrong pair is joined to the next value's partner, whose own pair then
            // takes the wrong pair's partner: two wrong lines in two columns.
            const bool bad = v == c.wrongPair;
            GameObject* f = SlotOf('f', v);
            GameObject* s = bad ? SlotOf('s', (v + 1) % c.count) : SlotOf('s', v);
            if (v == (c.wrongPair + 1) % c.count && c.wrongPair >= 0) s = SlotOf('s', c.wrongPair);
            Drag(f, s);
            wrong.push_back(bad || (c.wrongPair >= 0 && v == (c.wrongPair + 1) % c.count));
            if (c.threeColumns) {
                Up(Empty());
                Drag(SlotOf('s', v), SlotOf('t', v));
                wrong.push_back(false);
            }
            const bool last = static_cast<int>(lm->lines.size()) == needed;
            // Checked after every value, so a wrong line must not end the level early: it is
            // judged only when all lines are drawn.
            ASSERT_EQ(lm->ended, last) << "after pair " << v;
        }
        const bool right = c.wrongPair < 0;
        EXPECT_EQ(Won(), right);
        EXPECT_EQ(Failed(), !right);
        if (right) {
            EXPECT_FLOAT_EQ(mm->tdelayWin, 1.f);
        }
        // Only the wrong lines turn red (two columns at once, three through the fail step).
        for (std::size_t i = 0; i < lm->lines.size(); ++i) {
            EXPECT_EQ(IsRed(lm->lines[i]), wrong[i]) << "line " << i;
        }
        const std::size_t drawn = lm->lines.size();
        Tap(Slot("f0"));  // nothing more is read once judged
        EXPECT_EQ(lm->lines.size(), drawn);
        EXPECT_FALSE(mm->pencil->gameObject()->activeSelf());
    }
}

TEST_F(LevelManagerTest, ThreeColumnTutorialWinIsCounted) {
    struct Case {
        int before;  // -1: absent
        bool tutor3On;
        int after;
    };
    // The count goes from absent to 1, then to 2, and stays at 2. With tutor3On off, a win must
    // not even create the key.
    for (Case c : {Case{-1, true, 1}, Case{1, true, 2}, Case{2, true, 2}, Case{-1, false, -1}}) {
        SCOPED_TRACE(testing::Message() << c.before << " " << c.tutor3On);
        engine::PlayerPrefs::DeleteAll();
        if (c.before >= 0) engine::PlayerPrefs::SetInt(kTutor3, c.before);
        LevelManager* lm = StartTriples(3);
        // Set after the start, so that the case decides the flag whatever the start chose, and
        // before the joins, because the last of them counts the win.
        lm->tutor3On = c.tutor3On;
        for (int v = 0; v < 3; ++v) {
            Drag(SlotOf('f', v), SlotOf('s', v));
            Up(Empty());
            Drag(SlotOf('s', v), SlotOf('t', v));
        }
        ASSERT_TRUE(Won());
        // Checked through HasKey because GetInt returns a default for an absent key and could not
        // tell it from a stored 0.
        EXPECT_EQ(engine::PlayerPrefs::HasKey(kTutor3), c.after >= 0);
        if (c.after >= 0) {
            EXPECT_EQ(engine::PlayerPrefs::GetInt(kTutor3), c.after);
        }
    }
}

TEST_F(LevelManagerTest, RestartKeepsTheTapSelection) {
    LevelManager* lm = StartPairs(3);
    Drag(SlotOf('f', 0), SlotOf('s', 0));
    // Selects an emoji that has no line, so the selection checked after the restart does not come
    // from the join above.
    Tap(Slot("f2"));
    GameObject* selected = lm->currentSmile1;
    ASSERT_TRUE(selected);
    lm->Restart();
    Frame();
    EXPECT_TRUE(lm->lines.empty());
    EXPECT_TRUE(lm->markedF.empty() && lm->markedS.empty() && lm->marked.empty());
    EXPECT_TRUE(lm->currentField->activeSelf());
    EXPECT_FALSE(lm->ended);
    EXPECT_EQ(lm->currentSmile1.get(), selected);
    EXPECT_FALSE(mm->skipButton->activeSelf());
}

TEST_F(LevelManagerTest, EveryJoinPlaysOneSoundPerLine) {
    LevelManager* lm = StartPairs(4);
    // Created after the level has started, so that only what the joins log is counted.
    LogCapture log;
    Drag(SlotOf('f', 0), SlotOf('s', 0));            // 1 right
    Drag(SlotOf('f', 1), SlotOf('s', 2));            // 1 right, 1 wrong
    Drag(SlotOf('f', 3), SlotOf('s', 3));            // 2 right, 1 wrong
    ASSERT_EQ(lm->lines.size(), 3u);
    const std::vector<std::string> lines = log.Lines();
    // Every join plays the sounds of all lines drawn so far, not just its own, so the right lines
    // add up as 1, 1 and 2, which makes 4. The fourth pair is left open to keep the level from
    // being judged.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "PLAY WINSSSSSSSOUND"), 1 + 1 + 2);
}

TEST_F(LevelManagerTest, SkipOfferOnARetriedLevelOnlyInItsBranch) {
    for (int skipTest : {0, 1, 2}) {
        SCOPED_TRACE(skipTest);
        // The instance is shared between levels, so the branch is set before each start. A first
        // try offers no skip in any branch; after a restart only branch 1 does.
        smile::VideoScript::_instance->skipTest = skipTest;
        LevelManager* lm = StartPairs(3);
        EXPECT_FALSE(lm->skipOn);
        lm->Restart();
        EXPECT_EQ(lm->skipOn, skipTest == 1);
    }
}
