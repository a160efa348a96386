// The meta levels and the fortune wheel through the automation port: merges fill the level
// bar, the level gained opens the wheel, and the prize it stops on reaches the wallet once,
// twice when doubled by a video; then the second chance. A kill with the wheel or its prize up
// gives them back at the next opening. SMILE_TEST_SHOTS=DIR keeps pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "played_game.h"
#include "save_file.h"

namespace {

class MetaWheelTest : public PlayedGame {
protected:
    static std::string Key(const char* prefix, int i) {
        std::string key = prefix;
        return key.append(std::to_string(i));
    }
    static constexpr const char* kWheel = "canvasMeta/LuckWheel";
    static constexpr const char* kOffer = "canvasMeta/OfferPanel";
    static constexpr const char* kSkin = "canvasMeta/OfferNewSkin";

    // What a prize can add to.
    struct Wallet {
        int stars = 0, inventory = 0, iq = 0, skins = 0;
    };
    Wallet Read(SmileProcess& p) const {
        auto value = [&p](const char* key) { return std::max(0, Pref(p, key)); };  // absent: none yet
        Wallet w{value("STARS"), value("emojiInventory"), value("perCurStatus"), 0};
        for (const auto& [key, value] : SaveFile::Ints(dir_ / "d" / "save.db")) w.skins += key.rfind("SaveBuy", 0) == 0;
        return w;
    }
    static std::vector<int> Board(SmileProcess& p) {
        std::vector<int> board;
        for (int i = 0; i < 24; ++i) board.push_back(Pref(p, Key("placeSaveplace", i)));
        return board;
    }
    // Drags two pieces of one level together; false when no pair is left.
    static bool MergeAPair(SmileProcess& p) {
        const std::vector<int> board = Board(p);
        for (int a = 0; a < 24; ++a)
            for (int b = a + 1; b < 24; ++b)
                if (board[a] > 0 && board[a] == board[b]) {
                    p.Command({{"cmd", "drag"},
                               {"from", Key("MetaGame/cells/place", a)},
                               {"to", Key("MetaGame/cells/place", b)},
                               {"seconds", 0.4}});
                    Step(p, 1.5);
                    return true;
                }
        return false;
    }
    static void Shot(SmileProcess& p, const std::string& name) {
        if (const char* dir = std::getenv("SMILE_TEST_SHOTS"))
            p.Command({{"cmd", "screenshot"}, {"file", std::string(dir) + "/" + name + ".png"}});
    }
    // Four emojis on a seen board: three merges gain the first level.
    std::unique_ptr<SmileProcess> ToTheWheel(int seed) {
        SaveFile::SetInts(dir_ / "d" / "save.db", {{"MetaActivate", 1}, {"emojiInventory", 4}, {"isTutorialCompleted", 1}});
        auto p = Launch("instant", {"--branch", "meta=1", "--seed", std::to_string(seed)});
        Tap(*p, "Canvas/metaButton");
        Step(*p, 0.5);
        for (int i = 0; i < 4; ++i) {
            Tap(*p, "canvasMeta/spawnButton");
            Step(*p, 0.2);
        }
        Step(*p, 1);
        while (MergeAPair(*p) && !Active(*p, kWheel)) {
        }
        for (int i = 0; i < 30 && !Active(*p, kWheel); ++i) Step(*p, 0.2);
        return p;
    }
    // Spins and waits for the prize; its kind and amount as the panel shows them.
    static std::pair<std::string, double> Spin(SmileProcess& p) {
        Tap(p, std::string(kWheel) + "/buttonSpin");
        Step(p, 1);
        if (!Active(p, kOffer) && !Active(p, kSkin)) {
            EXPECT_TRUE(Active(p, kWheel)) << "the wheel turns on";
            Shot(p, "meta_wheel_spin");  // mid-spin
        }
        for (int i = 0; i < 40 && !Active(p, kOffer) && !Active(p, kSkin); ++i) Step(p, 0.2);
        if (Active(p, kSkin)) return {"Skin", 1};
        const std::string text = Text(p, std::string(kOffer) + "/panel/_offerText");
        if (text.rfind("Add ", 0) == 0) {
            const std::size_t space = text.find(' ', 4);
            return {text.substr(space + 1), std::stod(text.substr(4, space - 4))};
        }
        return {"Emoji", std::stod(text.substr(0, text.find(' ')))};
    }
};

}  // namespace

TEST_F(MetaWheelTest, ALevelUpOpensTheWheelAndItsPrizeIsPaidOnceOrTwiceWhenDoubled) {
    // The seeds stop the wheel on emojis, stars, IQ and a skin; the kind is read off the panel.
    const struct {
        int seed;
        bool doubled;
    } cases[] = {{1, true}, {2, false}, {5, true}, {6, false}, {9, true}};
    for (const auto& [seed, doubled] : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << (doubled ? " doubled" : " taken"));
        std::filesystem::remove_all(dir_ / "d");
        auto p = ToTheWheel(seed);
        ASSERT_TRUE(Active(*p, kWheel)) << "the level gained opens the wheel";
        EXPECT_EQ(Pref(*p, "level"), 1);
        EXPECT_EQ(Text(*p, std::string(kWheel) + "/WheelPanelHeader"), "LEVEL UP!");
        EXPECT_EQ(Text(*p, "canvasMeta/levelBar/LevelText/number"), "2");

        const auto [kind, amount] = Spin(*p);
        if (seed == 2) Shot(*p, "meta_wheel_prize");
        const Wallet before = Read(*p);
        // A skin is a thing, not a sum: its panel only takes it.
        const bool twice = doubled && kind != "Skin";
        Tap(*p, twice ? std::string(kOffer) + "/panel/doubleButton"
                      : std::string(kind == "Skin" ? kSkin : kOffer) + "/panel/takeButton");
        Step(*p, 2);
        const Wallet after = Read(*p);
        const int paid = static_cast<int>(amount * (twice ? 2 : 1));
        EXPECT_EQ(after.stars - before.stars, kind == "stars" ? paid : 0) << kind << " " << amount;
        EXPECT_EQ(after.inventory - before.inventory, kind == "Emoji" ? paid : 0) << kind << " " << amount;
        EXPECT_EQ(after.iq - before.iq, kind == "IQ" ? paid : 0) << kind << " " << amount;
        EXPECT_EQ(after.skins - before.skins, kind == "Skin" ? 1 : 0) << kind;
        EXPECT_EQ(Pref(*p, "levelUpPrize"), 1);

        ASSERT_TRUE(Active(*p, kWheel)) << "the second chance";
        EXPECT_EQ(Text(*p, std::string(kWheel) + "/WheelPanelHeader"), "SECOND CHANCE!");
        Tap(*p, std::string(kWheel) + "/NoSpinButton");
        Step(*p, 2);
        EXPECT_FALSE(Active(*p, kWheel));
        const Wallet later = Read(*p);
        EXPECT_EQ(later.stars, after.stars) << "paid once, nothing more comes";
        EXPECT_EQ(later.inventory, after.inventory);
        p->Command({{"cmd", "quit"}});
        p->WaitExit();
    }
}

// A game killed with the wheel up, or with its prize on the panel, gives them on the next
// opening of the board: the level is not gained twice and the prize is paid once.
TEST_F(MetaWheelTest, AWheelOrAPrizeUpWhenTheGameIsKilledComesBackOnTheNextOpening) {
    auto p = ToTheWheel(2);
    ASSERT_TRUE(Active(*p, kWheel));
    auto reopen = [this, &p] {
        p->Kill();
        p = Launch("instant", {"--branch", "meta=1", "--seed", "2"});
        Tap(*p, "Canvas/metaButton");
        Step(*p, 1);
    };
    reopen();
    ASSERT_TRUE(Active(*p, kWheel)) << "the free spin comes back";
    EXPECT_EQ(Text(*p, std::string(kWheel) + "/WheelPanelHeader"), "LEVEL UP!");
    EXPECT_EQ(Pref(*p, "level"), 1) << "no second level for the same experience";

    const auto [kind, amount] = Spin(*p);
    ASSERT_EQ(kind, "stars");
    const std::string offered = Text(*p, std::string(kOffer) + "/panel/_offerText");
    reopen();
    ASSERT_TRUE(Active(*p, kOffer)) << "the prize comes back on its panel";
    EXPECT_EQ(Text(*p, std::string(kOffer) + "/panel/_offerText"), offered);
    const Wallet before = Read(*p);
    Tap(*p, std::string(kOffer) + "/panel/takeButton");
    Step(*p, 2);
    EXPECT_EQ(Read(*p).stars - before.stars, static_cast<int>(amount));
    EXPECT_EQ(Text(*p, std::string(kWheel) + "/WheelPanelHeader"), "SECOND CHANCE!");

    Tap(*p, std::string(kWheel) + "/NoSpinButton");
    Step(*p, 1);
    reopen();
    EXPECT_FALSE(Active(*p, kWheel)) << "nothing is owed once the prize is taken and the wheel left";
    EXPECT_FALSE(Active(*p, kOffer));
    p->Command({{"cmd", "quit"}});
    p->WaitExit();
}
