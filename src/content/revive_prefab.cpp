/*
 * Builds the screens for lives: a root with a dimmer, the card for a failed level and the card for
 * refilling lives, and a small hearts pill placed on the canvas outside that root. One RevivePanel
 * component keeps pointers to the widgets, and the buttons call back into it. All of it is wired
 * while the root is off. The root is then switched on, with the dimmer, both cards and the pill
 * still hidden, each with its own active flag.
 */
#include "content/revive_prefab.h"

#include "ads/hearts_timer.h"
#include "ads/revive_panel.h"
#include "content/interactable_look.h"
#include "content/palette.h"
#include "content/ui_kit.h"

namespace smile {
using namespace engine;

namespace {

constexpr Vector2 kTop{0.5f, 1};

// The handlers passed in capture the builders' reference parameter rp, so they refer to the
// component itself and not to a local of the builder. They can be called for as long as that
// component lives.
template <typename F>
void OnClick(Button* b, RevivePanel* panel, const char* method, F fn) {
    b->onClick.Add({panel, method}, fn);
}

// The timer sits on the label's own object, so hiding the label's parent stops both together.
HeartsTimer* AddTimer(Text* text) {
    auto* timer = text->gameObject()->AddComponent<HeartsTimer>();
    timer->timerText = text;
    return timer;
}

// Under the progress bar, between the side buttons: the hearts held and the time to the
// next one. Not a button: it sits where the bonus games' pieces are touched.
void BuildSmallPanel(GameObject* canvas, RevivePanel& rp) {
    // Anchored to the top edge, so -350 counts down from there whatever the height of the canvas.
    Image* pill = ui::Panel("heartsSmallPanel", canvas, {250, 84}, {0, -350}, palette::plate,
                            0.5f, true, kTop);
    GameObject* p = pill->gameObject();
    GameObject* star = canvas->FindChild("starPanel");
    // Created after the revive root, the pill would otherwise stay the last sibling and be drawn
    // over the root's dimmer. With the star panel at index 4 it moves to 5. The star panel must
    // already be on the canvas; without it the order is left alone.
    if (star) p->transform()->SetSiblingIndex(star->transform()->GetSiblingIndex() + 1);
    ui::Picture("heart", p, Sprite::Emoji("❤️"), {56, 56}, {-88, 0});
    Text* count = ui::OneLine(ui::Label("heartCount", p, "5", 48, palette::ink, {50, 80}, {-36, 0}));
    count->bold = true;
    rp.heartCount = count;
    rp.timer = AddTimer(ui::OneLine(ui::Label("timer", p, "", 40, palette::softInk, {130, 80}, {52, 0})));
    rp.smallPanel = p;
    // Needs its own switch, because turning the revive root on or off does not reach it.
    p->SetActive(false);
}

void BuildFailPanel(GameObject* root, RevivePanel& rp) {
    Image* card = ui::Panel("failPanel", root, {900, 1000}, {0, 60}, palette::plate);
    GameObject* c = card->gameObject();
    rp.failPanel = c;
    Text* level = ui::OneLine(ui::Label("levelText", c, "LEVEL 1 FAILED", 80, palette::red, {820, 110}, {0, 380}));
    level->bold = true;
    rp.levelText = level;
    ui::Picture("brokenHeart", c, Sprite::Emoji("💔"), {260, 260}, {0, 140});
    ui::OneLine(ui::Label("note", c, "Try again and keep your life!", 46, palette::softInk, {820, 70}, {0, -40}));

    // This button and freeRestartButton share one place: a retry for a video or one for stars.
    // RevivePanel holds both objects and can show either.
    Button* rv = ui::BigButton("rvRestartButton", c, "TRY AGAIN", palette::green, {620, 150}, {0, -190}, "🎬");
    OnClick(rv, &rp, "TryAgainButton", [&rp] { rp.TryAgainButton(); });
    rp.rvRestartButton = rv->gameObject();
    rv->gameObject()->AddComponent<InteractableLook>()->enabledColor = palette::green;
    Button* stars = ui::BigButton("freeRestartButton", c, "TRY AGAIN", palette::green, {620, 150}, {0, -190});
    OnClick(stars, &rp, "RestartLevelForStars", [&rp] { rp.RestartLevelForStars(); });
    GameObject* s = stars->gameObject();
    // Moves the caption left to make room for the star at 150 and the cost at 240. Relies on
    // BigButton naming its caption "label".
    s->FindChild("label")->transform()->SetLocalPosition({-80, 0, 0});
    ui::Picture("star", s, Sprite::Emoji("⭐"), {64, 64}, {150, 0});
    // Starts at the same 30 that BuildRevivePanel puts in costForOneHeart; change the two
    // together.
    rp.restartCostText = ui::OneLine(ui::Label("cost", s, "30", 52, palette::plate, {110, 90}, {240, 0}));
    rp.freeRestartButton = s;

    GameObject* giveUp = ui::Node("closeButton", c, {560, 100}, {0, -380});
    ui::OneLine(ui::Label("text", giveUp, "Give up and lose a life", 44, palette::softInk, {560, 100}));
    giveUp->AddComponent<Image>()->color = Color::clear();  // catches the tap around the words
    OnClick(giveUp->AddComponent<Button>(), &rp, "CloseFailPanel", [&rp] { rp.CloseFailPanel(); });
    c->SetActive(false);
}

void BuildHeartsPanel(GameObject* root, RevivePanel& rp) {
    Image* card = ui::Panel("heartsPanel", root, {900, 1000}, {0, 60}, palette::plate);
    GameObject* c = card->gameObject();
    rp.heartsPanel = c;
    // Narrower than the fail card's title, to clear the cross: the header ends at x 320, and the
    // cross, centred at 450 - 70 = 380, begins at 330.
    Text* header = ui::OneLine(ui::Label("headerText", c, "Refill Lives", 84, palette::ink, {640, 110}, {0, 380}));
    header->bold = true;
    rp.headerText = header;
    Button* cross = ui::RoundIconButton("exitCross", c, "✖️", 100, {-70, -70}, {1, 1});
    OnClick(cross, &rp, "CloseHeartPanel", [&rp] { rp.CloseHeartPanel(); });
    rp.exitCross = cross->gameObject();

    GameObject* row = ui::Node("hearts", c, {800, 150}, {0, 200});
    for (int i = 0; i < 5; ++i) {
        // Five places centred on the row: x = -300, -150, 0, 150, 300.
        const Vector2 at{(i - 2) * 150.f, 0};
        ui::Picture("slot" + std::to_string(i), row, Sprite::Emoji("🤍"), {120, 120}, at);
        // Lies exactly over its pale slot, so hiding a red heart uncovers an empty one. Only the
        // red ones are kept, from left to right.
        rp.heartsImage.push_back(ui::Picture("heart" + std::to_string(i), row, Sprite::Emoji("❤️"), {120, 120}, at)->gameObject());
    }

    GameObject* full = ui::Node("fullHeartsObject", c, {820, 300}, {0, -150});
    ui::OneLine(ui::Label("text", full, "Your lives are full!", 60, palette::green, {820, 100}, {0, 40}))->bold = true;
    rp.fullHeartsObject = full;

    // Takes the same area as fullHeartsObject; the two are alternatives, and RevivePanel holds
    // both.
    GameObject* notFull = ui::Node("notFullHeartsObject", c, {820, 560}, {0, -160});
    ui::OneLine(ui::Label("next", notFull, "Next life in", 46, palette::softInk, {400, 70}, {-90, 180}));
    Text* countdown = ui::OneLine(ui::Label("timer", notFull, "00:00", 56, palette::ink, {200, 80}, {200, 180}));
    countdown->bold = true;
    // This timer is not stored: rp.timer is the pill's.
    AddTimer(countdown);
    // The caption is empty because costText and adText below are two faces for the same spot, a
    // price in stars or a free video.
    Button* buy = ui::BigButton("buyButton", notFull, "", palette::green, {620, 160}, {0, 20});
    OnClick(buy, &rp, "BuyHearts", [&rp] { rp.BuyHearts(); });
    GameObject* b = buy->gameObject();
    ui::Picture("heart", b, Sprite::Emoji("❤️"), {70, 70}, {-220, 0});
    Text* plus = ui::OneLine(ui::Label("plusHeartsCount", b, "+1", 60, palette::plate, {120, 100}, {-120, 0}));
    plus->bold = true;
    rp.plusHeartsCount = plus;
    GameObject* price = ui::Node("costText", b, {300, 120}, {120, 0});
    ui::Picture("star", price, Sprite::Emoji("⭐"), {64, 64}, {-90, 0});
    rp.costForAllHearts = ui::OneLine(ui::Label("cost", price, "0", 56, palette::plate, {180, 100}, {40, 0}));
    rp.costText = price;
    GameObject* video = ui::Node("adText", b, {300, 120}, {120, 0});
    ui::Picture("video", video, Sprite::Emoji("🎬"), {64, 64}, {-90, 0});
    ui::OneLine(ui::Label("text", video, "FREE", 56, palette::plate, {180, 100}, {40, 0}))->bold = true;
    rp.adText = video;
    rp.notFullHeartsObject = notFull;
    // On the card itself, not in either group, so the clock and the note show whether or not the
    // lives are full.
    ui::Picture("clock", c, Sprite::Emoji("⏳"), {90, 90}, {0, -300});
    ui::OneLine(ui::Label("note", c, "Lives come back by themselves", 46, palette::softInk, {820, 70}, {0, -390}));
    c->SetActive(false);
}

}  // namespace

RevivePanel* BuildRevivePanel(GameObject* canvas) {
    GameObject* root = ui::FullScreen("revivePanel", canvas);
    root->SetActive(false);  // wired before it wakes
    auto* rp = root->AddComponent<RevivePanel>();
    rp->costForOneHeart = 30;  // three wins' stars: a replay is a real choice
    GameObject* dim = ui::FullScreen("backGround", root);
    dim->AddComponent<Image>()->color = palette::dim;  // takes every touch while a panel is up
    dim->SetActive(false);
    rp->backGround = dim;
    BuildFailPanel(root, *rp);
    BuildHeartsPanel(root, *rp);
    BuildSmallPanel(canvas, *rp);
    Text* debug = ui::Label("reviveDebug", root, "", 30, palette::softInk, {300, 50}, {0, 30}, {0.5f, 0});
    debug->gameObject()->SetActive(false);  // for the debug panel
    rp->reviveDebug = debug;
    // Last, so that RevivePanel wakes with its fields filled in.
    root->SetActive(true);
    return rp;
}

}  // namespace smile
