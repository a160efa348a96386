// The board's small formats: the yield label, the cup's timer, the prize offer's text, the
// saved local time and what it refuses, and the stand-alone entry widget's count.
#include <gtest/gtest.h>

#include "meta_game/meta_game_controller.h"
#include "meta_game/prize_offer_panel.h"
#include "meta_game/saved_local_time.h"
#include "meta_game/single_cup.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/ui_controller.h"
#include "platform/core/game_object.h"
#include "support/game_fixture.h"
#include "support/log_capture.h"

using namespace engine;
using namespace smile::ZindleMetaGame;

TEST(MetaTexts, YieldLabelTimerAndPrizeOffer) {
    // Both 1250 and 2350000 lie halfway between two tenths, yet one is shown as 1.2 and the other
    // as 2.4, so neither plain truncation nor rounding halves up would satisfy the table. A whole
    // number of thousands or millions shows no ".0".
    const std::pair<int, const char*> prices[] = {{5, "+5"},        {999, "+999"}, {1000, "+1K"},      {1250, "+1.2K"},
                                                  {1500, "+1.5K"},  {2000, "+2K"}, {1000000, "+1M"}, {2350000, "+2.4M"}};
    for (const auto& [money, text] : prices) EXPECT_EQ(SingleDragableObject::PriceText(money), text) << money;
    // The fraction is dropped, not rounded: 150.7 counts as 150 s, 2 minutes and 30 seconds, where
    // rounding would give "02:31". Time already past reads as zero instead of a negative.
    EXPECT_EQ(SingleCup::FormatRemaining(150.7f), "02:30");
    EXPECT_EQ(SingleCup::FormatRemaining(6000), "100:00") << "minutes above 99 show all their digits";
    EXPECT_EQ(SingleCup::FormatRemaining(-3), "00:00");
    // Emojis are counted in whole pieces, so 6.7 is cut to 6, while an IQ amount keeps its
    // fraction.
    EXPECT_EQ(PrizeOfferPanel::OfferText(OfferType::Emoji, 6.7f), "6 Emoji");
    EXPECT_EQ(PrizeOfferPanel::OfferText(OfferType::Stars, 30), "Add 30 stars");
    EXPECT_EQ(PrizeOfferPanel::OfferText(OfferType::IQ, 2.5f), "Add 2.5 IQ");
}

TEST(SavedLocalTimeFormat, RoundTripsAndRefusesWhatIsNotAMoment) {
    // The same 60 goes to FromLocal, Format and Parse, so the text shows the very fields the
    // moment was built from.
    const std::int64_t at = WallClock::FromLocal({2024, 3, 7, 9, 5, 0}, 60);
    EXPECT_EQ(SavedLocalTime::Format(at, 60), "2024 3 7 9 5 0");
    EXPECT_EQ(SavedLocalTime::Parse("2024 3 7 9 5 0", 60), at);
    // The strings break different rules: five or seven fields, a doubled, leading or trailing
    // blank, a signed number, other separators, a year 0 or one too large for 32 bits. A day,
    // month, hour or minute out of range is refused, not rolled over, so hour 24 does not become
    // the next day.
    for (const char* bad : {"", "2024 3 7 9 5", "2024 3 7 9 5 0 1", "2024  3 7 9 5 0", " 2024 3 7 9 5 0", "2024 3 7 9 5 0 ",
                            "2024 -3 7 9 5 0", "2024 +3 7 9 5 0", "2024 2 30 0 0 0", "2024 13 1 0 0 0", "2024 1 1 24 0 0",
                            "2024 1 1 0 60 0", "0 1 1 0 0 0", "2024-03-07 09:05:00", "99999999999 1 1 0 0 0"})
        EXPECT_FALSE(SavedLocalTime::Parse(bad, 0)) << "\"" << bad << "\"";
    EXPECT_TRUE(SavedLocalTime::Parse("2024 2 29 23 59 59", 0)) << "a leap day";
}

class MetaGameControllerTest : public GameFixture {};

TEST_F(MetaGameControllerTest, CountsItsEmojisAndOnlyLogsTheSceneItWouldOpen) {
    GameObject* g = GameObject::Create("metaGameWidget");
    GameObject* badge = GameObject::Create("hasBalls", g);
    auto* text = GameObject::Create("count", badge)->AddComponent<Text>();
    auto* button = GameObject::Create("button", g)->AddComponent<Button>();
    // The widget is added while its object is inactive, so it wakes at SetActive(true) below, when
    // its text, badge and button are already set.
    g->SetActive(false);
    auto* widget = g->AddComponent<MetaGameController>();
    widget->BallsAmountTextInMetaGame = text;
    widget->_hasBallsImage = badge;
    widget->_metaGameButton = button;
    g->SetActive(true);
    Frame();
    // The badge was created active, so it is the widget that hid it while the count is zero.
    EXPECT_FALSE(badge->activeSelf());
    widget->AddBalls(3);
    EXPECT_EQ(PlayerPrefs::GetInt("ballInventory", 0), 3);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(text->text, "3");
    // The capture has to exist before the click whose line it looks for.
    LogCapture log;
    button->onClick.Invoke();
    EXPECT_TRUE(log.Has("scene \"MetaGameScene\" is not part of this game; the board opens in this scene"));
    EXPECT_EQ(World::Current().Find("metaGameWidget"), g) << "nothing else is loaded or changed";
}
