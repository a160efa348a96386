// A prize the fortune wheel owes, read back from a save whose prize type is damaged: the owed
// prize is dropped with a line naming the value, never given as another kind of prize.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "meta_game/pending_wheel_prize.h"
#include "platform/store/player_prefs.h"
#include "support/game_fixture.h"
#include "support/log_capture.h"

using engine::PlayerPrefs;
using smile::ZindleMetaGame::OfferType;
using smile::ZindleMetaGame::PendingWheelPrize;
using Owed = PendingWheelPrize::Owed;

namespace {

class PendingWheelPrizeTest : public GameFixture {};

// Each round owes a valid prize, spoils its type alone and reads it back twice; the end shows that
// a prize owed afterwards is read normally.
TEST_F(PendingWheelPrizeTest, DamagedPrizeTypeDropsTheOwedPrizeOnly) {
    // The stored value may be a number or a text, because a damaged save can hold the wrong kind
    // of value as well as a wrong number. The text "Stars" reads as the integer 0, which is why
    // its expected line names 0.
    struct Damage {
        std::variant<int, std::string> stored;
        const char* line;
    };
    const Damage damages[] = {
        {0, "save: \"wheelOwedType\" holds 0, no kind of prize the wheel gives; dropped"},
        {-3, "save: \"wheelOwedType\" holds -3, no kind of prize the wheel gives; dropped"},
        {5, "save: \"wheelOwedType\" holds 5, no kind of prize the wheel gives; dropped"},
        {2'000'000'000, "save: \"wheelOwedType\" holds 2000000000, no kind of prize the wheel gives; dropped"},
        {std::string("Stars"), "save: \"wheelOwedType\" holds 0, no kind of prize the wheel gives; dropped"},
    };
    for (const Damage& d : damages) {
        const std::string shown = d.line;
        // OwePrize writes a complete record first, so the overwritten type is the one thing wrong
        // with it.
        PendingWheelPrize::OwePrize(true, OfferType::Emoji, 3);
        if (const int* i = std::get_if<int>(&d.stored))
            PlayerPrefs::SetInt("wheelOwedType", *i);
        else
            PlayerPrefs::SetString("wheelOwedType", std::get<std::string>(d.stored));
        const LogCapture log;
        // The first Get meets the bad type, logs it and drops the prize; the second must find
        // nothing owed.
        EXPECT_EQ(PendingWheelPrize::Get(), Owed::Nothing) << shown;
        EXPECT_TRUE(log.Has(d.line)) << shown;
        EXPECT_EQ(PendingWheelPrize::Get(), Owed::Nothing) << "stays dropped: " << shown;
        // Dropping leaves the stored amount of 3 as it was.
        EXPECT_EQ(PlayerPrefs::GetFloat("wheelOwedAmount"), 3) << shown;
    }

    // With false as the first argument, the owed prize reads back as PaidSpinPrize.
    PendingWheelPrize::OwePrize(false, OfferType::Skin, 1);
    EXPECT_EQ(PendingWheelPrize::Get(), Owed::PaidSpinPrize);
    EXPECT_EQ(PendingWheelPrize::Type(), OfferType::Skin);
}

}  // namespace
