// The sticker album in the shipped scene, played through real touches: the icon and its
// first-time pop-up, the openings in their order at their prices, the sleeping sticker that
// opens by a tap or by itself, the video button, and saves that disagree with themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game_flow/albom_script.h"
#include "game_flow/shop_pop_up_script.h"
#include "game_flow/shop_script.h"
#include "game_flow/star_count.h"
#include "platform/core/branches.h"
#include "platform/input/event_system.h"
#include "platform/render/ui/button.h"
#include "support/log_capture.h"
#include "support/shipped_scene.h"

using namespace smile;
using engine::Branches;
using engine::Button;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Plays the sticker album in the full scene, mostly by touch. A test first writes the player's
// saved values, then calls Launch, which builds the scene and finds the album that the other
// helpers read. OpenNext carries one sticker from the button press to its place on the page. The
// checks then compare three views of the same progress: the objects on the page, the star count
// and the stored values. Saved progress has to be written before Launch, because the page and the
// count are reconciled as the game starts.
class AlbomTest : public ShippedScene {
protected:
    // The branch value has to be in place before the scene is built and the ready event fires,
    // since the prices depend on it. The method returns void because ASSERT_NE leaves with a plain
    // return.
    void Launch(int shopTest = 1) {
        Branches::Set("shopTest", shopTest);
        BuildScene();
        publisher->Fire(publisher->onReadyEvent);
        Run(0.5f);
        albom = mm->canvas->gameObject()->FindChild("albom")->GetComponent<AlbomScript>();
        ASSERT_NE(albom, nullptr);
        // Taken before the first opening, as the baseline for OpenNext. An alpha that drifted from
        // one opening to the next would differ from it.
        dimmed = albom->blackP2->color.a;
    }
    GameObject* Icon() const { return mm->shop->GetChild(0); }
    GameObject* PopUp() const { return ShopScript::_instance->stickerPopUpPanel; }
    // Sticker k counts as open when child 2k + 1 of the album is hidden: sticker 9 is read from
    // child 19. A change in the order of the album's children breaks this.
    bool Open(int k) const { return !albom->gameObject()->GetChild(2 * k + 1)->activeSelf(); }
    // The hierarchy check comes first, so a button under a hidden parent counts as not pressable
    // even if its own interactable flag is still set.
    static bool Interactable(const GameObject* g) { return g->activeInHierarchy() && g->GetComponent<Button>()->IsInteractable(); }
    std::string Price() const { return albom->openButton->Find("price/cost")->GetComponent<engine::Text>()->text; }
    // The open button, then the sleeping sticker: tapped, or left to open by itself.
    void OpenNext(bool tap = true) {
        Tap(albom->openButton);
        EXPECT_FLOAT_EQ(albom->blackP2->color.a, dimmed) << "as dim at every opening";
        Run(0.7f);  // the sleeping sticker grows in
        // Without hitTime the sticker is not yet waiting for a tap, and both branches below would
        // prove nothing, so the helper stops here.
        ASSERT_TRUE(albom->hitTime);
        if (tap) {
            Tap(albom->stickerSleep);
        } else {
            // The wait is measured on the clock, which jumps without running frames. The single
            // Frame after it lets the script notice that the time is up.
            clock->AdvanceSeconds(2.5);
            Frame();
        }
        Run(2.2f);  // it grows and flies into place
    }
    // Writes the store directly. A test that changes the stars while the album is open must call
    // ActiveButtons itself before it reads the price or presses the button.
    static void SetStars(int n) { PlayerPrefs::SetInt("STARS", n); }

    // Null until Launch has run, so the helpers that read the page or its button need Launch
    // first.
    AlbomScript* albom = nullptr;
    float dimmed = 1;
};

TEST_F(AlbomTest, NewPlayerSeesThePopUpFlyToTheIconThenTheIconPulses) {
    // Exactly the price of the first sticker. With kStikerTutor absent, this makes a new player
    // who can already afford something.
    SetStars(100);
    Launch();
    EXPECT_TRUE(mm->shop->activeSelf()) << "the album branch shows the entry at ready";
    EXPECT_FALSE(Icon()->activeSelf());
    ShopScript::_instance->TurnOn();  // as the next level starts
    EXPECT_TRUE(PopUp()->activeSelf());
    EXPECT_FALSE(Icon()->activeSelf()) << "the pop-up first";
    // Long enough for the pop-up to reach its resting place beside the icon, which is checked to
    // within one unit.
    Run(1.2f);
    EXPECT_NEAR(PopUp()->transform()->localPosition().x,
                Icon()->transform()->localPosition().x + ShopPopUpScript::kBesideIcon.x, 1);
    Shot("album_pop_up");
    // The clock jump ends the pop-up's rest, and the frames that follow play its way out.
    clock->AdvanceSeconds(2);
    Run(1.6f);
    EXPECT_FALSE(PopUp()->activeSelf());
    EXPECT_TRUE(Icon()->activeSelf()) << "shown as the pop-up goes";
    EXPECT_TRUE(ShopScript::_instance->jumping);
    Run(0.4f);
    Shot("album_icon");
    // The mark is written when the album opens, not when the pop-up has been seen. A player who
    // leaves in between still counts as new at the next start.
    EXPECT_FALSE(PlayerPrefs::HasKey(kStikerTutor)) << "seen, but the album not opened yet";

    Tap(Icon());
    EXPECT_TRUE(albom->gameObject()->activeSelf());
    EXPECT_TRUE(mm->doubleblackPanel->activeSelf());
    EXPECT_FALSE(Icon()->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(kStikerTutor, 0), 1);
    engine::Input::KeyDown("escape");  // the back key closes it as its cross does
    // The key has to stay down for a whole frame, or the script would have no frame in which to
    // see it pressed.
    Frame();
    engine::Input::KeyUp("escape");
    EXPECT_FALSE(albom->gameObject()->activeSelf());
    EXPECT_FALSE(mm->doubleblackPanel->activeSelf());
}

TEST_F(AlbomTest, EveryEmojiOfTheAlbumIsInTheFont) {
    Launch();
    // The argument true takes in inactive children, so stickers and badges that are hidden at
    // launch are checked as well.
    for (GameObject* root : {mm->shop.get(), albom->gameObject()})
        for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) {
            if (image->sprite.kind != engine::Sprite::Kind::Emoji) continue;
            EXPECT_TRUE(device->HasEmoji(image->sprite.emoji)) << image->sprite.emoji;
        }
}

TEST_F(AlbomTest, OpenAlbumTakesTheTouchesOfEveryButtonAroundIt) {
    Launch();
    GameObject* canvas = mm->canvas->gameObject();
    GameObject* meta = canvas->FindChild("metaButton");
    // The meta button is moved to its marker first, so that the ray is cast at that spot and not
    // where the button stood at launch.
    meta->transform()->SetLocalPosition(canvas->FindChild("pointButtonMeta")->transform()->localPosition());
    albom->gameObject()->SetActive(true);
    for (const char* name : {"settingsButton", "shopButton", "grabButton", "metaButton", "starPanel"}) {
        GameObject* g = canvas->FindChild(name);
        // A hidden button takes no touches, so the check below would pass for it without proving
        // that the album covers it.
        g->SetActive(true);
        const auto hits = engine::EventSystem::current()->RaycastAll(ScreenOf(g));
        // Stops before front() is called on an empty list, which would be undefined.
        ASSERT_FALSE(hits.empty()) << name;
        // The first hit is the one that gets the touch. It may be the dark panel or something
        // inside the album, but not the button underneath.
        EXPECT_TRUE(hits.front() == mm->doubleblackPanel.get() || hits.front()->path().starts_with("Canvas/albom"))
            << name << " takes a touch through the album: " << hits.front()->path();
    }
}

// One start of the game: the stars and the number of stickers already opened, whether the album
// was ever visited, and which of the two entries should then be visible.
struct IconCase {
    const char* name;
    int stars, opened;
    bool tutorSeen, iconShown, popUpShown;
};
class AlbomIconTest : public AlbomTest, public ::testing::WithParamInterface<IconCase> {};

// The icon needs a visited album and enough stars for the next sticker. With none open the price
// is 100, so 100 stars show it and 99 do not; with one open it is 200, so 150 is too little. With
// twelve open no sum is enough. A new player with 100 stars gets the pop-up in place of the icon.
TEST_P(AlbomIconTest, IconShowsOnlyWhenTheNextStickerIsAffordable) {
    const IconCase& c = GetParam();
    SetStars(c.stars);
    PlayerPrefs::SetInt("CurrentSkin", c.opened);
    if (c.tutorSeen) PlayerPrefs::SetInt(kStikerTutor, 1);
    Launch();
    ShopScript::_instance->TurnOn();
    EXPECT_EQ(Icon()->activeSelf(), c.iconShown);
    EXPECT_EQ(PopUp()->activeSelf(), c.popUpShown);
}

// The last argument names the cases in the test output. GoogleTest accepts only letters, digits
// and underscores there, so the case names contain no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, AlbomIconTest,
                         ::testing::Values(IconCase{"returning", 100, 0, true, true, false},
                                           IconCase{"tooPoor", 99, 0, true, false, false},
                                           IconCase{"secondCosts200", 150, 1, true, false, false},
                                           IconCase{"allOpen", 100000, 12, true, false, false},
                                           IconCase{"newPoor", 50, 0, false, false, false},
                                           IconCase{"newPlayer", 100, 0, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameter is the shopTest branch, which selects the price list.
class AlbomOrderTest : public AlbomTest, public ::testing::WithParamInterface<int> {};

TEST_P(AlbomOrderTest, StickersOpenInTheirOrderAtTheirPrices) {
    const int shopTest = GetParam();
    // Branch 2 changes only the first three prices, to 300, 310 and 320. From the fourth sticker
    // on, both branches ask the same.
    const int costs[] = {shopTest == 2 ? 300 : 100, shopTest == 2 ? 310 : 200, shopTest == 2 ? 320 : 300,
                         400, 500, 600, 700, 800, 1000, 1200, 1500, 2500};
    // order[n] is the place on the page of the sticker opened as number n, counting from zero. The
    // first opening fills place 9, the second place 4 and the last place 6.
    const int order[] = {9, 4, 7, 5, 11, 10, 3, 2, 1, 8, 0, 6};
    PlayerPrefs::SetInt(kStikerTutor, 1);
    Launch(shopTest);
    albom->gameObject()->SetActive(true);
    EXPECT_TRUE(albom->firstTime);
    for (int n = 0; n < 12; ++n) {
        // The 7 extra stars must be left after the purchase, so a wrong charge shows at once, as
        // does a balance simply set to zero.
        SetStars(costs[n] + 7);
        albom->ActiveButtons();  // as the wallet does when it pays
        EXPECT_EQ(Price(), std::to_string(costs[n])) << n;
        ASSERT_TRUE(Interactable(albom->openButton)) << n;
        // Even steps tap the sleeping sticker and odd steps let it open by itself, so both ways
        // are tried six times in a run and must give the same result.
        OpenNext(n % 2 == 0);
        EXPECT_EQ(StarCount::_instance()->stars(), 7) << n;
        EXPECT_TRUE(Open(order[n])) << n;
        // The stored page is a string with one character per sticker, indexed by place and not by
        // order of opening.
        EXPECT_EQ(PlayerPrefs::GetString(kAlbom)[static_cast<std::size_t>(order[n])], '1') << n;
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentSkin"), n + 1);
        if (n == 5 && shopTest == 1) Shot("album_half_full");
        // The completion badge may appear only with the twelfth sticker, where n is 11.
        EXPECT_EQ(albom->fullAlbom->activeSelf(), n == 11) << n;
    }
    EXPECT_EQ(PlayerPrefs::GetString(kAlbom), "111111111111");
    Run(0.7f);  // the badge grows in
    if (shopTest == 1) Shot("album_complete");
    EXPECT_FALSE(albom->openButton->activeSelf());
    EXPECT_FALSE(albom->buttonShow->activeSelf());
    Tap(albom->gameObject()->FindChild("closeButton"));
    // With so many stars, price cannot be what hides the icon; only the full album can.
    SetStars(100000);
    ShopScript::_instance->TurnOn();
    EXPECT_FALSE(Icon()->activeSelf()) << "nothing left to open";
}

INSTANTIATE_TEST_SUITE_P(Branches, AlbomOrderTest, ::testing::Values(1, 2));

TEST_F(AlbomTest, FirstOpeningPulsesTheOpenButtonAndTheVideoWaitsForIt) {
    // A video is made available before launch, so the disabled video button below can only be
    // waiting for the first sticker.
    mediation->Fire(mediation->onRewardedVideoAdAvailableEvent, engine::AdInfo{"", ""});
    // Enough for the first sticker at 100 but not for the second: 250 - 100 leaves 150 of the 200
    // needed. The video then adds 100, and the open button works again.
    SetStars(250);
    PlayerPrefs::SetInt(kStikerTutor, 1);
    Launch();
    albom->gameObject()->SetActive(true);
    EXPECT_TRUE(Interactable(albom->openButton));
    EXPECT_FALSE(Interactable(albom->buttonShow)) << "no video before the first sticker";
    Run(0.35f);
    EXPECT_GT(albom->openButton->transform()->localScale().x, 1.02f) << "the first opening pulses";

    OpenNext(false);  // left alone, it opens by itself
    EXPECT_TRUE(Open(9));
    EXPECT_EQ(StarCount::_instance()->stars(), 150);
    EXPECT_FALSE(Interactable(albom->openButton)) << "the second costs 200";
    EXPECT_TRUE(Interactable(albom->buttonShow));
    EXPECT_TRUE(albom->jumping) << "the video pulses when the stars are short";

    Tap(albom->buttonShow);
    EXPECT_EQ(mediation->rewardedShows.back(), "RV_STARS");
    mediation->Fire(mediation->onRewardedVideoAdRewardedEvent, engine::AdPlacement{"RV_STARS", "reward", 1}, engine::AdInfo{"", ""});
    // The reward is seen in the star count and the buttons only after a frame has run.
    Frame();
    EXPECT_EQ(StarCount::_instance()->stars(), 250);
    EXPECT_TRUE(Interactable(albom->openButton));
    EXPECT_FALSE(albom->jumping);
}

// Starts with the price of one sticker. A second press that counted would show in the final
// balance or push CurrentSkin past 1.
TEST_F(AlbomTest, OpenButtonCannotBePressedTwiceForOneSticker) {
    SetStars(100);
    PlayerPrefs::SetInt(kStikerTutor, 1);
    Launch();
    albom->gameObject()->SetActive(true);
    Tap(albom->openButton);
    EXPECT_FALSE(Interactable(albom->openButton));
    // Invoking the event directly goes round the interactable check, so the script itself has to
    // ignore the second press.
    albom->openButton->GetComponent<Button>()->onClick.Invoke();  // a press that slips through
    Run(0.7f);
    Tap(albom->stickerSleep);
    Run(2.2f);
    EXPECT_EQ(StarCount::_instance()->stars(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentSkin"), 1);
}

// A stored page and count on one side; the page and count in use after launch on the other, and
// whether the mismatch is logged.
struct SaveCase {
    const char* name;
    const char* albom;  // nullptr: absent
    int currentSkin;
    const char* shown;
    int usedSkin;
    bool logged;
};
class AlbomSaveTest : public AlbomTest, public ::testing::WithParamInterface<SaveCase> {};

// A page whose open places are the first ones of the opening order wins over the count: places 9
// and 4 open with a count of 1 give a count of 2. Any other page is rebuilt from the count: place
// 0 opens eleventh, so it cannot stand alone, and a count of 1 gives place 9 instead. A count of 3
// yields places 9, 4 and 7.
TEST_P(AlbomSaveTest, PageAndCountAreMadeToAgree) {
    const SaveCase& c = GetParam();
    if (c.albom) PlayerPrefs::SetString(kAlbom, c.albom);
    PlayerPrefs::SetInt("CurrentSkin", c.currentSkin);
    PlayerPrefs::SetInt(kStikerTutor, 1);
    // Capturing has to begin before Launch, since the save is checked while the game starts.
    LogCapture log;
    Launch();
    albom->gameObject()->SetActive(true);
    EXPECT_EQ(albom->free, c.shown);
    EXPECT_EQ(AlbomScript::currentSkin, c.usedSkin);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentSkin"), c.usedSkin);
    const auto lines = log.Lines();
    // Only the start of the line is compared, so the rest of the message may change freely. The
    // sound save must not produce such a line.
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("save: \""); }), c.logged);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(Open(k), c.shown[k] == '1') << k;
}

INSTANTIATE_TEST_SUITE_P(
    Saves, AlbomSaveTest,
    ::testing::Values(SaveCase{"sound", "000010000100", 2, "000010000100", 2, false},
                      SaveCase{"countBehindThePage", "000010000100", 1, "000010000100", 2, true},
                      SaveCase{"notAnOrder", "100000000000", 1, "000000000100", 1, true},
                      SaveCase{"garbage", "hello", 3, "000010010100", 3, true},
                      SaveCase{"allOpenCountLow", "111111111111", 4, "111111111111", 12, true},
                      SaveCase{"pageMissing", nullptr, 3, "000010010100", 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
