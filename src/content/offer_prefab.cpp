/*
 * Builds one offer overlay: a full-screen backdrop, a card with texts and a gift picture, and the
 * buttons, with the pieces stored in the fields of the SpecialLevel on the root. The root is
 * returned inactive, so showing it is left to the caller. Both play buttons report to that
 * SpecialLevel, while the decline goes to the MainManager.
 */
#include "content/offer_prefab.h"

#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/main_manager.h"
#include "levels_other/special_level.h"

namespace smile {
using namespace engine;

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
    GameObject* preview = ui::Node("preview", c, {600, 420}, {0, 40});
    ui::Picture("emoji", preview, Sprite::Emoji("🎁"), {300, 300});
    offer->LevelPanels.push_back(preview);

    // The two play buttons share spot, size, colour and handler and differ in the 🎬 mark, so one
    // can stand in for the other without moving the layout.
    Button* play = ui::BigButton("buttonPlay", c, "PLAY", palette::green, {600, 150}, {0, -270}, "🎬");
    play->onClick.Add({offer, "Clicked"}, [offer] { offer->Clicked(); });
    offer->buttonPlay = play;
    Button* plain = ui::BigButton("button", c, "PLAY", palette::green, {600, 150}, {0, -270});
    plain->onClick.Add({offer, "Clicked"}, [offer] { offer->Clicked(); });
    offer->button = plain;
    GameObject* decline = ui::Node("buttonNoThanks", c, {500, 100}, {0, -420});
    ui::Label("text", decline, "No thanks", 50, palette::softInk, {500, 100});
    decline->AddComponent<Image>()->color = Color::clear();  // catches the tap around the words
    auto* noThanks = decline->AddComponent<Button>();
    // The manager is looked up at the tap, not captured, so the panel can be built before the
    // instance exists.
    noThanks->onClick.Add({offer, "NoThanksBonusLevel"}, [] { MainManager::_instance->NoThanksBonusLevel(); });
    offer->buttonNoThanks = noThanks;
    return offer;
}

}  // namespace smile
