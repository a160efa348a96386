/*
 * Builds the quit question as a dimmed full-screen overlay with a card and two buttons, and
 * returns it inactive. The buttons call straight into the BackKey, which decides what follows; the
 * code here neither hides the panel nor ends the game.
 */
#include "content/quit_prefab.h"

#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/back_key.h"

namespace smile {
using namespace engine;

GameObject* BuildQuitPanel(GameObject* canvas, BackKey& back) {
    GameObject* panel = ui::FullScreen("quitPanel", canvas);
    panel->SetActive(false);
    panel->AddComponent<Image>()->color = palette::dim;  // takes every touch meant for the level
    Image* card = ui::Panel("card", panel, {860, 520}, {0, 60}, palette::plate);
    GameObject* c = card->gameObject();
    ui::Picture("icon", c, Sprite::Emoji("👋"), {130, 130}, {0, 150});
    ui::OneLine(ui::Label("title", c, "Quit the game?", 70, palette::ink, {760, 100}, {0, 20}))->bold = true;
    Button* stay = ui::BigButton("stayButton", c, "STAY", palette::green, {340, 130}, {-190, -150});
    // Both handlers hold a reference to `back`, so it must outlive the buttons.
    stay->onClick.Add({&back, "Stay"}, [&back] { back.Stay(); });
    Button* quit = ui::BigButton("quitButton", c, "QUIT", palette::orange, {340, 130}, {190, -150});
    quit->onClick.Add({&back, "Quit"}, [&back] { back.Quit(); });
    return panel;
}

}  // namespace smile
