// The star arrow through the automation port on the real binary: after the map of level 15,
// whose next stop carries an emoji, the arrow sweeps; a press stops it, and its video pays the
// stars of the zone it stopped on, into the wallet and the save.
#include <gtest/gtest.h>

#include "played_game.h"
#include "save_file.h"

using nlohmann::json;

namespace {

const std::string kPanel = "Canvas/ArrowO/";

class StarArrowTest : public PlayedGame {};

TEST_F(StarArrowTest, ThePressPaysTheZoneTheArrowStoppedOn) {
    SaveFile::SetInts(dir_ / "d" / "save.db", {{"SAVELEVEL", 14}});  // the fifteenth level is next
    auto p = Launch("instant", {"--branch", "mapTest=3"});
    ASSERT_TRUE(Active(*p, "Levels/bonusLevelsNew/0"));
    const json& columns = content_["bonusLevelsNew"][0]["columns"];
    for (std::size_t i = 0; i < columns[0].size(); ++i) {
        const auto slots = Slots(*p);
        p->Command({{"cmd", "drag"}, {"from", PathOf(slots, columns[0][i])}, {"to", PathOf(slots, columns[1][i])}, {"seconds", 0.3}});
    }
    Step(*p, 5);
    Tap(*p, Active(*p, "Canvas/nextButton") ? "Canvas/nextButton" : "Canvas/noThanksAd");
    Step(*p, 3);
    ASSERT_TRUE(Active(*p, "Canvas/map"));
    Tap(*p, "Canvas/map/nextButton");
    Step(*p, 1.8);
    ASSERT_TRUE(Active(*p, kPanel.substr(0, kPanel.size() - 1)));
    const int before = Pref(*p, "STARS");

    Tap(*p, kPanel + "button");
    Step(*p, 0.05);
    // The zone under the stopped arrow, from where they stand on the screen.
    const double x = Get(*p, kPanel + "bar/arrow")["object"]["rect"][0].get<double>() +
                     Get(*p, kPanel + "bar/arrow")["object"]["rect"][2].get<double>() / 2;
    std::string zone;
    for (int i = 0; i < 5; ++i) {
        const json z = Get(*p, kPanel + std::string("bar/zone").append(std::to_string(i)))["object"];
        if (x >= z["rect"][0].get<double>() - 1 && x <= z["rect"][0].get<double>() + z["rect"][2].get<double>() + 1)
            zone = Text(*p, kPanel + std::string("bar/zone").append(std::to_string(i)).append("/label"));
    }
    ASSERT_FALSE(zone.empty()) << x;
    const int shown = std::stoi(Text(*p, kPanel + "button/label"));
    EXPECT_EQ(shown, 10 * std::stoi(zone.substr(1))) << zone;
    Step(*p, 3);  // the video, the amount's flight
    EXPECT_EQ(Pref(*p, "STARS"), before + shown);
    EXPECT_EQ(Text(*p, "Canvas/starPanel/starCount"), std::to_string(before + shown));
    EXPECT_FALSE(Active(*p, kPanel.substr(0, kPanel.size() - 1)));
    // Read once the program has closed the save itself: the reply to quit comes before that,
    // and a program still closing it when the test moves on would be killed mid-write.
    ASSERT_EQ(p->Command({{"cmd", "quit"}})["ok"], true);
    ASSERT_EQ(p->WaitExit(), 0);
    EXPECT_EQ(SaveFile::Ints(dir_ / "d" / "save.db").at("STARS"), before + shown);
}

}  // namespace
