/*
 * Assembles the sticker album from two separate trees under the canvas: the entry, with its icon
 * and pop-up, and the page with a dimmer behind it. ShopScript on the entry holds the page, and
 * tapping the icon activates it; AlbomScript on the page holds the buttons and the parts of the
 * opening animation. Build order matters throughout, because later siblings draw over earlier ones
 * and some children are expected at fixed positions. The page and the entry are inactive while
 * they are filled, so their scripts do not wake half wired.
 */
#include "content/album_prefab.h"

#include <array>
#include <string>

#include "content/interactable_look.h"
#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/albom_script.h"
#include "game_flow/main_manager.h"
#include "game_flow/open_pop_up_jmp.h"
#include "game_flow/shop_pop_up_script.h"
#include "game_flow/shop_script.h"
#include "game_flow/spark_burst.h"
#include "platform/core/join_text.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/shadow.h"

namespace smile {
namespace {
using namespace engine;

// One entry of the page's layout. The backing, the cover and the question mark all take their size
// from `size`, so resizing a sticker needs a change in the table alone.
struct Sticker {
    const char* emoji;
    Vector2 at;  // on the page, from its centre
    float size;
};

// The page in four bands of the sea, from the surface to the sand. The opening order reveals
// the crab first and keeps the whale, the page's centre, for the last and dearest sticker.
constexpr std::array<Sticker, AlbomScript::kStickers> kStickers{{
    {"🐬", {-290, 440}, 210},  // 0
    {"🐙", {300, -90}, 220},   // 1
    {"🦭", {290, 450}, 200},   // 2
    {"🐢", {-300, 180}, 210},  // 3
    {"🐠", {10, 470}, 180},    // 4
    {"🐡", {310, 190}, 180},   // 5
    {"🐳", {0, 170}, 270},     // 6
    {"🐚", {10, -360}, 170},   // 7
    {"🦈", {-290, -90}, 230},  // 8
    {"🦀", {-300, -350}, 190}, // 9
    {"🦑", {10, -110}, 200},   // 10
    {"🦞", {300, -350}, 200},  // 11
}};

constexpr Color kSea = Color::FromBytes(206, 238, 252);
constexpr Color kDeep = Color::FromBytes(48, 110, 170);
constexpr Color kSilhouette = Color(0.12f, 0.3f, 0.5f, 0.5f);
constexpr Color kCover = Color(1, 1, 1, 0.7f);
constexpr Vector2 kPageSize{960, 1480};
constexpr Vector2 kTop{0.5f, 1};

// A sticker's picture, on a white round backing, and its cover. Closed, the picture is a
// faint silhouette under the cover; open, it shows in full colour.
void BuildSticker(GameObject* page, int k, const Sticker& s) {
    // The picture and its cover are siblings on the page, added in that order, so the cover lies
    // on top and can be switched or moved without affecting the picture.
    GameObject* g = ui::Node(JoinText("sticker", std::to_string(k)), page, {s.size, s.size}, s.at);
    auto* backing = g->AddComponent<Shadow>();  // drawn under the picture: the sticker's white edge
    backing->color = Color(1, 1, 1, 0.95f);
    backing->radius = 0.5f;
    backing->effectDistance = {0, -4};
    backing->spread = 22;
    auto* picture = g->AddComponent<Image>();
    picture->sprite = Sprite::Emoji(s.emoji);
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    picture->color = kSilhouette;

    // The cover is a tenth wider than the picture so that no edge of the silhouette sticks out:
    // the 270 sticker gets a 297 circle. The question mark is the cover's child and therefore
    // disappears with it.
    Image* cover = ui::Picture(JoinText("cover", std::to_string(k)), page, Sprite::Shape(ShapeKind::Circle), {s.size * 1.1f, s.size * 1.1f}, s.at);
    cover->color = kCover;
    ui::OneLine(ui::Label("mark", cover->gameObject(), "?", static_cast<int>(s.size * 0.45f), kDeep, {s.size, s.size}))->bold = true;
}

GameObject* BuildOpenButton(GameObject* page, AlbomScript& albom) {
    Button* open = ui::BigButton("openButton", page, "OPEN", palette::green, {500, 150}, {-200, -600});
    GameObject* g = open->gameObject();
    // The look component gets the same green the button was built with; change the two together.
    g->AddComponent<InteractableLook>()->enabledColor = palette::green;
    // The label moves left to make room for the price, whose 230-wide node centred at 120 spans 5
    // to 235, inside the button's half width of 250.
    g->FindChild("label")->transform()->SetLocalPosition({-95, 0, 0});
    // The label made by BigButton comes first, so anything added to the button before this node
    // would shift the price from its expected child index.
    GameObject* price = ui::Node("price", g, {230, 120}, {120, 0});  // child 1
    ui::Picture("star", price, Sprite::Emoji("⭐"), {64, 64}, {-70, 0});
    ui::OneLine(ui::Label("cost", price, "100", 60, palette::plate, {150, 100}, {40, 0}))->bold = true;
    open->onClick.Add(&albom, "ClickOpen", [](AlbomScript& a) { a.ClickOpen(); });
    return g;
}

GameObject* BuildVideoButton(GameObject* page, AlbomScript& albom) {
    Button* video = ui::BigButton("buttonShow", page, "+100", palette::orange, {380, 150}, {255, -600}, "🎬");
    GameObject* g = video->gameObject();
    g->AddComponent<InteractableLook>()->enabledColor = palette::orange;
    // The text moves right of centre, between the clapper icon and the star that is added at 135.
    g->FindChild("label")->transform()->SetLocalPosition({30, 0, 0});
    ui::Picture("star", g, Sprite::Emoji("⭐"), {56, 56}, {135, 0});
    video->onClick.Add(&albom, "GetStars", [](AlbomScript& a) { a.GetStars(); });
    return g;
}

// The opening: the dimmer, the sticker pack to tap, its burst and the sticker that flies.
void BuildOpening(GameObject* page, AlbomScript& albom) {
    // The dimmer is a child of the page but has to reach past its 960 by 1480 area, hence the 4000
    // square. It comes first among the opening's parts, so the burst, the pack, the flying sticker
    // and the sparks are drawn above it and the rest of the page below.
    GameObject* dim = ui::Node("blackP2", page, {4000, 4000});
    auto* dimmer = dim->AddComponent<Image>();
    dimmer->color = Color(0.06f, 0.1f, 0.2f, 0.86f);  // takes every touch while a sticker opens
    dim->SetActive(false);
    albom.blackP2 = dimmer;

    GameObject* hit = ui::Picture("stickerHit", page, Sprite::Emoji("✨"), {720, 720})->gameObject();
    hit->SetActive(false);
    albom.stickerHit = hit;

    Image* pack = ui::Panel("stickerSleep", page, {380, 480}, {0, 0}, palette::blue, 0.14f);
    GameObject* p = pack->gameObject();
    // The plate does not catch the tap itself; the touch goes on to the dimmer behind it.
    pack->raycastTarget = false;
    ui::Picture("wave", p, Sprite::Emoji("🌊"), {240, 240}, {0, 40});
    ui::OneLine(ui::Label("tap", p, "TAP!", 72, palette::plate, {340, 100}, {0, -160}))->bold = true;
    p->SetActive(false);
    albom.stickerSleep = p;

    Image* flying = ui::Picture("tmpSticker", page, Sprite::Emoji("🐬"), {200, 200});
    flying->gameObject()->SetActive(false);
    albom.tmpSticker = flying;

    GameObject* sparkle = ui::Node("particle", page, {10, 10});
    auto* burst = sparkle->AddComponent<SparkBurst>();
    burst->distance = 190;
    burst->seconds = 0.8f;
    // Switching the object on is what starts the burst. It is built under the inactive page and
    // switched off again below, so setting it up does not set it off.
    burst->playOnEnable = true;
    constexpr int kSparks = 10;
    for (int i = 0; i < kSparks; ++i) {
        // Even sparks are gold stars of 60, odd ones pale circles of 30, which makes five of each,
        // alternating.
        const bool star = i % 2 == 0;
        Image* spark = ui::Picture(JoinText("spark", std::to_string(i)), sparkle,
                                   Sprite::Shape(star ? ShapeKind::Star : ShapeKind::Circle), star ? Vector2{60, 60} : Vector2{30, 30});
        spark->color = star ? palette::gold : palette::plate;
    }
    sparkle->SetActive(false);
    albom.particle = sparkle;
}

AlbomScript* BuildPage(GameObject* canvas, MainManager& mm) {
    // Added to the canvas before the page, so that it darkens the game but not the album itself.
    GameObject* black = ui::FullScreen("doubleblackPanel", canvas);
    black->AddComponent<Image>()->color = palette::dim;  // takes the touches behind the album
    black->SetActive(false);
    mm.doubleblackPanel = black;

    Image* card = ui::Panel("albom", canvas, kPageSize, {0, -30}, kSea, 0.06f);
    GameObject* page = card->gameObject();
    page->SetActive(false);  // opened by its icon
    auto* albom = page->AddComponent<AlbomScript>();
    // The stickers go in before the page's other parts, so sticker k and its cover are the k-th
    // pair of children: for k = 6, the 13th and 14th. Adding anything to the page ahead of this
    // loop would shift them.
    for (int k = 0; k < AlbomScript::kStickers; ++k) BuildSticker(page, k, kStickers[static_cast<std::size_t>(k)]);

    Text* title = ui::OneLine(ui::Label("title", page, "OCEAN FRIENDS", 76, kDeep, {640, 110}, {0, 640}));
    title->bold = true;
    ui::Picture("waveLeft", page, Sprite::Emoji("🌊"), {80, 80}, {-380, 640});
    Button* close = ui::RoundIconButton("closeButton", page, "✖️", 100, {-60, -60}, {1, 1});
    close->onClick.Add(albom, "CloseAlbom", [](AlbomScript& a) { a.CloseAlbom(); });
    albom->openButton = BuildOpenButton(page, *albom);
    albom->buttonShow = BuildVideoButton(page, *albom);
    // The banner is centred on the same row, y = -600, as the open and video buttons, so it is
    // meant to stand in their place and starts hidden.
    Image* full = ui::Panel("fullAlbom", page, {640, 150}, {0, -600}, palette::gold, 0.5f);
    full->raycastTarget = false;
    ui::Picture("cup", full->gameObject(), Sprite::Emoji("🏆"), {96, 96}, {-230, 0});
    ui::OneLine(ui::Label("text", full->gameObject(), "ALBUM COMPLETE!", 58, palette::ink, {440, 110}, {60, 0}))->bold = true;
    full->gameObject()->AddComponent<OpenPopUpJmp>();
    full->gameObject()->SetActive(false);
    albom->fullAlbom = full->gameObject();
    // The opening is built last, so its dimmer also covers the buttons, the title and the banner.
    BuildOpening(page, *albom);
    return albom;
}

// The pop-up that introduces the album; its hand points at the icon once it rests there.
GameObject* BuildPopUp(GameObject* entry, GameObject* icon) {
    Image* bubble = ui::Panel("stickerPopUpPanel", entry, {560, 200}, {0, 160}, palette::plate, 0.3f);
    GameObject* b = bubble->gameObject();
    bubble->raycastTarget = false;
    // The group extends this to the hand and the texts inside, so a tap on the bubble reaches
    // whatever lies beneath it.
    b->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    ui::Picture("hand", b, Sprite::Emoji("👈"), {100, 100}, {-215, 0})->gameObject()->AddComponent<OpenPopUpJmp>();
    ui::OneLine(ui::Label("title", b, "Sticker album!", 52, palette::ink, {400, 70}, {45, 32}))->bold = true;
    ui::OneLine(ui::Label("note", b, "Collect 12 ocean friends", 36, palette::softInk, {400, 56}, {45, -38}));
    auto* popUp = b->AddComponent<ShopPopUpScript>();
    popUp->shopIcon = icon;
    b->SetActive(false);
    return b;
}

}  // namespace

AlbomScript* BuildAlbum(GameObject* canvas, MainManager& mm) {
    GameObject* entry = ui::FullScreen("shop", canvas);
    entry->SetActive(false);  // shown by the ad front under the album branch
    // Taking the dark panel's index puts the entry directly below it and pushes the panel up by
    // one: with the panel at 4, the entry becomes 4 and the panel 5. Without a dark panel the
    // entry stays last on the canvas.
    if (mm.darkPanel) entry->transform()->SetSiblingIndex(mm.darkPanel->transform()->GetSiblingIndex());
    auto* shop = entry->AddComponent<ShopScript>();
    mm.shop = entry;

    // Built after the entry has been placed, so the page and its dimmer go to the end of the
    // canvas, above the HUD and the icon.
    AlbomScript* albom = BuildPage(canvas, mm);
    shop->albom = albom->gameObject();
    // Measured from the top centre of the screen: x is 115 units in from the column's left edge, y
    // is 430 below the top. The icon must be made before the pop-up, which takes a pointer to it
    // and follows it in the child order.
    Button* icon = ui::RoundIconButton("albomIcon", entry, "📔", 120, {115 - ui::kColumnHalfWidth, -430}, kTop);  // child 0; clear of the field
    icon->onClick.Add(shop, "albom.SetActive", [](ShopScript& s) { s.albom->SetActive(true); });
    icon->gameObject()->SetActive(false);
    shop->stickerPopUpPanel = BuildPopUp(entry, icon->gameObject());
    return albom;
}

}  // namespace smile
