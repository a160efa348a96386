/*
 * Checks the help a level gives: tutorial lines with a pointing finger, hints and the skip offer.
 * LevelManager decides what to show from the saved prefs, the level number and its own need flags,
 * draws a faint line between two slots and sends the finger along it; the joins made by the tests
 * then move that help on or take it away. The start already reads the prefs and the level number,
 * so they have to be set before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/line_level_scene.h"

using namespace smile;
using engine::GameObject;
using engine::LineRenderer;
using engine::Vector3;

namespace {

class LevelTutorTest : public LineLevelScene {
protected:
    void DragPair(char a, char b, int v) { Drag(SlotOf(a, v), SlotOf(b, v)); }
    LevelManager* Level() const { return mm->curLevelObj->GetComponent<LevelManager>(); }
    bool FingerShown() const { return mm->fingerOneLevel->activeSelf(); }
    const FingerGo* Finger() const { return FingerGo::_instance; }
    // The finger slides along the line from a to b.
    void ExpectFingerOn(const GameObject* a, const GameObject* b) const {
        // A failed ASSERT leaves just this helper, before a missing finger could be followed; the
        // calling test records the failure and goes on.
        ASSERT_TRUE(FingerShown());
        ASSERT_EQ(Finger(), mm->fingerOneLevel->GetComponent<FingerGo>());
        const Vector3 pa = a->transform()->position(), pb = b->transform()->position();
        // The offsets combine two shifts: 0.5 right and 0.38 down for the fingertip, and 0.6
        // inwards for the shortened line. That makes 0.5 + 0.6 = 1.1 at the first slot and 0.5 -
        // 0.6 = -0.1 at the second.
        EXPECT_NEAR(Finger()->point1.x, pa.x + 1.1f, 1e-4f);
        EXPECT_NEAR(Finger()->point1.y, pa.y - 0.38f, 1e-4f);
        EXPECT_NEAR(Finger()->point2.x, pb.x - 0.1f, 1e-4f);
        EXPECT_NEAR(Finger()->point2.y, pb.y - 0.38f, 1e-4f);
    }
    // The faint line runs between the two slots, 0.6 short of each.
    static void ExpectLineBetween(const GameObject* line, const GameObject* a, const GameObject* b) {
        ASSERT_TRUE(line);
        const auto* r = line->GetComponent<LineRenderer>();
        EXPECT_EQ(r->materialName, "Tutor");
        EXPECT_NEAR(r->GetPosition(0).x, a->transform()->position().x + 0.6f, 1e-4f);
        EXPECT_NEAR(r->GetPosition(0).y, a->transform()->position().y, 1e-4f);
        EXPECT_NEAR(r->GetPosition(1).y, b->transform()->position().y, 1e-4f);
    }
    int LinesBetween(const GameObject* x, const GameObject* y) const {
        const LevelManager& lm = *Level();
        int n = 0;
        for (std::size_t i = 0; i < lm.lines.size(); ++i) {
            const std::string a = lm.points1[i]->name, b = lm.points2[i]->name;
            n += (a == x->name && b == y->name) || (a == y->name && b == x->name);
        }
        return n;
    }
    bool HintShown() const { return mm->hintButton->activeSelf(); }
    bool SkipShown() const { return mm->skipButton->activeSelf(); }
};

}  // namespace

// The tutorial shows the lowest value not yet joined right. Joining 2 early does not move it from
// 0, but after 0 and 1 it goes straight on to 3.
TEST_F(LevelTutorTest, FirstLevelWalksThePairsInValueOrderAndWaitsOnAWrongJoin) {
    LevelManager* lm = StartPairs(4);
    ASSERT_TRUE(lm->tutorOn);
    const auto expectShows = [&](int v) {
        SCOPED_TRACE(testing::Message() << "showing pair " << v);
        EXPECT_EQ(lm->tutorP1.get(), SlotOf('f', v));
        EXPECT_EQ(lm->tutorP2.get(), SlotOf('s', v));
        ExpectLineBetween(lm->tutorLine1, SlotOf('f', v), SlotOf('s', v));
        ExpectFingerOn(SlotOf('f', v), SlotOf('s', v));
    };
    expectShows(0);
    DragPair('f', 's', 2);
    expectShows(0);  // a later pair joined first leaves the tutorial where it is
    Drag(SlotOf('f', 0), SlotOf('s', 1));
    expectShows(0);  // and so does a wrong join of the shown emoji
    // An ObjectRef turns false when its object is destroyed, so holding the old line shows that it
    // was removed and not moved to the next pair.
    const engine::ObjectRef<GameObject> shownLine = lm->tutorLine1;
    DragPair('f', 's', 0);  // replaces the wrong line
    EXPECT_FALSE(shownLine) << "the joined pair's line goes";
    expectShows(1);
    DragPair('f', 's', 1);
    expectShows(3);  // 2 is joined already
    DragPair('f', 's', 3);
    EXPECT_TRUE(Won());
    EXPECT_FALSE(lm->tutorOn);
    EXPECT_FALSE(FingerShown());
}

TEST_F(LevelTutorTest, LevelObjectAsksForTheTutorialAgainOnRestart) {
    struct Case {
        const char* what;
        int levelNumer;
        bool needTutor;
        bool shown;
    };
    for (Case c : {Case{"very first level", 0, false, true}, Case{"asked by the level object", 5, true, true},
                   Case{"neither", 5, false, false}}) {
        SCOPED_TRACE(c.what);
        mm->levelNumer = c.levelNumer;
        LevelManager* lm = StartPairs(3, [&](LevelManager& l) { l.needTutor = c.needTutor; });
        EXPECT_EQ(lm->tutorOn, c.shown);
        EXPECT_EQ(static_cast<bool>(lm->tutorLine1), c.shown);
        // The level number is moved away from 0 before the restart. In the first case the tutorial
        // must therefore come back because the manager remembers it, not because this still looks
        // like the very first level.
        mm->levelNumer = 5;
        lm->Restart();
        Frame();
        EXPECT_EQ(static_cast<bool>(lm->tutorLine1), c.shown) << "a restart shows it again";
        if (c.shown) ExpectFingerOn(SlotOf('f', 0), SlotOf('s', 0));
    }
}

TEST_F(LevelTutorTest, ThreeColumnTutorialShowsBothLinesAndMovesTheFinger) {
    mm->levelNumer = 3;
    LevelManager* lm = StartTriples(3);
    ASSERT_TRUE(lm->tutor3On);
    EXPECT_FALSE(lm->tutorOn);
    GameObject* f = SlotOf('f', 0);
    GameObject* s = SlotOf('s', 0);
    GameObject* t = SlotOf('t', 0);
    ExpectLineBetween(lm->tutorLine1, f, s);
    ExpectLineBetween(lm->tutorLine2, s, t);
    ExpectFingerOn(f, s);
    EXPECT_EQ(Finger()->f, 1);

    Drag(f, s);
    // The join left a new rubber band starting at the middle slot; releasing it on empty space
    // ends the gesture.
    Up(Empty());
    EXPECT_FALSE(lm->tutorLine1);
    ASSERT_TRUE(lm->tutorLine2);
    ExpectFingerOn(s, t);
    EXPECT_EQ(Finger()->f, 2);

    Drag(s, t);
    Up(Empty());
    EXPECT_FALSE(lm->tutorLine2);
    EXPECT_FALSE(FingerShown());

    Tap(f);  // picking the first emoji up again takes its line away: the tutorial returns
    Frame();
    ExpectLineBetween(lm->tutorLine1, f, s);
    ExpectFingerOn(f, s);
    EXPECT_EQ(Finger()->f, 1);
}

// The saved count of tutorial wins decides: none or 1 shows the tutorial, 2 hides it, and
// needTutor3 brings it back even at 2.
TEST_F(LevelTutorTest, ThreeColumnTutorialUntilTwoWinsUnlessTheLevelAsks) {
    struct Case {
        int saved;  // -1: absent
        bool needTutor3;
        bool shown;
    };
    for (Case c : {Case{-1, false, true}, Case{1, false, true}, Case{2, false, false}, Case{2, true, true}}) {
        SCOPED_TRACE(testing::Message() << "TUTOR3 " << c.saved << " needTutor3 " << c.needTutor3);
        engine::PlayerPrefs::DeleteAll();
        if (c.saved >= 0) engine::PlayerPrefs::SetInt(kTutor3, c.saved);
        mm->levelNumer = 3;
        LevelManager* lm = StartTriples(3, [&](LevelManager& l) { l.needTutor3 = c.needTutor3; });
        EXPECT_EQ(lm->tutor3On, c.shown);
        EXPECT_EQ(static_cast<bool>(lm->tutorLine1) && static_cast<bool>(lm->tutorLine2), c.shown);
        // The start writes its decision back: in the first two cases the flag went in as false and
        // must now be true.
        EXPECT_EQ(lm->needTutor3, c.shown);
    }
}

TEST_F(LevelTutorTest, AfterARestartTheFingerPointsAtTheNewFirstPair) {
    mm->levelNumer = 3;
    LevelManager* lm = StartTriples(4);
    // A single deal could put value 0 back into the same slots by chance and hide a finger left at
    // its old place, so several are tried.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        lm->Restart();  // deals again while the finger still shows the old first pair
        Frame();
        ExpectFingerOn(SlotOf('f', 0), SlotOf('s', 0));
        EXPECT_EQ(Finger()->f, 1);
    }
}

// A video is available and skipOn is forced on, so that a tutorial line is what keeps the buttons
// hidden. Once both lines of the first triple are drawn, the tutorial lines are gone and the
// buttons return.
TEST_F(LevelTutorTest, HintAndSkipStayHiddenWhileATutorialLineShows) {
    struct Case {
        const char* what;
        int levelNumer;
        int tutor3Saved;  // -1: absent
        bool threeColumns;
        bool joinFirstTriple;
        bool buttons;
    };
    const Case cases[] = {
        {"first-level tutorial", 0, 2, false, false, false},
        {"three-column tutorial lines", 3, -1, true, false, false},
        {"three-column tutorial pair joined", 3, -1, true, true, true},
        {"no tutorial", 3, 2, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        if (c.tutor3Saved >= 0) engine::PlayerPrefs::SetInt(kTutor3, c.tutor3Saved);
        mm->levelNumer = c.levelNumer;
        VideoScript::_instance->isRevardedAvailable = true;
        LevelManager* lm = c.threeColumns ? StartTriples(3) : StartPairs(3);
        lm->skipOn = true;
        if (c.joinFirstTriple) {
            DragPair('f', 's', 0);
            Up(Empty());
            DragPair('s', 't', 0);
        }
        Frame();
        EXPECT_EQ(HintShown(), c.buttons);
        EXPECT_EQ(SkipShown(), c.buttons);
    }
}

// A hint goes to the lowest value whose line is missing or wrong, and the first two columns are
// finished before the third is looked at. In the third case values 0 and 1 already reach the third
// column, yet the hint is f to s for 1.
TEST_F(LevelTutorTest, HintPointsAtAPairNotYetJoinedRight) {
    using Play = std::function<void()>;
    struct Case {
        const char* what;
        bool threeColumns;
        // Run after the level has started, because the slots a value sits in are known once the
        // deal is made.
        Play play;
        char column1, column2;
        int pair;
    };
    const Case cases[] = {
        {"first pairs right", false, [&] { DragPair('f', 's', 0); DragPair('f', 's', 1); }, 'f', 's', 2},
        {"a wrong line does not count", false, [&] { Drag(SlotOf('f', 0), SlotOf('s', 1)); }, 'f', 's', 0},
        {"three columns, a first pair open", true,
         [&] { DragPair('f', 's', 0); DragPair('s', 't', 0); DragPair('s', 't', 1); }, 'f', 's', 1},
        {"three columns, first pairs all right", true,
         [&] { for (int v = 0; v < 3; ++v) DragPair('f', 's', v); DragPair('s', 't', 0); }, 's', 't', 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        Experienced();
        VideoScript::_instance->isRevardedAvailable = true;
        LevelManager* lm = c.threeColumns ? StartTriples(3) : StartPairs(4);
        c.play();
        Up(Empty());
        ASSERT_TRUE(HintShown());
        lm->TakeHint();  // the rewarded video has paid
        GameObject* a = SlotOf(c.column1, c.pair);
        GameObject* b = SlotOf(c.column2, c.pair);
        EXPECT_EQ(lm->hintO1.get(), a);
        EXPECT_EQ(lm->hintO2.get(), b);
        ExpectLineBetween(lm->hintLine, a, b);
        ExpectFingerOn(a, b);
        Frame();
        EXPECT_FALSE(HintShown()) << "one hint at a time";

        // This join leaves the level open in all four cases, at 3 or 1 of 4 lines and at 4 or 5 of
        // 6, so the hint button can come back.
        Drag(a, b);
        Up(Empty());
        EXPECT_EQ(LinesBetween(a, b), 1);
        EXPECT_FALSE(lm->hintIn);
        EXPECT_FALSE(lm->hintLine);
        EXPECT_FALSE(FingerShown());
        EXPECT_TRUE(HintShown()) << "another hint may be bought";
    }
}

TEST_F(LevelTutorTest, HintStaysUntilExactlyTheHintedPairIsDrawn) {
    Experienced();
    LevelManager* lm = StartPairs(4);
    lm->TakeHint();
    // Keeps the address to show that the same line object is still there, not one drawn again.
    GameObject* hinted = lm->hintLine;
    DragPair('f', 's', 2);
    Drag(SlotOf('f', 0), SlotOf('s', 3));  // one end of the hinted pair, wrongly
    EXPECT_TRUE(lm->hintIn);
    EXPECT_EQ(lm->hintLine.get(), hinted);
    EXPECT_TRUE(FingerShown());
}

// The new deal moves the emojis: the hint is drawn again between the new deal's first open pair.
TEST_F(LevelTutorTest, PaidHintIsDrawnAgainForTheNewDealOfARestart) {
    Experienced();
    VideoScript::_instance->isRevardedAvailable = true;
    LevelManager* lm = StartPairs(4);
    DragPair('f', 's', 0);
    // Value 0 is joined, so the hint goes to 1. After the restart no line is left and 0 is the
    // first open pair again, which is why the checks below expect the hint there.
    lm->TakeHint();
    const engine::ObjectRef<GameObject> oldLine = lm->hintLine;
    Drag(SlotOf('f', 2), SlotOf('s', 3));  // a wrong line, gone with the old deal
    Up(Empty());
    lm->Restart();
    Frame();
    EXPECT_FALSE(oldLine) << "the old deal's hint line is gone";
    ASSERT_TRUE(lm->hintIn);
    EXPECT_EQ(lm->hintO1.get(), SlotOf('f', 0));
    EXPECT_EQ(lm->hintO2.get(), SlotOf('s', 0));
    ExpectLineBetween(lm->hintLine, SlotOf('f', 0), SlotOf('s', 0));
    ExpectFingerOn(SlotOf('f', 0), SlotOf('s', 0));
    EXPECT_FALSE(HintShown());

    DragPair('f', 's', 0);  // the hinted pair: the hint is used up and may be bought again
    Up(Empty());
    EXPECT_FALSE(lm->hintIn);
    EXPECT_TRUE(HintShown());
    // A second restart shows that a used hint does not come back with a new deal.
    lm->Restart();
    Frame();
    EXPECT_FALSE(lm->hintIn);
    EXPECT_FALSE(lm->hintLine);
    EXPECT_FALSE(FingerShown());
    EXPECT_TRUE(HintShown());
}

// With skipTest 2 one wrong line is enough, and the button shows if a video is ready or the free
// skip is still unused. The other two branches earn nothing this way.
TEST_F(LevelTutorTest, WrongLineEarnsTheSkipAtOnceInItsBranch) {
    struct Case {
        int skipTest;
        bool videoReady, wasSkip;
        bool shown;
    };
    const Case cases[] = {
        {2, true, false, true}, {2, false, false, true}, {2, true, true, true},
        {2, false, true, false},  // no free skip left and no video to pay with
        {0, true, false, false},  {1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skipTest " << c.skipTest << " video " << c.videoReady << " wasSkip "
                                        << c.wasSkip);
        Experienced();
        VideoScript::_instance->skipTest = c.skipTest;
        VideoScript::_instance->isRevardedAvailable = c.videoReady;
        mm->wasSkip = c.wasSkip;
        LevelManager* lm = StartPairs(4);
        DragPair('f', 's', 0);
        EXPECT_FALSE(SkipShown()) << "right lines earn nothing";
        Drag(SlotOf('f', 1), SlotOf('s', 2));
        EXPECT_EQ(SkipShown(), c.shown);
        DragPair('f', 's', 1);  // the wrong line goes
        Frame();
        EXPECT_EQ(SkipShown(), c.shown) << "and the offer stays";
        // The flag is set even in the case where the button stays hidden: earning the skip and
        // being able to offer it are separate.
        EXPECT_EQ(lm->skipOn, c.skipTest == 2);
    }
}

TEST_F(LevelTutorTest, LinesCarryThePlayersOrTheTutorialsMaterial) {
    LevelManager* lm = StartPairs(3);
    EXPECT_EQ(lm->tutorLine1->GetComponent<LineRenderer>()->materialName, mm->TutorLineMaterial);
    // Pair 1 is joined because the tutorial is showing pair 0, whose line has just been checked.
    DragPair('f', 's', 1);
    EXPECT_EQ(lm->lines[0]->GetComponent<LineRenderer>()->materialName, mm->LineMaterial);
}
