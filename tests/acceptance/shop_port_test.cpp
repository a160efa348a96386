// The skin shop through the automation port: buying with stars and with videos, what the
// next line level draws, an open shop holding every touch, and the choice after a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "played_game.h"

namespace {

class ShopPortTest : public PlayedGame {
protected:
    static constexpr const char* kShop = "Canvas/shopRoot/shop";
    static constexpr const char* kShopClose = "Canvas/shopRoot/shop/closeButton";
    // ItemOf("pencils", 2) gives "Canvas/shopRoot/shop/Panel/pencils/item2".
    static std::string ItemOf(const std::string& page, int number) {
        return std::string(kShop) + "/Panel/" + page + "/item" + std::to_string(number);
    }
    static void OpenShop(SmileProcess& p) {
        Tap(p, "Canvas/shopButton");
        Step(p, 0.6);
    }
    // The wait outlasts the closing animation: 0.35 s after the tap the dimmer is still fading,
    // and after this 0.6 s the shop is expected to be inactive.
    static void CloseShop(SmileProcess& p) {
        Tap(p, kShopClose);
        Step(p, 0.6);
    }
    // The material of every line drawn on the level.
    static std::vector<std::string> Materials(const json& objects) {
        // Walks the dumped tree depth first, a parent before its children, and flattens it into
        // one list. An object counts as a line only when it has both points and a material, and
        // repeated materials are kept so that tests can count them.
        std::vector<std::string> out;
        for (const auto& o : objects) {
            if (o.contains("points") && o.contains("material")) out.push_back(o["material"]);
            for (const std::string& m : Materials(o["children"])) out.push_back(m);
        }
        return out;
    }
    // Dumps just the subtree of one level, so lines elsewhere in the scene do not enter the
    // result.
    static std::vector<std::string> LevelMaterials(SmileProcess& p, int level) {
        return Materials(p.Command({{"cmd", "dump"}, {"path", "Levels/levels/" + std::to_string(level)}})["objects"]);
    }
    static std::string PencilSprite(SmileProcess& p) { return Get(p, "Levels/pencil")["object"].value("sprite", ""); }
};

}  // namespace

TEST_F(ShopPortTest, StarsBuyOnlyWhenEnoughAndTheNextLevelDrawsTheChoice) {
    auto p = Launch("nofill");
    OpenShop(*p);
    EXPECT_TRUE(Active(*p, kShop));
    Tap(*p, ItemOf("pencils", 2));  // the crayon, 10 stars, with none
    // The refused tap must leave both prefs alone: no purchase is recorded, and pencil 1 stays in
    // use.
    EXPECT_EQ(Pref(*p, "SaveBuyPencil2"), -1);
    EXPECT_EQ(Pref(*p, "SaveUsePencil"), 1);
    Tap(*p, "Canvas/settingsButton");
    EXPECT_FALSE(Active(*p, "Canvas/settings")) << "the open shop holds every touch";
    p->Command({{"cmd", "key"}, {"key", "escape"}});
    Step(*p, 0.6);
    EXPECT_FALSE(Active(*p, kShop)) << "Escape closes the shop";

    // Winning this level brings the balance to 10 stars, exactly the crayon's price, so the
    // purchase below must leave 0.
    Solve(*p, 0);
    Step(*p, 3);
    ASSERT_EQ(Pref(*p, "STARS"), 10);
    Tap(*p, "Canvas/nextButton");
    Step(*p, 1);
    OpenShop(*p);
    Tap(*p, ItemOf("pencils", 2));
    EXPECT_EQ(Pref(*p, "STARS"), 0);
    EXPECT_EQ(Pref(*p, "SaveBuyPencil2"), 1);
    EXPECT_EQ(Pref(*p, "SaveUsePencil"), 2);
    // The line items are on another page of the shop, so its tab is opened before one is tapped.
    Tap(*p, std::string(kShop) + "/Panel/tab1");
    Tap(*p, ItemOf("lines", 2));  // the free marker
    EXPECT_EQ(Pref(*p, "SaveUseLine"), 2);
    CloseShop(*p);
    EXPECT_FALSE(Active(*p, kShop));
    // One pair is joined on level 1, so the list must hold exactly one line, drawn in the marker's
    // material.
    Join(*p, 1, 0);
    EXPECT_EQ(LevelMaterials(*p, 1), std::vector<std::string>{"lineMarker"});
    EXPECT_EQ(PencilSprite(*p), "🖍️");
    p->Command({{"cmd", "quit"}});
    // The first process must have ended before the second starts, since the second can learn the
    // choice only from what the first one saved.
    p->WaitExit();

    auto again = Launch("nofill");
    EXPECT_EQ(PencilSprite(*again), "🖍️") << "the choice survives a restart";
    Join(*again, 1, 0);
    EXPECT_EQ(LevelMaterials(*again, 1), std::vector<std::string>{"lineMarker"});
}

TEST_F(ShopPortTest, VideoItemUnlocksAtItsLastVideoAndIsDrawnNext) {
    auto p = Launch("instant");
    OpenShop(*p);
    Tap(*p, std::string(kShop) + "/Panel/tab1");
    const std::string glow = ItemOf("lines", 5);
    EXPECT_EQ(Text(*p, glow + "/ad/amount"), "0/2");
    Tap(*p, glow);
    Step(*p, 2);  // the video plays and pays
    EXPECT_EQ(Text(*p, glow + "/ad/amount"), "1/2");
    EXPECT_EQ(Pref(*p, "SaveBuyLine5"), -1);
    EXPECT_EQ(Pref(*p, "SaveUseLine"), 1);
    Tap(*p, glow);
    Step(*p, 2);
    EXPECT_EQ(Pref(*p, "SaveBuyLine5"), 1);
    EXPECT_EQ(Pref(*p, "SaveUseLine"), 5);
    CloseShop(*p);
    Join(*p, 0, 0);
    // Level 0 also draws a tutorial line, so each material is counted separately instead of
    // comparing the whole list.
    const auto drawn = LevelMaterials(*p, 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "lineGlow"), 1);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "tutorLine"), 1) << "the tutorial line keeps its own look";
}

TEST_F(ShopPortTest, BackButtonSlidesWhollyOffScreenWhenTheShopCloses) {
    auto p = Launch("nofill");
    OpenShop(*p);
    Tap(*p, kShopClose);
    Step(*p, 0.35);  // slid out, the dimmer still fading
    const json rect = Get(*p, kShopClose)["object"]["rect"];
    // The rect starts with the left edge and has the width at index 2, so their sum is the right
    // edge. A button at -120 with width 100 ends at -20, wholly left of the screen.
    EXPECT_LE(rect[0].get<double>() + rect[2].get<double>(), 0) << rect;
}
