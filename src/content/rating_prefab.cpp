/*
 * Builds two overlays under one canvas: the rating request, run by a TapStar, and the thank-you
 * note, run by a ThankYou. The star, rate and close buttons call the TapStar, which also holds the
 * note so it can show it. Both are left inactive, and the rating panel alone is returned.
 */
#include "content/rating_prefab.h"

#include <string>

#include "content/interactable_look.h"
#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/tap_star.h"
#include "game_flow/thank_you.h"

namespace smile {
namespace {
using namespace engine;

// ThankYou sits on the full-screen dimmer, the same object that is returned and stored in TapStar,
// so switching that object covers card, dimmer and script together.
GameObject* BuildThankYou(GameObject* canvas) {
    GameObject* dim = ui::FullScreen("thanksYou", canvas);
    dim->SetActive(false);  // wired before anything wakes
    dim->AddComponent<Image>()->color = palette::dim;
    Image* card = ui::Panel("card", dim, {860, 640}, {0, 60}, palette::plate);
    ui::Picture("heart", card->gameObject(), Sprite::Emoji("💖"), {170, 170}, {0, 170});
    ui::OneLine(ui::Label("title", card->gameObject(), "Thank you!", 80, palette::ink, {780, 110}, {0, 20}))->bold = true;
    ui::Label("note", card->gameObject(), "We'll keep making it better.", 46, palette::softInk, {780, 90}, {0, -80});
    auto* thanks = dim->AddComponent<ThankYou>();
    Button* close = ui::BigButton("closeButton", card->gameObject(), "CONTINUE", palette::green, {480, 130}, {0, -210});
    close->onClick.Add({thanks, "RatingClose"}, [thanks] { thanks->RatingClose(); });
    return dim;
}

}  // namespace

GameObject* BuildRatingPanel(GameObject* canvas) {
    GameObject* panel = ui::FullScreen("ratingPanel", canvas);
    panel->SetActive(false);  // wired before anything wakes
    panel->AddComponent<Image>()->color = palette::dim;
    Image* card = ui::Panel("card", panel, {900, 650}, {0, 60}, palette::plate);
    GameObject* c = card->gameObject();
    ui::OneLine(ui::Label("title", c, "Enjoying the game?", 64, palette::ink, {680, 100}, {0, 205}))->bold = true;
    ui::OneLine(ui::Label("note", c, "Tap a star to rate it", 46, palette::softInk, {820, 70}, {0, 115}));

    auto* tap = panel->AddComponent<TapStar>();
    for (int i = 0; i < 5; ++i) {
        // An outline star; child 0, the same star filled, lights up with the rating.
        Sprite outline = Sprite::Shape(ShapeKind::StarOutline, {1, 1});
        outline.thickness = 0.06f;
        // Centres fall at x = -320, -160, 0, 160 and 320. With stars 150 wide that leaves gaps of
        // 10, and the row stays inside the 900-wide card.
        Image* star = ui::Picture("star" + std::to_string(i + 1), c, outline, {150, 150},
                                  {(static_cast<float>(i) - 2) * 160, -25});
        star->color = palette::gold;
        star->raycastTarget = true;  // the whole square takes the tap, not just the thin outline
        // Has to stay the star's first child, since it is found by its position. It starts hidden,
        // so the panel opens with no rating lit.
        Image* filled = ui::Picture("filled", star->gameObject(), Sprite::Shape(ShapeKind::Star, {1, 1}), {150, 150});
        filled->color = palette::gold;
        filled->gameObject()->SetActive(false);
        auto* button = star->gameObject()->AddComponent<Button>();
        // `i` is captured by value because the loop moves on before a tap comes. Ratings run from
        // 1 to 5 while the stars array counts from 0, so the third star sits at index 2 and sends
        // 3.
        button->onClick.Add({tap, "Tap"}, [tap, i] { tap->Tap(i + 1); });
        tap->stars[static_cast<std::size_t>(i)] = star->gameObject();
    }
    Button* rate = ui::BigButton("RateButton", c, "RATE", palette::green, {480, 130}, {0, -205});
    // The enabled colour repeats the green the button is built with; change the two together.
    rate->gameObject()->AddComponent<InteractableLook>()->enabledColor = palette::green;
    rate->onClick.Add({tap, "RateMe"}, [tap] { tap->RateMe(); });
    tap->RateButton = rate->gameObject();
    Button* close = ui::RoundIconButton("closeButton", c, "✖️", 100, {-70, -70}, {1, 1});
    close->onClick.Add({tap, "Close"}, [tap] { tap->Close(); });

    // A sibling of the rating panel, not a child, so the note can stay up once the rating panel is
    // switched off.
    tap->thanksYou = BuildThankYou(canvas);
    return panel;
}

}  // namespace smile
