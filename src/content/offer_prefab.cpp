/*
 * Builds one offer panel: a full-screen root with a dimmer and a card that carries four level
 * previews, two play buttons, a loading plate and a decline. The root is off before SpecialLevel
 * is added to it, and the widgets are stored in that component's fields while it stays off.
 * Previews go into LevelPanels, whose order is the index SetPanel takes. A tap on buttonPlay goes
 * to the panel's own SpecialLevel, while the decline goes to MainManager. The panel is returned
 * still inactive.
 */
#include "content/offer_prefab.h"

#include <cmath>

#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/main_manager.h"
#include "levels_other/special_level.h"

namespace smile {
using namespace engine;

namespace {

constexpr Vector2 kPreviewSize = {600, 420}, kPreviewPos = {0, 40};
// Shared by both play buttons and the loading plate, so whichever is shown fills the same spot.
constexpr Vector2 kPlaySize = {600, 150}, kPlayPos = {0, -270};

// An empty frame, the same for each preview, so that one can replace another on the card without
// moving anything.
GameObject* Preview(const char* name, GameObject* card) {
    GameObject* preview = ui::Node(name, card, kPreviewSize, kPreviewPos);
    preview->SetActive(false);  // SetPanel shows the one of the coming level
    return preview;
}

GameObject* GiftPreview(GameObject* card) {
    GameObject* p = Preview("previewBonus", card);
    ui::Picture("emoji", p, Sprite::Emoji("🎁"), {300, 300});
    return p;
}

// Pairs round a circle, as a circle level deals them.
GameObject* CirclePreview(GameObject* card) {
    GameObject* p = Preview("previewCircle", card);
    constexpr float kRadius = 150, kEmoji = 100;
    Image* ring = ui::Picture("ring", p, Sprite::Shape(ShapeKind::Ring, {1, 1}, 0.06f), {2 * kRadius, 2 * kRadius});
    ring->color = palette::barTrack;
    const char* emojis[] = {"🐝", "🍯", "🐶", "🦴", "🔑", "🔒"};
    for (int i = 0; i < 6; ++i) {
        // Steps of 60° from the top, counter-clockwise: i = 0 gives (0, 150), i = 1 about (-130,
        // 75). Partners are neighbours in the list, so they end up side by side, 150 apart.
        const float a = static_cast<float>(i) * 3.14159265f / 3 + 3.14159265f / 2;
        ui::Picture(emojis[i], p, Sprite::Emoji(emojis[i]), {kEmoji, kEmoji}, {kRadius * std::cos(a), kRadius * std::sin(a)});
    }
    ui::Picture("finger", p, Sprite::Emoji("👆"), {90, 90}, {20, -20});
    return p;
}

// Two columns and a brush stroke joining a pair.
GameObject* PaintingPreview(GameObject* card) {
    GameObject* p = Preview("previewPainting", card);
    // The right column is shuffled so that no pair lies straight across: the rabbit in row 0 wants
    // the carrot in row 1.
    const char* left[] = {"🐰", "🐵", "🐭"};
    const char* right[] = {"🧀", "🥕", "🍌"};
    for (int i = 0; i < 3; ++i) {
        const float y = 130 - 130.f * static_cast<float>(i);
        ui::Picture(left[i], p, Sprite::Emoji(left[i]), {110, 110}, {-200, y});
        ui::Picture(right[i], p, Sprite::Emoji(right[i]), {110, 110}, {200, y});
    }
    // Centred at y 65, halfway between the rabbit's row at 130 and the carrot's at 0.
    Image* stroke = ui::Panel("stroke", p, {330, 34}, {0, 65}, palette::blue, 0.5f, false);
    stroke->transform()->SetLocalEulerAngles({0, 0, -21.5f});  // from the rabbit down to its carrot
    stroke->raycastTarget = false;
    ui::Picture("brush", p, Sprite::Emoji("🖌️"), {110, 110}, {120, 0});
    return p;
}

// A loop round two emojis and what the pair makes together.
GameObject* EncirclePreview(GameObject* card) {
    GameObject* p = Preview("previewEncircle", card);
    Image* loop = ui::Picture("loop", p, Sprite::Shape(ShapeKind::Ring, {1, 1}, 0.08f), {360, 220}, {-90, 40});
    // Lets the round ring stretch to 360 by 220. Centred at x -90, midway between the emojis at
    // -170 and -10, it goes round both.
    loop->preserveAspect = false;
    loop->color = palette::blue;
    ui::Picture("☁️", p, Sprite::Emoji("☁️"), {120, 120}, {-170, 40});
    ui::Picture("⚡", p, Sprite::Emoji("⚡"), {120, 120}, {-10, 40});
    ui::Picture("arrow", p, Sprite::Emoji("➡️"), {80, 80}, {150, 40});
    ui::Picture("⛈️", p, Sprite::Emoji("⛈️"), {130, 130}, {250, 40});
    // These two stay outside the loop: its lower edge is at 40 - 110 = -70, their tops at -90.
    ui::Picture("🐝", p, Sprite::Emoji("🐝"), {100, 100}, {-170, -140});
    ui::Picture("🌸", p, Sprite::Emoji("🌸"), {100, 100}, {0, -140});
    return p;
}

// While no video has loaded the play button waits under a "loading" plate.
void BuildLoading(SpecialLevel& offer, GameObject* card) {
    // 20 larger each way than the plate, which leaves a rim of 10 all round it.
    Image* back = ui::Panel("dackgroundButton", card, kPlaySize + Vector2{20, 20}, kPlayPos, palette::barTrack, 0.5f, false);
    back->gameObject()->SetActive(false);
    offer.dackgroundButton = back;
    Image* loading = ui::Panel("panelLoading", card, kPlaySize, kPlayPos, palette::softInk, 0.5f, false);
    GameObject* l = loading->gameObject();
    ui::Picture("icon", l, Sprite::Emoji("⏳"), {80, 80}, {-225, 0});
    ui::OneLine(ui::Label("text", l, "Loading video…", 48, palette::plate, {400, 100}, {45, 0}))->bold = true;
    l->SetActive(false);
    offer.panelLoading = loading;
}

}  // namespace

SpecialLevel* BuildOfferPanel(GameObject* canvas, const std::string& name) {
    GameObject* root = ui::FullScreen(name, canvas);
    root->SetActive(false);  // wired before anything wakes
    auto* offer = root->AddComponent<SpecialLevel>();

    GameObject* dim = ui::FullScreen("background", root);
    offer->background = dim->AddComponent<Image>();
    Image* card = ui::Panel("panel", root, {900, 1080}, {0, 60}, palette::plate);
    offer->panel = card;
    GameObject* c = card->gameObject();
    ui::OneLine(ui::Label("title", c, "BONUS LEVEL", 84, palette::ink, {820, 110}, {0, 410}))->bold = true;
    ui::OneLine(ui::Label("note", c, "A special puzzle for a special player!", 44, palette::softInk, {820, 70}, {0, 300}));
    // In the order SetPanel numbers them: any other level, circle, painting, encircle.
    for (GameObject* preview : {GiftPreview(c), CirclePreview(c), PaintingPreview(c), EncirclePreview(c)})
        offer->LevelPanels.push_back(preview);
    // After the loop, since it picks from the list filled there. All previews start hidden; 0
    // brings up the gift.
    offer->SetPanel(0);

    Button* play = ui::BigButton("buttonPlay", c, "PLAY", palette::green, kPlaySize, kPlayPos, "🎬");
    play->onClick.Add({offer, "Clicked"}, [offer] { offer->Clicked(); });
    offer->buttonPlay = play;
    // The plain variant's button: the difficulty panel binds it (content/difficulty_prefab.h).
    offer->button = ui::BigButton("button", c, "PLAY", palette::green, kPlaySize, kPlayPos);
    BuildLoading(*offer, c);
    GameObject* decline = ui::Node("buttonNoThanks", c, {500, 100}, {0, -420});
    ui::Label("text", decline, "No thanks", 50, palette::softInk, {500, 100});
    decline->AddComponent<Image>()->color = Color::clear();  // catches the tap around the words
    auto* noThanks = decline->AddComponent<Button>();
    // MainManager is looked up at the tap, so it need not exist yet when the panel is built.
    noThanks->onClick.Add({offer, "NoThanksBonusLevel"}, [] { MainManager::_instance->NoThanksBonusLevel(); });
    offer->buttonNoThanks = noThanks;
    return offer;
}

}  // namespace smile
