/*
 * Assembles the skin shop as a tree of canvas objects and wires it to the game. Three offer tables
 * drive it: each page builder adds one switcher component to the shop's object, then makes a cell
 * per table row and hands the cell that switcher. A row's index ties together its offer, its
 * picture or material and its item number, which is the index plus one. Pages must be built before
 * the tabs, because the tabs look their pages up in the shop's panel list.
 */
#include "content/shop_prefab.h"

#include <array>
#include <string>

#include "content/palette.h"
#include "content/selected_tab_look.h"
#include "content/ui_kit.h"
#include "game_flow/main_manager.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "shop/background.h"
#include "shop/line.h"
#include "shop/pencil.h"
#include "shop/shop.h"

namespace smile {
namespace {
using namespace engine;
using Buy = Element::OfferTypeBuy;

// What a cell of the shop sells and for what.
struct Offer {
    const char* title;
    Buy buy;
    // Unused for Free; BuildCell copies it to starAmount for Star and to adAmount for Ad, so
    // {Buy::Ad, 2} asks for two videos.
    int amount;  // stars or videos
};

// Row order is item order, so moving a row renumbers the items. The emoji table below is read with
// the same index and must stay in step.
constexpr std::array<Offer, 6> kPencilOffers{{{"Pencil", Buy::Free, 0},
                                              {"Crayon", Buy::Star, 10},
                                              {"Pen", Buy::Star, 30},
                                              {"Brush", Buy::Star, 60},
                                              {"Ink pen", Buy::Ad, 2},
                                              {"Wand", Buy::Ad, 3}}};
constexpr std::array<const char*, 6> kPencilEmojis{"✏️", "🖍️", "🖊️", "🖌️", "🖋️", "🪄"};

// Read with the same index as the array from DefineLineMaterials: "Dashes" at index 2 gets
// "lineDashed".
constexpr std::array<Offer, 6> kLineOffers{{{"Classic", Buy::Free, 0},
                                            {"Marker", Buy::Free, 0},
                                            {"Dashes", Buy::Star, 40},
                                            {"Dots", Buy::Star, 80},
                                            {"Glow", Buy::Ad, 2},
                                            {"Rainbow", Buy::Ad, 3}}};

constexpr std::array<Offer, 6> kBackgroundOffers{{{"Pastel", Buy::Free, 0},
                                                  {"Hearts", Buy::Free, 0},
                                                  {"Stars", Buy::Star, 50},
                                                  {"Clouds", Buy::Star, 100},
                                                  {"Flowers", Buy::Ad, 1},
                                                  {"Planets", Buy::Ad, 2}}};
// The first is the plain pastel tint of the camera: nothing drawn over it.
constexpr std::array<const char*, 6> kBackgroundEmojis{"", "💗", "⭐", "☁️", "🌸", "🪐"};

constexpr Color kCell = palette::barTrack;
// Alpha 0, so the dimmer starts fully transparent with only its tint set.
constexpr Color kDimClear{0.25f, 0.24f, 0.24f, 0};
constexpr Color kIdleTab = Color::FromBytes(178, 186, 246);

// The line materials of the shop, by item; the first is the game's own line.
std::array<std::string, 6> DefineLineMaterials(const MainManager& mm) {
    const Color coral = Color::FromBytes(255, 110, 120), green = Color::FromBytes(40, 180, 110),
                purple = Color::FromBytes(150, 90, 230), gold = Color::FromBytes(255, 190, 30),
                pink = Color::FromBytes(255, 90, 170), sky = Color::FromBytes(60, 170, 255);
    LineRenderer::DefineMaterial("lineMarker", {coral, LinePattern::Solid, {0, 0, 0, 0}, 1.35f});
    LineRenderer::DefineMaterial("lineDashed", {green, LinePattern::Dashed});
    LineRenderer::DefineMaterial("lineDotted", {purple, LinePattern::Dotted, {0, 0, 0, 0}, 1.2f});
    LineRenderer::DefineMaterial("lineGlow", {gold, LinePattern::Solid, {0, 0, 0, 0}, 0.8f, Color(1, 0.85f, 0.3f, 0.35f), 2.6f});
    LineRenderer::DefineMaterial("lineRainbow", {pink, LinePattern::Solid, sky});
    // The order must follow kLineOffers, and each name after the first must match one defined
    // above, since SwatchColor looks the colour up by name.
    return {mm.LineMaterial, "lineMarker", "lineDashed", "lineDotted", "lineGlow", "lineRainbow"};
}

// The swatch a line item shows: a rounded bar in the material's colour.
Color SwatchColor(const std::string& material) {
    const LineMaterialLook* look = LineRenderer::FindMaterial(material);
    // A name with no registered look falls back to blue, so the swatch still gets a colour.
    return look ? look->color : palette::blue;
}

// A background: faint emojis over the whole field, under everything else.
GameObject* BuildBackgroundPicture(GameObject* parent, const std::string& name, const char* emoji) {
    GameObject* g = GameObject::Create(name, parent);
    g->SetActive(false);
    // An empty emoji still yields an object, so the list of backgrounds keeps one entry per item
    // and its indices match the offers.
    if (*emoji == 0) return g;
    constexpr float kStep = 2.1f;
    for (int row = -5; row <= 5; ++row)
        for (int col = -5; col <= 5; ++col) {
            GameObject* tile = GameObject::Create("tile", g);
            // Odd rows move half a step, 1.05, which gives a brick pattern. Comparing with 0 also
            // works below zero, where -5 % 2 is -1 and not 1.
            const float shift = (row % 2 == 0) ? 0 : kStep / 2;
            // Rows lie 1.68 apart, so tile centres run from -8.4 to 8.4 in height and from -10.5
            // to 11.55 across.
            tile->transform()->SetLocalPosition({col * kStep + shift, row * kStep * 0.8f, 0});
            auto* sprite = tile->AddComponent<SpriteRenderer>();
            sprite->sprite = Sprite::Emoji(emoji, 0.9f);
            sprite->color = Color(1, 1, 1, 0.22f);
            sprite->sortingLayerName = "Background";
        }
    return g;
}

// A cell of a tab: the picture, the title, the mark of the item in use and the price.
template <class T>
T* BuildCell(GameObject* page, int index, const Offer& offer, Shop* shop) {
    // Three columns by two rows: index 4 gives 4 % 3 - 1 = 0 and the lower row, so {0, -215}.
    // Index 6 would land on top of index 3, so a page has room for six cells.
    const Vector2 pos{static_cast<float>(index % 3 - 1) * 295, index < 3 ? 215.f : -215.f};
    Image* body = ui::Panel("item" + std::to_string(index + 1), page, {270, 390}, pos, kCell, 0.1f, false);
    GameObject* g = body->gameObject();
    auto* item = g->AddComponent<T>();
    item->number = index + 1;
    item->typeBuy = offer.buy;
    item->shop = shop;
    if (offer.buy == Buy::Star) item->starAmount = offer.amount;
    if (offer.buy == Buy::Ad) item->adAmount = offer.amount;
    // Made with an empty sprite; the page builders set the item's icon after this returns, and
    // some also tint or resize this image.
    item->img = ui::Picture("img", g, Sprite(), {190, 190}, {0, 70});
    ui::OneLine(ui::Label("title", g, offer.title, 42, palette::ink, {250, 60}, {0, -55}))->bold = true;
    Image* mark = ui::Picture("objSelect", g, Sprite::Emoji("✅"), {76, 76}, {100, 160});
    mark->gameObject()->SetActive(false);
    item->objSelect = mark;
    // The free, star and ad prices occupy the same 250 by 70 box, so showing more than one at once
    // would overlap them.
    item->free = ui::Label("free", g, "FREE", 44, palette::green, {250, 70}, {0, -140});
    item->free->bold = true;
    GameObject* star = ui::Node("star", g, {250, 70}, {0, -140});
    ui::Picture("icon", star, Sprite::Emoji("⭐"), {58, 58}, {-55, 0});
    item->star = ui::Label("amount", star, "0", 46, palette::ink, {140, 70}, {30, 0});
    GameObject* ad = ui::Node("ad", g, {250, 70}, {0, -140});
    ui::Picture("icon", ad, Sprite::Emoji("🎬"), {58, 58}, {-55, 0});
    item->ad = ui::Label("amount", ad, "0/0", 46, palette::ink, {140, 70}, {30, 0});
    auto* button = g->AddComponent<Button>();
    button->targetGraphic = body;
    button->onClick.Add({item, "Selected"}, [item] { item->Selected(); });
    // Appended in build order, so the pencils come first, then the lines, then the backgrounds,
    // six of each.
    shop->elements.push_back(item);
    return item;
}

// Makes an empty page and appends it to the shop's panels. Its position in that list is the index
// a tab passes to SwitchPanel, so pages must be built in the order of the names in BuildTabs. The
// pages all lie at the same place on the panel.
GameObject* BuildPage(Shop* shop, GameObject* panel, const char* name) {
    GameObject* page = ui::Node(name, panel, {940, 860}, {0, -110});
    shop->panels.push_back(page->transform());
    return page;
}

void BuildPencils(Shop* shop, GameObject* page, MainManager& mm) {
    auto* sw = shop->gameObject()->AddComponent<SwitchPencils>();
    sw->spriteRenderer = mm.pencil;
    sw->defSprite = mm.pencil->sprite;
    for (std::size_t i = 0; i < kPencilOffers.size(); ++i) {
        // Takes the width of the pencil's present sprite, so a swapped pencil keeps its size in
        // the world; the shop icon below is made without that size.
        sw->pencils.push_back(Sprite::Emoji(kPencilEmojis[i], sw->defSprite.size.x));
        auto* item = BuildCell<Pencil>(page, static_cast<int>(i), kPencilOffers[i], shop);
        item->icon = Sprite::Emoji(kPencilEmojis[i]);
        item->switchPencils = sw;
        // Just the first item of each page, a free one, goes on this list, so the three page
        // builders add one apiece.
        if (i == 0) shop->autoPickTemporary.push_back(item);
    }
}

void BuildLines(Shop* shop, GameObject* page, MainManager& mm) {
    auto* sw = shop->gameObject()->AddComponent<SwitchLineMaterial>();
    sw->mainManager = &mm;
    sw->defMat = mm.LineMaterial;
    // The materials must be defined before the loop, because SwatchColor finds a look only once it
    // is registered.
    const auto materials = DefineLineMaterials(mm);
    for (std::size_t i = 0; i < kLineOffers.size(); ++i) {
        sw->materials.push_back(materials[i]);
        auto* item = BuildCell<Line>(page, static_cast<int>(i), kLineOffers[i], shop);
        item->icon = Sprite::Shape(ShapeKind::RoundedRect, {1, 0.3f}, 0.5f);
        // Shows the material's main colour alone: the swatch for Rainbow is pink, without its sky
        // blue.
        item->img->color = SwatchColor(materials[i]);
        // Replaces the 190 by 190 box from BuildCell with one close to the icon's proportions: 52
        // / 170 is about 0.31, against 0.3.
        item->img->rectTransform()->SetSizeWithCurrentAnchors({170, 52});
        item->switchLineMaterial = sw;
        if (i == 0) shop->autoPickTemporary.push_back(item);
    }
}

void BuildBackgrounds(Shop* shop, GameObject* page) {
    auto* sw = shop->gameObject()->AddComponent<SwitchBackgrounds>();
    // Created without the canvas or the page as parent, since these pictures belong to the world
    // and not to the shop panel.
    GameObject* pictures = GameObject::Create("backgrounds");
    for (std::size_t i = 0; i < kBackgroundOffers.size(); ++i) {
        sw->backgrounds.push_back(BuildBackgroundPicture(pictures, "background" + std::to_string(i + 1), kBackgroundEmojis[i]));
        auto* item = BuildCell<Background>(page, static_cast<int>(i), kBackgroundOffers[i], shop);
        // Without an emoji the cell shows a rounded square, which the next line tints.
        item->icon = *kBackgroundEmojis[i] ? Sprite::Emoji(kBackgroundEmojis[i]) : Sprite::Shape(ShapeKind::RoundedRect, {1, 1}, 0.2f);
        if (!*kBackgroundEmojis[i]) item->img->color = Color::FromBytes(255, 214, 224);
        item->switchBackgrounds = sw;
        if (i == 0) shop->autoPickTemporary.push_back(item);
    }
}

// One tab a page, in the order of the shop's pages; the tab of the page shown is the bright one.
void BuildTabs(Shop* shop, GameObject* panel) {
    static constexpr std::array<const char*, 3> kTabs{"PENCILS", "LINES", "SCENES"};
    static constexpr std::array<const char*, 3> kIcons{"✏️", "〰️", "🖼️"};
    for (int i = 0; i < 3; ++i) {
        Button* tab = ui::BigButton("tab" + std::to_string(i), panel, kTabs[static_cast<std::size_t>(i)], palette::blue,
                                    {300, 110}, {static_cast<float>(i - 1) * 310, 420}, kIcons[static_cast<std::size_t>(i)]);
        // The index is captured by value, so each tab keeps its own page number after the loop
        // moves on.
        tab->onClick.Add({shop, "SwitchPanel"}, [shop, i] { shop->SwitchPanel(i); });
        auto* look = tab->gameObject()->AddComponent<SelectedTabLook>();
        // at() throws when the page is missing, so building the tabs too early fails here instead
        // of reading past the list.
        look->page = shop->panels.at(static_cast<std::size_t>(i))->gameObject();
        look->selectedColor = palette::blue;
        look->idleColor = kIdleTab;
    }
}

}  // namespace

// Expects mm.pencil, its sprite and mm.LineMaterial to be set already, as the builders copy them
// as defaults.
Shop* BuildShop(GameObject* canvas, MainManager& mm) {
    GameObject* root = ui::FullScreen("shopRoot", canvas);
    // Sits on the root and not on the dimmer, so the shop component stays on an active object
    // while the dimmer and the panel in it are hidden.
    auto* shop = root->AddComponent<Shop>();
    GameObject* dim = ui::FullScreen("shop", root);
    dim->SetActive(false);  // shown by the shop's start and its button
    auto* dimmer = dim->AddComponent<Image>();
    dimmer->color = kDimClear;
    shop->background = dimmer;
    GameObject* panel = ui::Panel("Panel", dim, {980, 1360}, {0, -10}, palette::plate)->gameObject();
    shop->Panel = panel->transform();
    ui::OneLine(ui::Label("title", panel, "SKIN SHOP", 76, palette::ink, {520, 110}, {170, 571}))->bold = true;
    BuildPencils(shop, BuildPage(shop, panel, "pencils"), mm);
    BuildLines(shop, BuildPage(shop, panel, "lines"), mm);
    BuildBackgrounds(shop, BuildPage(shop, panel, "backgrounds"));
    BuildTabs(shop, panel);
    Button* close = ui::BigButton("closeButton", dim, "BACK", palette::orange, {300, 110}, {-530, 561}, "◀️");
    close->onClick.Add({shop, "ActivatorShop"}, [shop] { shop->ActivatorShop(false); });
    shop->buttonClose = close;

    // Anchored to the top centre, with x 115 units inside the column's left edge. Its parent is
    // the canvas, so hiding the dimmer leaves it in place.
    Button* open = ui::RoundIconButton("shopButton", canvas, "🛍️", 130, {115 - ui::kColumnHalfWidth, -290}, {0.5f, 1});
    open->onClick.Add({shop, "ActivatorShop"}, [shop] { shop->ActivatorShop(true); });
    // With the HUD, under the dimmers of the level's panels.
    if (mm.darkPanel) open->transform()->SetSiblingIndex(mm.darkPanel->transform()->GetSiblingIndex());
    return shop;
}

}  // namespace smile
