/*
 * Builds the merge board's panels as object trees and stores their widgets in the components that
 * drive them. BuildMetaPanels is the way in: it takes the components from the manager object,
 * fills the experience table, then runs one builder per panel. The builders share no state of
 * their own; what they make is reached later through the fields of UIController, SpinWheel,
 * PrizeOfferPanel and the tutorial controller. The wheel, prize panels, hints, tutorial pieces and
 * best-emoji button are left hidden, while the level bar stays visible. The board's cells must
 * already exist under the root, and the emoji catalogue should be filled first, since both are
 * read here.
 */
#include "content/meta_panels_prefab.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/interactable_look.h"
#include "content/palette.h"
#include "content/ui_kit.h"
#include "content/world_sprite.h"
#include "game_flow/scale_at_start.h"
#include "meta_game/best_emoji_rewarded_button.h"
#include "meta_game/fortune_wheel_arrow.h"
#include "meta_game/level_up_controller.h"
#include "meta_game/meta_tutorial_controller.h"
#include "meta_game/prize_offer_panel.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/single_fortune_wheel_star.h"
#include "meta_game/single_place.h"
#include "meta_game/single_price_zone.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/spin_wheel.h"
#include "meta_game/ui_controller.h"
#include "platform/core/join_text.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "shop/shop.h"

namespace smile {
namespace {
using namespace engine;
using namespace ZindleMetaGame;

// Top centre of the parent as a fraction of its size, so the level bar and the best-emoji button,
// both at y -140, hang from the top edge rather than from the middle.
const Vector2 kTop{0.5f, 1};
constexpr Color kDim = Color::FromBytes(30, 24, 40, 190);
// Laid over a button to grey it out while no video can be shown. At 200 of 255 the alpha lets
// about a fifth of the button through, so its shape stays recognisable.
constexpr Color kCover = Color::FromBytes(150, 150, 160, 200);

// The experience table. A merge pays a share of the current row, so the rows set only what a
// level-up carries over: the first level comes during the tutorial, and a second row four
// times the first keeps its excess from filling most of the next bar. Past its end the last
// row's requirement grows by itself each level.
constexpr std::array<float, 10> kRequiredExp{100, 400, 600, 800, 1000, 1250, 1500, 1750, 2000, 2500};

struct Sector {
    // The prize kind picks the sector's icon and the form of its label. The amount goes to the
    // zone as a float but is cut to a whole number for the label, so a fraction would be paid
    // without being shown.
    OfferType type;
    float amount;
    Color color;
};
// Clockwise from the top. Stars and IQ small and often, emojis to merge (a few wins' worth, as
// a win pays one), one skin.
const std::array<Sector, 8> kSectors{{
    {OfferType::Stars, 25, Color::FromBytes(255, 214, 110)},
    {OfferType::Emoji, 3, Color::FromBytes(140, 210, 255)},
    {OfferType::IQ, 10, Color::FromBytes(255, 160, 190)},
    {OfferType::Stars, 50, Color::FromBytes(170, 230, 150)},
    {OfferType::Skin, 1, Color::FromBytes(200, 170, 255)},
    {OfferType::Emoji, 5, Color::FromBytes(255, 190, 130)},
    {OfferType::IQ, 20, Color::FromBytes(120, 225, 215)},
    {OfferType::Stars, 100, Color::FromBytes(255, 140, 120)},
}};
// Small enough that SPIN and "No, thanks" stand between the wheel and the board's SPAWN button.
// Under the band of the board's hints, which may still show while the wheel is up.
constexpr float kWheelRadius = 350, kWheelY = 100;
constexpr float kWheelSpeedLost = 0.05f;  // a spin of 8 to 10 degrees a step turns 1.8 to 2.8 times, 3 to 4 s

// Switches off tap detection for the graphics already under g, inactive ones included. Call it
// after the children are added: a graphic created later keeps its own setting and could block the
// board.
void NoRays(GameObject* g) {
    for (Graphic* graphic : g->GetComponentsInChildren<Graphic>(true)) graphic->raycastTarget = false;
}

// The returned object is both the dark backdrop and the parent of the panel's contents, so one
// SetActive shows or hides the whole panel. It comes back active, and the callers hide it once
// they have filled it.
GameObject* Dimmer(const std::string& name, GameObject* canvas) {
    GameObject* g = ui::FullScreen(name, canvas);
    g->AddComponent<Image>()->color = kDim;
    return g;
}

Image* Plate(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos) {
    Image* plate = ui::Panel(name, parent, size, pos, palette::plate, 0.08f);
    plate->gameObject()->AddComponent<ScaleAtStart>();
    return plate;
}

// The bar is 420 wide and spans -210 to 210, while the circles at -240 and 240 are 110 wide and
// reach in to 185. Each circle therefore overlaps its end of the bar by 25, and being created
// later it is drawn over that end.
void BuildLevelBar(GameObject* canvas, UIController& ui) {
    GameObject* bar = ui::Node("levelBar", canvas, {560, 120}, {20, -140}, kTop);
    ui.LevelUpSlider = ui::Bar("LevelUpSlider", bar, {420, 44}, {0, 0}, palette::gold, palette::barTrack);
    ui.LevelUpSlider->SetFillAmount(0);
    ui.LevelUpSliderAnimator = bar->transform();
    // Hands back the number's text rather than the circle, because the number is the part the
    // controller has to rewrite.
    auto circle = [bar](const std::string& name, float x, Color color) {
        Image* c = ui::Panel(name, bar, {110, 110}, {x, 0}, color, 0.5f, true);
        Text* t = ui::OneLine(ui::Label("number", c->gameObject(), "1", 54, Color::white(), {96, 80}));
        t->bold = true;
        return t;
    };
    ui.LevelText = circle("LevelText", -240, palette::blue);
    ui.GoalLevelText = circle("GoalLevelText", 240, palette::softInk);
    // The helper starts both circles at "1", but the goal is one level ahead of the current one.
    ui.GoalLevelText->SetText("2");
}

// The sector's node is as large as the wheel and turns about the wheel's centre. Everything inside
// can thus be laid out as if the sector stood at the top, and the node's rotation carries wedge,
// icon, label, collider and peg to their place together.
void BuildSector(GameObject* wheel, int index, const Sector& s, const Sprite& emoji) {
    GameObject* g = ui::Node(JoinText("sector", std::to_string(index)), wheel, {2 * kWheelRadius, 2 * kWheelRadius});
    // A negative z angle turns clockwise, which matches the order of the table: index 1 is turned
    // by 45 degrees and index 2 by 90, to three o'clock.
    g->transform()->SetLocalEulerAngles({0, 0, -45.f * static_cast<float>(index)});
    Image* wedge = ui::Picture("wedge", g, Sprite::Shape(ShapeKind::Circle, {1, 1}), {2 * kWheelRadius, 2 * kWheelRadius});
    wedge->color = s.color;
    wedge->filled = true;
    wedge->fillMethod = FillMethod::Radial360;
    // Origin 2 starts the radial fill at the top. An eighth of the circle covers 45 degrees from
    // there, and turning the wedge back by 22.5 centres it on the sector's axis. The 1/8, the 45
    // and the 22.5 all assume eight sectors and have to change together with the table's size.
    wedge->fillOrigin = 2;
    wedge->SetFillAmount(1.f / 8);
    wedge->transform()->SetLocalEulerAngles({0, 0, 22.5f});
    const float half = 22.5f * Deg2Rad;
    // A kite from the hub to the rim. With radius 350 the outer corners lie at about x -134 and
    // 134, y 323, and the tip at 350. Neighbouring sectors share these corners, so the wheel has
    // no gap between prizes for the pointer to fall into.
    g->AddComponent<PolygonCollider2D>()->points = {{0, 0},
                                                     {-kWheelRadius * std::sin(half), kWheelRadius * std::cos(half)},
                                                     {0, kWheelRadius},
                                                     {kWheelRadius * std::sin(half), kWheelRadius * std::cos(half)}};
    auto* zone = g->AddComponent<SinglePriceZone>();
    zone->OfferType = s.type;
    zone->OfferAmount = s.amount;
    const char* icon = s.type == OfferType::Stars ? "⭐" : s.type == OfferType::IQ ? "🧠" : s.type == OfferType::Skin ? "🎨" : "";
    // A kind with a glyph of its own shows that glyph. When the first character is missing, the
    // picture passed in is used instead, so the wheel shows the same emoji as the prize panels.
    ui::Picture("icon", g, *icon ? Sprite::Emoji(icon) : emoji, {104, 104}, {0, 290});
    // An emoji prize of 3 reads "x3", an IQ prize of 10 reads "+10 IQ", and stars show the bare
    // number. A skin shows no amount.
    const std::string label = s.type == OfferType::Skin    ? "SKIN"
                              : s.type == OfferType::Emoji ? JoinText("x", std::to_string(static_cast<int>(s.amount)))
                              : s.type == OfferType::IQ    ? JoinText("+", std::to_string(static_cast<int>(s.amount)), " IQ")
                                                           : std::to_string(static_cast<int>(s.amount));
    Text* t = ui::OneLine(ui::Label("amount", g, label, 52, palette::ink, {150, 70}, {0, 195}));
    t->bold = true;
    // The peg on this sector's clockwise edge.
    GameObject* peg = ui::Node("peg", g, {40, 40}, {kWheelRadius * 0.93f * std::sin(half), kWheelRadius * 0.93f * std::cos(half)});
    ui::Picture("star", peg, Sprite::Shape(ShapeKind::Circle, {1, 1}), {30, 30})->color = Color::white();
    // The radius matches the 30-wide picture. The peg stands 325.5 from the centre on one edge of
    // its sector only, so eight sectors give eight pegs, 45 degrees apart, with none doubled on a
    // shared edge.
    peg->AddComponent<CircleCollider2D>()->radius = 15;
    peg->AddComponent<SingleFortuneWheelStar>();
}

// The SpinWheel component sits on the panel, and the same pointer goes to the UI controller, the
// level-up controller and the arrow. The manager must already hold a LevelUpController, because
// the result of that lookup is used unchecked. Objects are created from back to front: rim,
// sectors, hub, arrow.
void BuildWheel(GameObject* canvas, GameObject* managerObject, UIController& ui, const Sprite& emoji) {
    GameObject* panel = Dimmer("LuckWheel", canvas);
    ui.LuckWheelAnimator = panel;
    auto* wheel = panel->AddComponent<SpinWheel>();
    wheel->WheelSpeedLost = kWheelSpeedLost;
    wheel->_uiController = &ui;
    ui.spinWheel = wheel;
    managerObject->GetComponent<LevelUpController>()->spinWheel = wheel;

    Text* header = ui::OneLine(ui::Label("WheelPanelHeader", panel, "LEVEL UP!", 110, palette::gold, {900, 150}, {0, 600}));
    header->bold = true;
    header->outline = true;
    ui.WheelPanelHeader = header;
    Image* rim = ui::Panel("rim", panel, {2 * kWheelRadius + 60, 2 * kWheelRadius + 60}, {0, kWheelY}, palette::plate, 0.5f);
    GameObject* part = ui::Node("WheelPart", panel, {2 * kWheelRadius, 2 * kWheelRadius}, {0, kWheelY});
    for (std::size_t i = 0; i < kSectors.size(); ++i) BuildSector(part, static_cast<int>(i), kSectors[i], emoji);
    // Just this node is meant to turn. The rim, hub and arrow are its siblings, not its children,
    // so they keep still while the sectors and pegs go round.
    wheel->wheelObj = part->transform();
    ui.WheelPart = part->transform();
    Image* hub = ui::Panel("hub", panel, {130, 130}, {0, kWheelY}, palette::plate, 0.5f);
    ui::Picture("icon", hub->gameObject(), Sprite::Emoji("🎁"), {80, 80});
    (void)rim;

    // The pointer hangs over the top of the wheel; its trigger reaches down over the pegs.
    GameObject* arrow = ui::Node("WheelArrow", panel, {100, 110}, {0, kWheelY + kWheelRadius + 20});
    ui::Picture("picture", arrow, Sprite::Emoji("🔻"), {100, 100});
    auto* trigger = arrow->AddComponent<BoxCollider2D>();
    // The arrow stands at y 470, so the trigger runs from 365 to 455, which is 265 to 355 from the
    // wheel's centre. That takes in the pegs, at 310.5 to 340.5 when they pass the top, as well as
    // the outer part of the sector beneath. The width of 4 keeps the stretch where it touches two
    // sectors at once short.
    trigger->size = {4, 90};
    trigger->offset = {0, -60};
    trigger->isTrigger = true;
    auto* pointer = arrow->AddComponent<FortuneWheelArrow>();
    pointer->spinWheel = wheel;
    wheel->WheelArrow = pointer;

    // The rim's lower edge is at y -280 and this button's top at -290. Its bottom, at -450, meets
    // the top of the "No, thanks" area, so a larger wheel or button would make them overlap.
    Button* spin = ui::BigButton("buttonSpin", panel, "SPIN", palette::green, {480, 160}, {0, -370});
    wheel->buttonSpin = spin;
    spin->gameObject()->AddComponent<InteractableLook>()->enabledColor = palette::green;
    // Relies on the child name that BigButton gives its text. It is looked up before the video
    // face below brings in a second child called "label".
    ui.SpinButtonText = spin->gameObject()->FindChild("label");
    GameObject* forVideo = ui::Node("SpinButtonForRvText", spin->gameObject(), {480, 160});
    ui::OneLine(ui::Label("label", forVideo, "SPIN", 67, Color::white(), {300, 160}, {40, 0}))->bold = true;
    ui::Picture("icon", forVideo, Sprite::Emoji("🎬"), {90, 90}, {-150, 0});
    // The plain label and this video face fill the same space, and both are active as built. The
    // UI controller receives both so that it can switch between them.
    ui.SpinButtonForRvText = forVideo;
    // Created after the two faces so that it covers whichever one is showing.
    Image* cover = ui::Panel("SpinNoRewarded", spin->gameObject(), {480, 160}, {}, kCover, 0.5f, false);
    ui::OneLine(ui::Label("label", cover->gameObject(), "No video yet", 48, Color::white(), {420, 120}));
    ui.SpinNoRewarded = cover->gameObject();
    cover->gameObject()->SetActive(false);

    // The fully transparent image gives the button a 400 by 110 area to press. With the words
    // alone, a tap between or beside the letters could miss.
    Image* laterBody = ui::Panel("NoSpinButton", panel, {400, 110}, {0, -505}, Color(0, 0, 0, 0), 0.5f, false);
    auto* later = laterBody->gameObject()->AddComponent<Button>();
    later->targetGraphic = laterBody;
    ui::Label("label", laterBody->gameObject(), "No, thanks", 52, Color::white(), {400, 100});
    ui.NoSpinButton = later;
    panel->SetActive(false);
}

// The panel's root goes to the UI controller as the object to show, along with the picture and the
// take button. No click handler is added here.
void BuildSkinPanel(GameObject* canvas, UIController& ui) {
    GameObject* dim = Dimmer("OfferNewSkin", canvas);
    GameObject* p = Plate("panel", dim, {820, 860}, {0, 60})->gameObject();
    ui::OneLine(ui::Label("title", p, "NEW SKIN!", 84, palette::ink, {740, 120}, {0, 320}))->bold = true;
    ui::Panel("frame", p, {320, 320}, {0, 70}, palette::barTrack, 0.2f, false);
    ui._offerImageNewSkin = ui::Picture("picture", p, Sprite::Emoji("🎨"), {240, 240}, {0, 70});
    // Skin pictures may not be square; this fits them into the 240 box without stretching them,
    // leaving at least 40 to the frame on each side.
    ui._offerImageNewSkin->preserveAspect = true;
    ui::Label("caption", p, "Yours to use in the shop", 44, palette::softInk, {700, 70}, {0, -150});
    ui._offerAcceptButtonNewSkin = ui::BigButton("takeButton", p, "TAKE", palette::green, {440, 150}, {0, -300});
    ui._offerAnimatorNewSkin = dim;
    dim->SetActive(false);
}

// Children are stacked in order: ball picture, video badge, then the cover that greys out both.
// The hourglass is a child of the cover, so it disappears with it. The button is 150 wide and
// centred 110 inside the column's edge, which leaves a margin of 35.
void BuildBestEmojiButton(GameObject* canvas, BestEmojiRewardedButton& best) {
    Button* b = ui::RoundIconButton("bestEmojiButton", canvas, "", 150, {ui::kColumnHalfWidth - 110, -140}, kTop);
    best.RewardedButton = b;
    best.BallImage = ui::Picture("BallImage", b->gameObject(), Sprite::Emoji("🥚"), {96, 96});
    Image* badge = ui::Panel("video", b->gameObject(), {62, 62}, {48, -48}, palette::blue, 0.5f, false);
    ui::Picture("icon", badge->gameObject(), Sprite::Emoji("🎬"), {40, 40});
    Image* cover = ui::Panel("panelNoRewarded", b->gameObject(), {150, 150}, {}, kCover, 0.5f, false);
    best.panelNoRewarded = cover->gameObject();
    best.loading = ui::Picture("loading", cover->gameObject(), Sprite::Emoji("⏳"), {70, 70})->gameObject();
    b->gameObject()->AddComponent<ScaleAtStart>();
    b->gameObject()->SetActive(false);
}

// The three hints share one position, so they are readable only when shown one at a time. Object
// names count from 1 but the slots from 0: tutorialHint1 is `_tutorialHints[0]`.
void BuildHints(GameObject* canvas, UIController& ui) {
    const std::array<const char*, 3> texts{"Tap SPAWN to place an emoji", "Drag an emoji onto its twin to merge them!",
                                           "Out of emojis: win levels to earn more!"};
    const std::array<const char*, 3> icons{"💡", "👆", "🏆"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Above the board, between it and the level bar: over the spawn button the first
        // covered the board's last row.
        Image* hint = ui::Panel(JoinText("tutorialHint", std::to_string(i + 1)), canvas, {940, 96}, {0, 700},
                                palette::plate, 0.5f);
        ui::Picture("icon", hint->gameObject(), Sprite::Emoji(icons[i]), {80, 80}, {-400, 0});
        ui::OneLine(ui::Label("text", hint->gameObject(), texts[i], 46, palette::ink, {780, 100}, {40, 0}))->bold = true;
        hint->gameObject()->AddComponent<ScaleAtStart>();
        // Runs after the icon and text are added, so the whole hint lets taps and drags through to
        // what lies below it.
        NoRays(hint->gameObject());
        hint->gameObject()->SetActive(false);
        ui._tutorialHints[i] = hint->gameObject();
    }
}

// The plane darkens the board but not its pieces (drawn above it) nor the two tutorial cells,
// lit again over it; the finger moves above everything. The plane covers the camera's view
// and no more: a far bigger one costs a copy of its whole size every frame.
void BuildTutorialScene(GameObject* root, MetaTutorialController& tutorial, SpawnController& spawn) {
    GameObject* g = GameObject::Create("tutorial", root);
    GameObject* plane = GameObject::Create("tutorialBlackPlane", g);
    // Alpha starts at 0, so activating the plane does not darken the board by itself; the tutorial
    // controller has to raise it.
    tutorial._tutorialBlackPlane = AddWorldSprite(plane, Sprite::Shape(ShapeKind::Rect, {36, 16}), Color(0.05f, 0.04f, 0.1f, 0), 2);
    plane->SetActive(false);
    for (const char* name : {"place9", "place10"}) {
        // The names must match cells already built under the root, since nothing in this chain is
        // checked. Each pass adds one entry to the spawn places and one to the tutorial objects,
        // which keeps a cell and its lit copy in the same order in both lists.
        auto* cell = root->FindChild("cells")->FindChild(name)->GetComponent<SinglePlace>();
        spawn._tutorialSpawnPlaces.emplace_back(cell);
        GameObject* lit = GameObject::Create(std::string("lit_") + name, g);
        // World position is copied because the cell and its lit copy have different parents. It is
        // taken once, so a cell moved later would leave its highlight behind.
        lit->transform()->SetPosition(cell->transform()->position());
        AddWorldSprite(lit, Sprite::Shape(ShapeKind::RoundedRect, {1.34f, 1.34f}, 0.25f), Color::white(), 2);
        lit->SetActive(false);
        tutorial._tutorialObjects.emplace_back(lit);
    }
    GameObject* finger = GameObject::Create("tutorialFinger", g);
    GameObject* picture = GameObject::Create("picture", finger);
    // The parent's origin is the spot being pointed at. The picture is about 1.1 high and hangs
    // 0.6 lower, so its top, the fingertip, comes just under that spot, and the controller can
    // move the parent without knowing this offset.
    picture->transform()->SetLocalPosition({0.3f, -0.6f, 0});
    AddWorldSprite(picture, Sprite::Emoji("👆", 1.1f), Color::white(), 9);
    finger->SetActive(false);
    tutorial._tutorialFingerAnimator = finger;
}

}  // namespace

// Returns the panel hidden, with its text empty and its buttons unbound, so that each caller can
// attach its own payment.
PrizeOfferPanel* BuildPrizeOfferPanel(GameObject* canvas, const std::string& name, const std::string& title,
                                      const Sprite& emoji) {
    GameObject* dim = Dimmer(name, canvas);
    auto* offer = dim->AddComponent<PrizeOfferPanel>();
    // The double button keeps a margin above the card's bottom edge.
    GameObject* p = Plate("panel", dim, {820, 960}, {0, 60})->gameObject();
    ui::OneLine(ui::Label("title", p, title, 84, palette::ink, {740, 120}, {0, 380}))->bold = true;
    offer->_offerImage = ui::Picture("_offerImage", p, emoji, {240, 240}, {0, 160});
    offer->_offerText = ui::OneLine(ui::Label("_offerText", p, "", 68, palette::ink, {740, 100}, {0, -30}));
    offer->_offerText->bold = true;
    offer->_offerAcceptButton = ui::BigButton("takeButton", p, "TAKE", palette::blue, {440, 130}, {0, -175});
    // The card's lower edge is at y -480 and this button ends at -385, which leaves 95 below it;
    // the gap to the take button is 15.
    Button* twice = ui::BigButton("doubleButton", p, "x2", palette::green, {440, 130}, {0, -320}, "🎬");
    offer->_doubleOfferAcceptButton = twice;
    // Covers the double button alone, so the prize can still be taken once when there is no video.
    Image* cover = ui::Panel("noRewarded", twice->gameObject(), {440, 130}, {}, kCover, 0.5f, false);
    ui::OneLine(ui::Label("label", cover->gameObject(), "No video yet", 46, Color::white(), {400, 110}));
    offer->_offerNoRewarded = cover->gameObject();
    // The field names do not follow the prize kinds: this one holds the brain the wheel uses for
    // IQ, and the next one the star used for stars.
    offer->_slowMoOfferSprite = Sprite::Emoji("🧠");
    offer->_accuaracyOfferSprite = Sprite::Emoji("⭐");
    offer->_ballsOfferSprite = emoji;
    dim->SetActive(false);
    return offer;
}

// The manager must already carry the UI, spawn, level-up, best-emoji and tutorial components; each
// is dereferenced without a check.
void BuildMetaPanels(GameObject* canvas, GameObject* root, GameObject* manager, Shop* shop) {
    auto& ui = *manager->GetComponent<UIController>();
    auto& spawn = *manager->GetComponent<SpawnController>();
    auto& levelUp = *manager->GetComponent<LevelUpController>();
    // Drops rows that are already there, so the table holds exactly the ten above.
    levelUp._levelUps.clear();
    for (float exp : kRequiredExp) levelUp._levelUps.push_back({exp});
    const SingleDragableObject* first = spawn.GetEmojiByLevel(1);
    // The first catalogue emoji stands for an emoji prize on the wheel and in both prize panels.
    // If the catalogue has no level 1, the egg takes its place.
    const Sprite emoji = first ? first->BallSprite : Sprite::Emoji("🥚");
    ui.shop = shop;

    // The order of these calls is the stacking order on the canvas: the wheel covers the level bar
    // and hints, and the prize panels come over the wheel.
    BuildLevelBar(canvas, ui);
    BuildBestEmojiButton(canvas, *manager->GetComponent<BestEmojiRewardedButton>());
    BuildHints(canvas, ui);
    BuildWheel(canvas, manager, ui, emoji);
    ui._offer = BuildPrizeOfferPanel(canvas, "OfferPanel", "YOU WON!", emoji);
    // A top chest's reward: taken once, or twice for a video.
    PrizeOfferPanel* chest = BuildPrizeOfferPanel(canvas, "ChestPrize", "Chest opened!", emoji);
    // These handlers are added to the chest's panel only. The wheel's panel, made by the same
    // builder, gets none here, so the two payments stay apart.
    chest->_offerAcceptButton->onClick.Add(&levelUp, "GetChestUpgrade", [](LevelUpController& l) { l.GetChestUpgrade(); });
    chest->_doubleOfferAcceptButton->onClick.Add(&levelUp, "GetDoubleChestUpgradeAd",
                                                 [](LevelUpController& l) { l.GetDoubleChestUpgradeAd(); });
    ui._chestOffer = chest;
    BuildSkinPanel(canvas, ui);
    BuildTutorialScene(root, *manager->GetComponent<MetaTutorialController>(), spawn);
}

}  // namespace smile
