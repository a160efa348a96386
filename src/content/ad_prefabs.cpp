/*
 * Builds three canvas overlays and hands them on: the countdown plate and the connection notice
 * through MainManager's fields, the debug panel as the returned component. In each one the root
 * object is switched off before its behaviour is added, so the behaviour wakes only after its
 * fields are filled. The debug holder is the one root switched back on here; the plate, the dark
 * cover and the message card are left inactive for other code to show.
 */
#include "content/ad_prefabs.h"

#include <cmath>
#include <numbers>
#include <string>

#include "ads/ab_test_debug.h"
#include "ads/debug_branch.h"
#include "ads/no_internet_circle.h"
#include "ads/no_touch_plash_s.h"
#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/main_manager.h"
#include "levels_other/sl_timer.h"
#include "platform/core/branches.h"

namespace smile {
namespace {
using namespace engine;

// Both the angle and the fade divide by this count, so the ring stays evenly spaced and keeps its
// fade if the number changes. With 8, the dots stand 45 degrees apart.
constexpr int kCircleDots = 8;

// A ring of dots fading round the circle, so its turning shows.
GameObject* BuildCircle(GameObject* parent, Vector2 pos) {
    GameObject* circle = ui::Node("circle", parent, {150, 150}, pos);
    for (int i = 0; i < kCircleDots; ++i) {
        // Dot i stands i/8 of a full turn from the right-hand side, on a radius of 60: dot 0 is at
        // (60, 0) and dot 2 at (0, 60).
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleDots;
        Image* dot = ui::Picture("dot" + std::to_string(i), circle, Sprite::Shape(ShapeKind::Circle), {30, 30},
                                 {60 * std::cos(a), 60 * std::sin(a)});
        dot->color = palette::blue;
        // Alpha falls in equal steps of 0.1, from 1 on dot 0 to 0.3 on dot 7, so the last dot is
        // still visible and the jump back to dot 0 marks the head of the ring.
        dot->color.a = 1.f - 0.8f * static_cast<float>(i) / kCircleDots;
    }
    circle->AddComponent<NoInternetCircle>();
    return circle;
}

// A line and a NEXT button per feature branch, under a note on when they take effect.
void BuildDebugBranchRows(ABTestDebug& debug, GameObject* panel, const std::vector<DebugBranch>& branches,
                          const std::string& overridesFile) {
    ui::OneLine(ui::Label("branchesNote", panel, "Branches: apply at next start; --branch wins", 38, palette::ink,
                          {900, 60}, {0, 400}))->bold = true;
    GameObject* rows = ui::Node("branches", panel, {900, 900}, {0, -110});
    // Row centres run down from 400 in steps of 100. Nine rows fill the 900-high node: row 8 is
    // centred at -400 and, being 90 high, ends at -445.
    const float top = 400, pitch = 100;
    for (int i = 0; i < static_cast<int>(branches.size()); ++i) {
        GameObject* row = ui::Node(branches[i].name, rows, {900, 90}, {0, top - pitch * static_cast<float>(i)});
        // The line starts empty; it is kept in branchTexts below so that the debug component can
        // write the branch's value into it.
        Text* line = ui::OneLine(ui::Label("value", row, "", 40, palette::ink, {640, 80}, {-120, 0}));
        line->alignment = TextAnchor::MiddleLeft;
        Button* step = ui::BigButton("step", row, "NEXT", palette::blue, {220, 80}, {330, 0});
        // The index is captured by value and is the same one that addresses debug.branches and
        // debug.branchTexts, so rows have to be built in the list's order, with none skipped.
        step->onClick.Add({&debug, "StepBranch"}, [d = &debug, i] { d->StepBranch(i); });
        // A value from the command line wins over a stored one, so its button is disabled and
        // greyed rather than left to suggest that a step would count.
        if (Branches::FromCommandLine(branches[i].name)) {
            step->interactable = false;
            step->gameObject()->GetComponent<Image>()->color = palette::softInk;
        }
        debug.branchTexts.push_back(line);
    }
    debug.branches = branches;
    debug.overridesFile = overridesFile;
}

}  // namespace

GameObject* BuildNoTouchPlash(GameObject* canvas, MainManager& mm) {
    // Under the level's title, over its progress bar: the one band that no emoji, no control
    // and no panel's button takes, in a window of any shape.
    Image* plate = ui::Panel("noTouchPlash", canvas, {420, 100}, {0, -250}, palette::ink, 0.5f, true, {0.5f, 1});
    plate->color.a = 0.85f;
    plate->raycastTarget = false;  // a touch goes to the game, and cancels the count there
    GameObject* g = plate->gameObject();
    g->SetActive(false);  // wired before it wakes
    Text* text = ui::OneLine(ui::Label("text", g, "Ads In 5", 56, Color::white(), {380, 90}));
    text->bold = true;
    auto* plash = g->AddComponent<NoTouchPlashS>();
    // The link is made only if the special countdown plate already exists at this moment;
    // otherwise neighbour keeps its default.
    if (mm.SlTimer && mm.SlTimer->panel) plash->neighbour = mm.SlTimer->panel->GetComponent<RectTransform>();
    mm.noTouchPlash = g;
    return g;
}

void BuildNoInternetNotice(GameObject* canvas, MainManager& mm) {
    GameObject* black = ui::FullScreen("blackPanel", canvas);
    black->AddComponent<Image>()->color = Color(0.05f, 0.04f, 0.08f, 0.82f);  // also takes the touches
    black->SetActive(false);
    mm.blackPanel = black;

    // The card is a sibling of the cover, not its child, so each has its own active state and both
    // must be switched on to show the notice. It is added second to be drawn on top of the cover.
    Image* card = ui::Panel("noInternetConnectionPanel", canvas, {920, 660}, {0, 40}, palette::plate);
    GameObject* c = card->gameObject();
    c->SetActive(false);
    ui::Picture("icon", c, Sprite::Emoji("📡"), {130, 130}, {0, 220});
    ui::OneLine(ui::Label("title", c, "No internet connection", 60, palette::ink, {860, 90}, {0, 105}))->bold = true;
    ui::Label("note", c, "Waiting for a connection...", 44, palette::softInk, {860, 70}, {0, 20});
    BuildCircle(c, {0, -150});
    mm.noInternetConnectionPanel = c;
}

ABTestDebug* BuildABTestDebug(GameObject* canvas, const std::vector<DebugBranch>& branches,
                              const std::string& overridesFile) {
    GameObject* holder = ui::FullScreen("ABTestDebug", canvas);
    holder->SetActive(false);  // wired before it wakes
    GameObject* dim = ui::FullScreen("dim", holder);
    dim->AddComponent<Image>()->color = palette::dim;  // also keeps taps off the level
    dim->SetActive(false);
    Image* panel = ui::Panel("panel", holder, {1000, 1500}, {0, 0}, palette::plate);
    GameObject* p = panel->gameObject();
    auto* debug = holder->AddComponent<ABTestDebug>();
    debug->panel = p;
    debug->dim = dim;
    debug->text = ui::Label("text", p, "", 56, palette::ink, {900, 90}, {0, 670});
    ui::OneLine(ui::Label("note", p, "Erases the save; plays from the next start", 34, palette::softInk, {900, 60}, {0, 605}));
    Button* off = ui::BigButton("branch0", p, "SET 0", palette::blue, {300, 110}, {-170, 510});
    off->onClick.Add({debug, "SwitchABTest"}, [debug] { debug->SwitchABTest(0); });
    Button* on = ui::BigButton("branch1", p, "SET 1", palette::blue, {300, 110}, {170, 510});
    on->onClick.Add({debug, "SwitchABTest"}, [debug] { debug->SwitchABTest(1); });
    // Rows need both a list of branches and a file to store them in. With either one empty, the
    // component's branches and overridesFile keep their defaults and the panel offers just the two
    // SET buttons and CLOSE.
    if (!overridesFile.empty() && !branches.empty()) BuildDebugBranchRows(*debug, p, branches, overridesFile);
    Button* close = ui::BigButton("closeButton", p, "CLOSE", palette::green, {400, 110}, {0, -640});
    close->onClick.Add({debug, "ActivatorPanel"}, [debug] { debug->ActivatorPanel(false); });
    // The panel is hidden before the holder is switched on, so the component wakes while nothing
    // of it shows. The dimmer was already switched off above.
    p->SetActive(false);
    holder->SetActive(true);
    return debug;
}

}  // namespace smile
