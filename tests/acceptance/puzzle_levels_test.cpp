// One level of each drag, memo and constructor family, played through the automation port
// on the real binary: the shipped content with its first simple level replaced by it.
#include <gtest/gtest.h>

#include <filesystem>

#include "played_game.h"

namespace {

// LaunchWith starts the game on altered content, and the tests then tap or drag objects by scene
// path and judge the result by sprites, active flags and saved prefs.
class PuzzleLevelsTest : public PlayedGame {
protected:
    // The game with `level` as its first simple level; no ads, so nothing comes between.
    std::unique_ptr<SmileProcess> LaunchWith(const json& level) {
        // Only entry 0 of a copy is replaced, so content_ and the remaining levels stay as they
        // were loaded.
        json content = content_;
        content["levels"][0] = level;
        return Launch("nofill", {"--content-dir", WriteContent(content), "--remote-config",
                                 std::string(SMILE_DATA_DIR) + "/remote_config.json"});
    }
    static void DragTo(SmileProcess& p, const std::string& from, const std::string& to) {
        // A refused drag records a failure but returns from this helper only; the calling test
        // goes on.
        const json r = p.Command({{"cmd", "drag"}, {"from", from}, {"to", to}, {"seconds", 0.3}});
        ASSERT_EQ(r["ok"], true) << r;
    }
    static std::string Sprite(SmileProcess& p, const std::string& path) {
        // A failed lookup is recorded as a failure and gives "", as does an object without a
        // sprite, so callers can compare the result directly.
        const json r = Get(p, path);
        EXPECT_EQ(r["ok"], true) << path << " " << r;
        return r["ok"] == true ? r["object"].value("sprite", "") : "";
    }
};

constexpr const char* kDragField = "Canvas/dragField/";
constexpr const char* kCards = "Levels/fields/Memo3_3/card";
constexpr const char* kParts = "Levels/fields/Constuctor/part";

}  // namespace

TEST_F(PuzzleLevelsTest, ShadowRightDropFillsItsSlotAWrongOneShowsTheCrossAndCostsNothing) {
    // The test does not assume where the elephant's slot is. If shadow2 shows it, right becomes
    // shadow2 and wrong ends as shadow3, the last slot that did not match.
    auto p = LaunchWith({{"type", "ShadowLevelManager"}, {"emojis", {"🐘", "🚲", "🍄"}}});
    std::string right, wrong;
    for (const char* slot : {"shadow1", "shadow2", "shadow3"})
        (Sprite(*p, std::string(kDragField) + slot) == "🐘" ? right : wrong) = std::string(kDragField) + slot;
    ASSERT_FALSE(right.empty());
    EXPECT_LT(Get(*p, right)["object"]["color"][3].get<double>(), 0.6) << "a dark silhouette";

    DragTo(*p, std::string(kDragField) + "dragDrop1/item", wrong);
    EXPECT_TRUE(Active(*p, std::string(kDragField) + "failed")) << "the red cross";
    EXPECT_TRUE(Active(*p, std::string(kDragField) + "dragDrop1")) << "the item is still to place";
    Step(*p, 0.6);
    // The lookup itself has to fail: the cross must be gone from the dumpable scene, not merely
    // inactive.
    EXPECT_FALSE(Get(*p, std::string(kDragField) + "failed")["ok"].get<bool>()) << "the cross went";

    DragTo(*p, std::string(kDragField) + "dragDrop1/item", right);
    EXPECT_EQ(Get(*p, right)["object"]["color"], json::array({1.0, 1.0, 1.0, 1.0})) << "the full emoji";
    EXPECT_FALSE(Active(*p, std::string(kDragField) + "dragDrop1"));
    // SAVELEVEL reads 1 once the first level is won, as the constructor test shows, so -1 means no
    // progress was saved.
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), -1) << "two items still to place";
}

TEST_F(PuzzleLevelsTest, MemoMismatchTurnsBackAfterItsLook) {
    auto p = LaunchWith({{"type", "MemoLevelManager"}, {"emojis", {"🐶", "🐱", "🐭"}}});
    const std::string first = std::string(kCards) + "0";
    std::string other, twin;
    // Three emojis make six cards, so exactly one of cards 1 to 5 matches card 0. If that is card
    // 3, twin is card 3 and other ends as card 5.
    for (int i = 1; i < 6; ++i) {
        std::string card = kCards;
        card += std::to_string(i);
        (Sprite(*p, card) == Sprite(*p, first) ? twin : other) = card;
    }
    Tap(*p, first);
    Tap(*p, other);
    // The two steps bracket the look: at 0.2 s both cards are still face up, and by 0.9 s in all
    // both backs must have returned. The matching pair can be tapped only after that.
    Step(*p, 0.2);
    EXPECT_FALSE(Active(*p, first + "/back")) << "face up for a look";
    EXPECT_FALSE(Active(*p, other + "/back"));
    Step(*p, 0.7);
    EXPECT_TRUE(Active(*p, first + "/back")) << "turned back";
    EXPECT_TRUE(Active(*p, other + "/back"));

    Tap(*p, first);
    Tap(*p, twin);
    Step(*p, 1.3);
    EXPECT_FALSE(Active(*p, first)) << "the pair jumped away";
    EXPECT_FALSE(Active(*p, twin));
}

TEST_F(PuzzleLevelsTest, ConstructorWrongPairFailsAtOnce) {
    // A part's number is its place in "parts", so the answer lies at part0 and part4.
    auto p = LaunchWith({{"type", "ConstructorLevelManager"},
                         {"target", "🌈"},
                         {"parts", {"☀️", "🍎", "🐶", "🔑", "🌧️", "🚗"}},
                         {"answer", {"☀️", "🌧️"}}});
    EXPECT_EQ(Sprite(*p, "Levels/fields/Constuctor/Main"), "🌈");
    Tap(*p, std::string(kParts) + "0");  // the sun
    Tap(*p, std::string(kParts) + "2");  // the dog
    // The sun belongs to the answer, so the mark appears on the dog alone.
    EXPECT_TRUE(Active(*p, std::string(kParts) + "2/wrong"));
    EXPECT_FALSE(Active(*p, std::string(kParts) + "0/wrong"));
    Step(*p, 1.5);
    EXPECT_TRUE(Active(*p, "Canvas/redFail")) << "one wrong pair fails";
    EXPECT_TRUE(Active(*p, "Canvas/restartButton2"));
    Tap(*p, "Canvas/restartButton2");
    Step(*p, 0.5);
    // The answer is tapped in reverse, rain before sun, so this also proves that the order of the
    // two does not matter.
    Tap(*p, std::string(kParts) + "4");  // the rain
    Tap(*p, std::string(kParts) + "0");
    Step(*p, 3);
    EXPECT_TRUE(Active(*p, "Canvas/greenWin"));
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), 1);
}
