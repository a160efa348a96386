// The sticker album through the automation port on the real binary: the icon after a won
// level, stickers opened in their order at their prices, the page read back after a
// restart, the cheaper first prices of shopTest 2 and the video that pays 100 stars.
#include <gtest/gtest.h>

#include "played_game.h"
#include "save_file.h"

namespace {

const std::string kAlbom = "Canvas/albom/";

class AlbumPortTest : public PlayedGame {
protected:
    std::unique_ptr<SmileProcess> LaunchAlbum(int shopTest, long long stars) {
        SaveFile::SetInts(dir_ / "d" / "save.db", {{"STARS", stars}, {"STIKER_TUTOR", 1}});
        std::string branch = "shopTest=";
        branch += std::to_string(shopTest);
        return Launch("instant", {"--branch", branch});
    }
    // Wins the simple level `level`, declining its offer; the next level's start shows the icon.
    void WinLevel(SmileProcess& p, int level) {
        Solve(p, level);
        Step(p, 3.5);
        Tap(p, Active(p, "Canvas/adNextButton") ? "Canvas/noThanksAd" : "Canvas/nextButton");
        Step(p, 1);
        if (!Active(p, "Canvas/ratingPanel")) return;  // after the second level
        Tap(p, "Canvas/ratingPanel/card/closeButton");
        Step(p, 1);
    }
    static std::string Page(SmileProcess& p) {
        return p.Command({{"cmd", "pref"}, {"key", "ALBOM"}}).value("value", std::string("absent"));
    }
    static std::string Cover(int k) {
        std::string path = kAlbom;
        path += "cover";
        return path += std::to_string(k);
    }
    static std::string Price(SmileProcess& p) { return Text(p, kAlbom + "openButton/price/cost"); }
    // The open button, then the sleeping sticker: tapped, or left to open by itself.
    static void OpenSticker(SmileProcess& p, bool tap) {
        Tap(p, kAlbom + "openButton");
        Step(p, 0.7);
        if (tap) Tap(p, kAlbom + "stickerSleep");
        Step(p, tap ? 2.2 : 4.7);
    }
};

TEST_F(AlbumPortTest, StickersOpenInTheirOrderAtTheirPricesAndThePageSurvivesARestart) {
    auto p = LaunchAlbum(1, 290);
    EXPECT_FALSE(Active(*p, "Canvas/shop/albomIcon")) << "the first level starts before the branch is read";
    WinLevel(*p, 0);
    ASSERT_TRUE(Active(*p, "Canvas/shop/albomIcon"));
    Tap(*p, "Canvas/shop/albomIcon");
    Step(*p, 0.5);
    ASSERT_TRUE(Active(*p, "Canvas/albom"));
    EXPECT_FALSE(Active(*p, "Canvas/shop/albomIcon"));
    EXPECT_EQ(Price(*p), "100");

    OpenSticker(*p, true);
    EXPECT_EQ(Page(*p), "000000000100") << "the crab first";
    EXPECT_EQ(Pref(*p, "CurrentSkin"), 1);
    EXPECT_EQ(Pref(*p, "STARS"), 200);
    EXPECT_EQ(Price(*p), "200");
    OpenSticker(*p, false);
    EXPECT_EQ(Page(*p), "000010000100") << "then the tropical fish";
    EXPECT_EQ(Pref(*p, "STARS"), 0);
    EXPECT_FALSE(Active(*p, kAlbom + "cover4"));
    EXPECT_EQ(Get(*p, kAlbom + "openButton")["object"]["interactable"], false) << "300 stars for the third";
    Tap(*p, kAlbom + "closeButton");
    Step(*p, 0.5);
    EXPECT_FALSE(Active(*p, "Canvas/albom"));
    p->Command({{"cmd", "quit"}});
    p.reset();

    SaveFile::SetInts(dir_ / "d" / "save.db", {{"STARS", 300}});
    p = Launch("instant", {"--branch", "shopTest=1"});
    WinLevel(*p, 1);  // the saved progress: the second level
    Tap(*p, "Canvas/shop/albomIcon");
    Step(*p, 0.5);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(Active(*p, Cover(k)), k != 4 && k != 9) << k;
    EXPECT_EQ(Price(*p), "300");
    OpenSticker(*p, true);
    EXPECT_EQ(Page(*p), "000010010100");
    EXPECT_EQ(Pref(*p, "CurrentSkin"), 3);
}

TEST_F(AlbumPortTest, CheapFirstPricesAndTheVideoPaysAHundredStars) {
    auto p = LaunchAlbum(2, 290);
    WinLevel(*p, 0);
    Tap(*p, "Canvas/shop/albomIcon");
    Step(*p, 0.5);
    EXPECT_EQ(Price(*p), "300");
    EXPECT_EQ(Get(*p, kAlbom + "buttonShow")["object"]["interactable"], false) << "not before the first sticker";
    OpenSticker(*p, true);
    EXPECT_EQ(Pref(*p, "STARS"), 0);
    EXPECT_EQ(Price(*p), "310");
    ASSERT_EQ(Get(*p, kAlbom + "buttonShow")["object"]["interactable"], true);
    Tap(*p, kAlbom + "buttonShow");
    Step(*p, 1);
    EXPECT_EQ(Pref(*p, "STARS"), 100);
    EXPECT_TRUE(Logged("RV_STARS"));
}

}  // namespace
