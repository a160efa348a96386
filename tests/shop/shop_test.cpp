// The skin shop in the shipped scene: defaults for a new player, saved choices read back,
// video unlocks and the wheel's pick, played through the shop's own operations.
#include <gtest/gtest.h>

#include "content/palette.h"
#include "game_flow/star_count.h"
#include "platform/core/join_text.h"
#include "platform/render/ui/image.h"
#include "shop/shop.h"
#include "shop/switch_backgrounds.h"
#include "support/shipped_scene.h"

using namespace smile;
using engine::PlayerPrefs;

namespace {

// A test writes its PlayerPrefs before Launch, because the saved choices are applied as the scene
// starts, and uses the shop pointer only after it, as it is null until then.
class ShopTest : public ShippedScene {
protected:
    // Saved keys first, as a returning player's save; then the scene's first frames.
    void Launch() {
        BuildScene();
        publisher->Fire(publisher->onReadyEvent);
        Run(0.5f);
        shop = mm->canvas->gameObject()->FindChild("shopRoot")->GetComponent<Shop>();
        ASSERT_NE(shop, nullptr);
    }
    // Finds an item by its type and its number within that type, or gives null, so callers must
    // ask for numbers the scene has.
    Element* Item(Element::OfferType type, int number) const {
        for (auto& e : shop->elements)
            if (e->type == type && e->Number() == number) return e.get();
        return nullptr;
    }
    int InUse(Element::OfferType type) const {
        int n = 0;
        for (auto& e : shop->elements) n += e->type == type && e->IsUse();
        return n;
    }
    // Backgrounds are indexed from 0 while items are numbered from 1: saved item 2 is index 1.
    bool BackgroundShown(int index) const {
        return shop->gameObject()->GetComponent<SwitchBackgrounds>()->backgrounds[static_cast<std::size_t>(index)]->activeSelf();
    }
    Shop* shop = nullptr;
};

constexpr Element::OfferType kTypes[] = {Element::OfferType::Pencil, Element::OfferType::Line,
                                         Element::OfferType::Background};

}  // namespace

TEST_F(ShopTest, NewPlayerGetsTheFreeDefaultOfEachTypeSaved) {
    Launch();
    // The type's name is the tail of its keys, as in SaveUsePencil and SaveBuyPencil1. GetInt
    // falls back to 0, so a choice that was never written fails here.
    for (auto type : kTypes) {
        const std::string name = Element::OfferTypeName(type);
        EXPECT_EQ(InUse(type), 1) << name;
        EXPECT_EQ(PlayerPrefs::GetInt("SaveUse" + name, 0), 1) << name;
        EXPECT_TRUE(PlayerPrefs::HasKey("SaveBuy" + name + "1")) << name;
    }
    EXPECT_EQ(mm->LineMaterial, "line");
    EXPECT_EQ(mm->pencil->sprite.emoji, "✏️");
    EXPECT_TRUE(BackgroundShown(0));
    EXPECT_FALSE(shop->background->gameObject()->activeSelf()) << "the shop starts closed";
}

struct SavedLine {
    int savedLine;
    const char* material;
};
class ShopSavedChoiceTest : public ShopTest, public ::testing::WithParamInterface<SavedLine> {};

TEST_P(ShopSavedChoiceTest, SavedChoicesApplyAtStartAndABadOneFallsBackToTheDefault) {
    PlayerPrefs::SetInt("SaveBuyLine2", 1);
    PlayerPrefs::SetInt("SaveUseLine", GetParam().savedLine);
    PlayerPrefs::SetInt("SaveBuyBackground2", 1);
    PlayerPrefs::SetInt("SaveUseBackground", 2);
    Launch();
    EXPECT_EQ(mm->LineMaterial, GetParam().material);
    EXPECT_EQ(InUse(Element::OfferType::Line), 1);
    EXPECT_TRUE(BackgroundShown(1));
    EXPECT_FALSE(BackgroundShown(0));
}

INSTANTIATE_TEST_SUITE_P(Saves, ShopSavedChoiceTest,
                         ::testing::Values(SavedLine{2, "lineMarker"}, SavedLine{99, "line"}, SavedLine{-3, "line"}));

// The wand is selected before each reward because AddCurrentAdAmount names no item itself. It is
// called directly in place of a watched video, with no frame in between. The label goes 1/3, 2/3,
// 3/3, and the third reward also buys the item and puts it to use.
TEST_F(ShopTest, VideoItemCountsEachRewardAndUnlocksAtTheLast) {
    Launch();
    Element* wand = Item(Element::OfferType::Pencil, 6);
    ASSERT_EQ(wand->adAmount, 3);
    EXPECT_EQ(wand->ad->text, "0/3");
    for (int watched = 1; watched <= 3; ++watched) {
        EXPECT_FALSE(wand->IsBuy());
        wand->Selected();  // asks for the video
        shop->AddCurrentAdAmount();
        EXPECT_EQ(wand->ad->text, std::to_string(watched) + "/3");
    }
    EXPECT_TRUE(wand->IsBuy());
    EXPECT_TRUE(wand->IsUse());
    EXPECT_EQ(PlayerPrefs::GetInt("SaveUsePencil"), 6);
    EXPECT_EQ(mm->pencil->sprite.emoji, "🪄");
    EXPECT_EQ(InUse(Element::OfferType::Pencil), 1);
    shop->AddCurrentAdAmount();  // a late reward with nothing waiting
    EXPECT_EQ(wand->CurrentAdAmount(), 3);
}

TEST_F(ShopTest, StarItemWithTooFewStarsChangesNothingAndOwnedOneReselectsFree) {
    Launch();
    Element* brush = Item(Element::OfferType::Pencil, 4);
    // One star short first: the refusal must leave the stars, the ownership and the saved choice
    // as they were. The exact price then goes through and leaves 0.
    StarCount::_instance()->SetStars(brush->starAmount - 1);
    brush->Selected();
    EXPECT_FALSE(brush->IsBuy());
    EXPECT_EQ(StarCount::_instance()->stars(), brush->starAmount - 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SaveUsePencil"), 1);
    StarCount::_instance()->SetStars(brush->starAmount);
    brush->Selected();
    EXPECT_EQ(StarCount::_instance()->stars(), 0);
    // Switching to the free pencil makes the next selection a real change; with 0 stars left, it
    // can only work if owning the brush is enough.
    Item(Element::OfferType::Pencil, 1)->Selected();
    brush->Selected();  // owned: no second charge
    EXPECT_EQ(StarCount::_instance()->stars(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SaveUsePencil"), 4);
}

TEST_F(ShopTest, WheelOffersOnlyItemsNotOwnedWhileThereAreAny) {
    Launch();
    for (int i = 0; i < 40; ++i) EXPECT_FALSE(shop->RandomElementToWheel()->IsBuy());
    // Leaves only the last item unowned, so the random pick has one possible answer. Once that is
    // activated too, the wheel falls back to the first item.
    for (auto& e : shop->elements)
        if (!e->IsBuy() && e != shop->elements.back()) e->Activate();
    EXPECT_EQ(shop->RandomElementToWheel(), shop->elements.back().get());
    shop->elements.back()->Activate();
    EXPECT_EQ(shop->RandomElementToWheel(), shop->elements.front().get());
}

TEST_F(ShopTest, ShotsOfEachTabAndALevelDrawnWithBoughtSkins) {
    PlayerPrefs::SetInt("SAVELEVEL", 1);
    PlayerPrefs::SetInt("STARS", 120);
    Launch();
    Tap(mm->canvas->gameObject()->FindChild("shopButton"));
    Run(0.6f);
    ASSERT_TRUE(shop->background->gameObject()->activeSelf());
    const char* pages[] = {"shop_pencils", "shop_lines", "shop_backgrounds"};
    for (int tab = 0; tab < 3; ++tab) {
        Tap(shop->Panel->gameObject()->FindChild("tab" + std::to_string(tab)));
        EXPECT_TRUE(shop->panels[static_cast<std::size_t>(tab)]->gameObject()->activeSelf());
        for (int other = 0; other < 3; ++other) {
            const auto* look = shop->Panel->gameObject()->FindChild(engine::JoinText("tab", std::to_string(other)))->GetComponent<Image>();
            // Compares two yes-or-no answers, so the open tab must be blue and the other two must
            // not be.
            EXPECT_EQ(look->color == smile::palette::blue, other == tab) << "tab " << other << " with page " << tab;
        }
        Shot(pages[tab]);
    }
    // 120 stars less 50 leave 70: too few for the line at 80, enough for the brush at 60, which
    // leaves the 10 checked below. Before this purchase the line would have been affordable.
    Item(Element::OfferType::Background, 3)->Selected();  // 50 stars
    Tap(shop->Panel->gameObject()->FindChild("tab1"));
    Item(Element::OfferType::Line, 4)->Selected();  // 80 stars: too few left
    EXPECT_FALSE(Item(Element::OfferType::Line, 4)->IsBuy());
    Item(Element::OfferType::Line, 5)->Activate();  // as its videos would
    Item(Element::OfferType::Pencil, 4)->Selected();  // the brush, 60 stars
    EXPECT_EQ(StarCount::_instance()->stars(), 10);
    Tap(shop->buttonClose->gameObject());
    Run(0.6f);
    EXPECT_FALSE(shop->background->gameObject()->activeSelf());

    // Half a line, the pencil on its end.
    const engine::Vector2 from = ScreenOf(SlotOf('f', 0)), to = ScreenOf(SlotOf('s', 0));
    engine::Input::PointerDown(0, from);
    Frame();
    // Six moves in twelfths of the way, a frame each, stop halfway between the two slots with the
    // pointer still down.
    for (int i = 1; i <= 6; ++i) {
        engine::Input::PointerMove(0, from + (to - from) * (static_cast<float>(i) / 12));
        Frame();
    }
    EXPECT_EQ(mm->pencil->sprite.emoji, "🖌️");
    EXPECT_TRUE(mm->pencil->gameObject()->activeSelf());
    EXPECT_EQ(mm->LineMaterial, "lineGlow");
    Shot("level_shop_skins");
    // Released only after the shot, since the picture is of a line still being drawn.
    engine::Input::PointerUp(0, to);
    Run(0.1f);
}
