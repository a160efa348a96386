// A memo level in the whole scene, played with real taps on its cards.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels_line/finger_go.h"
#include "levels_other/memo_level_manager.h"
#include "support/puzzle_scene.h"

using namespace engine;
using smile::MemoLevelManager;

namespace {

// perm gives the emoji number, 0 to 2, of each of the six cards, so the tests can choose a pair or
// a mismatch whatever the deal.
class MemoLevelTest : public PuzzleScene {
protected:
    MemoLevelManager* memo = nullptr;
    void SetUp() override { memo = StartAt<MemoLevelManager>(kMemo); }

    GameObject* Card(int i) const { return memo->currentField->GetChild(i); }
    int EmojiOf(int card) const { return memo->perm[static_cast<std::size_t>(card)]; }
    // The first card showing `emoji`, other than `not`.
    int CardOf(int emoji, int not_ = -1) const {
        for (int i = 0; i < 6; ++i)
            if (EmojiOf(i) == emoji && i != not_) return i;
        return -1;
    }
    void TapCard(int i) { Tap(Card(i)); }
    bool Up(int i) const { return MemoLevelManager::FaceUp(Card(i)); }
};

}  // namespace

TEST_F(MemoLevelTest, AMismatchTurnsBackAfterItsLookAndAPairJumpsAway) {
    ASSERT_NE(memo, nullptr);
    for (int e = 0; e < 3; ++e) EXPECT_EQ(std::count(memo->perm.begin(), memo->perm.end(), e), 2) << "emoji " << e;
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Up(i)) << "dealt face down";

    // Adding 1 or 2 modulo 3 gives the other two emojis. If card 0 shows 2, then b shows 0 and c,
    // further down, shows 1, so the three cards never form a pair.
    const int a = 0, b = CardOf((EmojiOf(0) + 1) % 3);
    TapCard(a);
    TapCard(a);
    EXPECT_FALSE(memo->checking) << "the same card twice is no pair";
    TapCard(b);
    EXPECT_TRUE(Up(a) && Up(b));
    Shot("level_memo");
    const int c = CardOf((EmojiOf(0) + 2) % 3);
    TapCard(c);
    EXPECT_FALSE(Up(c)) << "a third card waits for the look to end";
    Run(0.7f);
    EXPECT_FALSE(Up(a) || Up(b)) << "both turned back";
    EXPECT_EQ(memo->lost, 3) << "a mismatch costs nothing";

    for (int e = 0; e < 3; ++e) {
        const int first = CardOf(e);
        TapCard(first);
        TapCard(CardOf(e, first));
        // The wait is needed before the next pair, because taps are ignored while two cards are
        // being looked at.
        Run(1.2f);  // the look, then the jump
        EXPECT_FALSE(Card(first)->activeSelf()) << "the pair jumped away";
    }
    // lost holds the pairs still to be found: 3 at the deal, 0 at the win.
    EXPECT_EQ(memo->lost, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SAVELEVEL"), kMemo + 1);
    Run(2);
    EXPECT_TRUE(mm->greenWin->activeSelf());
}

TEST_F(MemoLevelTest, TheTutorialFingerGoesFromTheFirstCardOfAPairToItsTwin) {
    ASSERT_TRUE(memo->tutor);
    ASSERT_TRUE(mm->finger->activeSelf());
    EXPECT_EQ(EmojiOf(CardOf(0)), 0);
    // The finger begins at the first card with emoji 0, so the test finds that card in the same
    // way.
    ASSERT_EQ(memo->tutorP1.get(), Card(CardOf(0)));
    GameObject* twin = memo->tutorP2;
    TapCard(CardOf(0));
    // One second gives the finger time to reach the twin.
    Run(1);
    EXPECT_LT(Vector3::Distance(mm->finger->transform()->position(), twin->transform()->position()), 0.01f);
    Tap(twin);
    EXPECT_FALSE(mm->finger->activeSelf());
    EXPECT_FALSE(memo->tutor);
}
