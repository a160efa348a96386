/*
 * Builds the object tree of a falling-emoji minigame and wires it up, leaving the play itself to
 * the scripts it attaches. The round button on the canvas opens the start panel, whose two buttons
 * call GrabSettingsScript. EmojiFall, on the minigame object, holds the pictures and the result
 * panel, while BonusLevelTime, on the flow's own object, holds the minigame, the round button and
 * its time label. The field, the minigame, the button and both panels start inactive. `mm.fields`
 * must be set before the build, as the falling field goes under it and the minigame object beside
 * it.
 */
#include "content/grab_minigame_prefab.h"

#include <string>

#include "content/palette.h"
#include "content/ui_kit.h"
#include "content/world_sprite.h"
#include "game_flow/main_manager.h"
#include "levels_other/bonus_level_time.h"
#include "levels_other/emoji_fall.h"
#include "levels_other/fall_ball.h"
#include "levels_other/grab_close_settings_script.h"
#include "levels_other/grab_settings_script.h"
#include "platform/physics/box_collider.h"

namespace smile {
using namespace engine;

namespace {

// The first entry is also the template ball's picture; the whole list is copied into EmojiFall in
// this order.
constexpr const char* kEmojis[] = {"😀", "😂", "😍", "😎", "🤩", "😜", "🥳", "😇", "🤪", "😻"};
// Just above the top of the screen, so each emoji falls into view.
constexpr float kTemplateY = 8.5f, kEmojiScale = 1.3f;

void BuildFallField(GameObject* fields) {
    GameObject* field = GameObject::Create(EmojiFall::kFieldName, fields);
    GameObject* ball = GameObject::Create("ball", field);
    ball->transform()->SetLocalPosition({0, kTemplateY, 0});
    ball->transform()->SetLocalScale({kEmojiScale, kEmojiScale, 1});
    AddWorldSprite(ball, Sprite::Emoji(kEmojis[0]), Color::white(), 20);
    // The size is given before scaling: with kEmojiScale the 1.2 square covers 1.2 × 1.3 = 1.56
    // units each way.
    ball->AddComponent<BoxCollider>()->size = {1.2f, 1.2f, 0};
    ball->AddComponent<FallBall>();
    ball->SetActive(false);
    field->SetActive(false);
}

// Has to be called before Card: later siblings draw over earlier ones, so the dimmer must come
// first to lie under the card.
GameObject* Dimmer(GameObject* root) {
    GameObject* black = ui::FullScreen("black", root);
    black->AddComponent<Image>()->color = palette::dim;  // also keeps taps off the level
    return black;
}

Image* Card(GameObject* root, const std::string& title, const std::string& note) {
    Image* card = ui::Panel("panel", root, {880, 900}, {0, 40}, palette::plate);
    GameObject* c = card->gameObject();
    ui::OneLine(ui::Label("title", c, title, 80, palette::ink, {640, 110}, {0, 340}))->bold = true;  // clear of the close button
    ui::OneLine(ui::Label("note", c, note, 44, palette::softInk, {800, 70}, {0, 240}));
    return card;
}

GrabSettingsScript* BuildStartPanel(GameObject* canvas) {
    GameObject* root = ui::FullScreen("grabSettings", canvas);
    // Switched off before the script is added, so `black` and `button` are already set when the
    // panel is first shown.
    root->SetActive(false);
    auto* panel = root->AddComponent<GrabSettingsScript>();
    panel->black = Dimmer(root);
    GameObject* c = Card(root, "GRAB EMOJIS!", "Tap the falling emojis: +2 stars each")->gameObject();
    ui::Picture("emoji", c, Sprite::Emoji("🤩"), {260, 260}, {0, 40});
    Button* go = ui::BigButton("button", c, "PLAY", palette::green, {560, 150}, {0, -250});
    GameObject* icons = ui::Node("icons", go->gameObject(), {100, 100}, {-215, 0});
    // Puts the icons before the children the button already has, so those draw over them.
    icons->transform()->SetAsFirstSibling();
    ui::Picture("video", icons, Sprite::Emoji("🎬"), {90, 90});
    go->onClick.Add({panel, "LetsGoClick"}, [panel] { panel->LetsGoClick(); });
    panel->button = go->gameObject();
    Button* close = ui::RoundIconButton("closeButton", c, "✖️", 110, {-75, -75}, {1, 1});
    close->onClick.Add({panel, "Close"}, [panel] { panel->Close(); });
    return panel;
}

GameObject* BuildResultPanel(GameObject* canvas) {
    GameObject* root = ui::FullScreen("grabCloseSettings", canvas);
    root->SetActive(false);
    auto* panel = root->AddComponent<GrabCloseSettingsScript>();
    panel->black = Dimmer(root);
    GameObject* c = Card(root, "TIME'S UP!", "Stars you grabbed")->gameObject();
    ui::Picture("star", c, Sprite::Emoji("⭐"), {170, 170}, {-150, 40});
    // The star spans -235 to -65 and this 300-wide box, centred on 90, starts at -60, so the two
    // sit side by side with 5 units between them.
    Text* total = ui::OneLine(ui::Label("textCollected", c, "+0", 120, palette::ink, {300, 160}, {90, 40}));
    total->bold = true;
    panel->textCollected = total;
    Button* collect = ui::BigButton("button", c, "COLLECT", palette::green, {560, 150}, {0, -250});
    collect->onClick.Add({panel, "CollectClick"}, [panel] { panel->CollectClick(); });
    panel->button = collect->gameObject();
    return root;
}

// Under the star counter, at the column's edge, clear of the countdown plates' band and of
// the field, as big as the merge board's button under it: the emoji to tap and the time left
// until the next day's game.
Button* BuildButton(GameObject* canvas, BonusLevelTime& game) {
    // Measured from the canvas's top centre. The button is 120 wide and its centre is 76 inside
    // the column's edge, which leaves 76 - 60 = 16 units of margin.
    constexpr Vector2 kAt{ui::kColumnHalfWidth - 76, -315};
    Button* button = ui::RoundIconButton("grabButton", canvas, "🎁", 120, kAt, {0.5f, 1});
    Text* time = ui::OneLine(ui::Label("textTime", button->gameObject(), "00:00:00", 30, palette::ink, {130, 40}, {0, -82}));
    time->bold = true;
    game.textTime = time;
    button->gameObject()->SetActive(false);
    return button;
}

}  // namespace

void BuildGrabMinigame(GameObject* canvas, MainManager& mm) {
    BuildFallField(mm.fields);
    GameObject* minigame = GameObject::Create("grabMinigame", mm.fields->parent());
    minigame->SetActive(false);
    auto* fall = minigame->AddComponent<EmojiFall>();
    for (const char* e : kEmojis) fall->emojis.push_back(Sprite::Emoji(e));

    // Sits on the flow's object rather than on the button, so hiding the button does not switch
    // this script off too.
    auto* game = mm.gameObject()->AddComponent<BonusLevelTime>();
    game->bonuslLevel = minigame;
    // Created as the canvas's last child; without a darkPanel it keeps that place and draws over
    // what was built before it.
    Button* button = BuildButton(canvas, *game);
    // With the HUD: the win and fail panels' dimmer covers it.
    if (mm.darkPanel) button->transform()->SetSiblingIndex(mm.darkPanel->transform()->GetSiblingIndex());
    game->button = button->gameObject();
    GrabSettingsScript* start = BuildStartPanel(canvas);
    button->onClick.Add({start, "Open"}, [start] { start->gameObject()->SetActive(true); });
    fall->grabCloseSetting = BuildResultPanel(canvas);
}

}  // namespace smile
