/*
 * Builds the canvas objects for the easy or hard choice of a special level, and the countdown
 * plate of the hard one. Each builder makes its objects first, then hands them to a component that
 * runs them, SLDifficultySelection or SLTimer, both linked to the MainManager. The links are read
 * during the calls, so the manager's SlTimer and offer panels have to be set before them.
 */
#include "content/difficulty_prefab.h"

#include <string>

#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/main_manager.h"
#include "levels_other/sl_difficulty_selection.h"
#include "levels_other/sl_timer.h"
#include "levels_other/special_level.h"
#include "platform/core/join_text.h"

namespace smile {
using namespace engine;

namespace {

constexpr Vector2 kTop = {0.5f, 1};

// The line is a std::string because the hard card's text is joined at run time; the other texts
// are literals and can stay pointers.
struct Choice {
    const char* name;
    const char* emoji;
    const char* title;
    std::string line;
    int stars;
    Color color;
    float y;
};

// The emoji, 200 wide at -290, ends at -190 and the title, 480 wide at 110, starts at -130, which
// leaves 60 between them. A longer title needs a smaller font, not a wider box.
Button* ChoiceCard(GameObject* root, const Choice& c) {
    Image* card = ui::Panel(c.name, root, {860, 380}, {0, c.y}, palette::plate);
    GameObject* g = card->gameObject();
    auto* button = g->AddComponent<Button>();
    ui::Picture("emoji", g, Sprite::Emoji(c.emoji), {200, 200}, {-290, 0});
    ui::OneLine(ui::Label("title", g, c.title, 90, c.color, {480, 120}, {110, 100}))->bold = true;
    ui::OneLine(ui::Label("line", g, c.line, 44, palette::softInk, {520, 70}, {110, 0}));
    Image* pill = ui::Panel("stars", g, {240, 100}, {110, -100}, c.color, 0.5f, false);
    // The whole card is one button, so the pill must not take the tap meant for it.
    pill->raycastTarget = false;
    ui::Picture("star", pill->gameObject(), Sprite::Emoji("⭐"), {70, 70}, {-60, 0});
    ui::Label("amount", pill->gameObject(), JoinText("+", std::to_string(c.stars)), 54, palette::plate, {120, 90}, {40, 0})
        ->bold = true;
    return button;
}

// The plain play button of an offer leads to the choice instead of a video.
void OpenFrom(SpecialLevel& offer, SLDifficultySelection& difficulty) {
    if (!offer.button) return;
    ObjectRef<SpecialLevel> from = &offer;
    ObjectRef<SLDifficultySelection> to = &difficulty;
    // The listener outlives this call, so it holds ObjectRefs and tests them at each tap. Setting
    // clicked before Hide makes a second tap on the same offer do nothing.
    offer.button->onClick.Add({&offer, "ChooseDifficulty"}, [from, to] {
        if (!from || !to || from->clicked) return;
        from->clicked = true;
        from->Hide();
        to->gameObject()->SetActive(true);
    });
}

}  // namespace

void BuildSlTimerPanel(GameObject* canvas, MainManager& mm) {
    // In the band under the title that no emoji and no control takes.
    Image* plate = ui::Panel("slTimerPanel", canvas, {300, 100}, {0, -250}, palette::red, 0.5f, true, kTop);
    plate->raycastTarget = false;
    GameObject* g = plate->gameObject();
    ui::Picture("icon", g, Sprite::Emoji("⏱️"), {70, 70}, {-95, 0});
    Text* text = ui::OneLine(ui::Label("text", g, "00:00", 60, palette::plate, {180, 90}, {35, 0}));
    text->bold = true;
    g->SetActive(false);
    SLTimer& timer = *mm.SlTimer;
    timer.panel = g;
    timer.text = text;
    timer.mainManager = &mm;
    // The seconds become hours here: 30 / 3600 is about 0.0083.
    timer.claimCooldown = kHardLevelSeconds / 3600;
}

SLDifficultySelection* BuildDifficultyPanel(GameObject* canvas, MainManager& mm) {
    GameObject* root = ui::FullScreen("difficultyPanel", canvas);
    root->SetActive(false);  // wired before it wakes
    auto* d = root->AddComponent<SLDifficultySelection>();
    GameObject* dim = ui::FullScreen("background", root);
    d->background = dim->AddComponent<Image>();
    ui::OneLine(ui::Label("title", root, "CHOOSE YOUR CHALLENGE", 76, palette::plate, {960, 120}, {0, 500}))->bold = true;
    const auto seconds = static_cast<int>(kHardLevelSeconds);
    Button* easy = ChoiceCard(root, {"panelEasy", "😌", "EASY", "Take all the time you like", 10, palette::green, 250});
    Button* hard = ChoiceCard(root, {"panelHard", "🔥", "HARD",
                                     JoinText("Beat the clock: ", std::to_string(seconds), " seconds"), 20, palette::red, -200});
    easy->onClick.Add({d, "ClickEasy"}, [d] { d->ClickEasy(); });
    hard->onClick.Add({d, "ClickHard"}, [d] { d->ClickHard(); });
    d->panelEasy = easy->gameObject();
    d->panelHard = hard->gameObject();
    d->mainManager = &mm;
    d->slTimer = mm.SlTimer;
    // Either offer may be null and is then skipped; one set on the manager after this call would
    // not lead to the choice.
    for (SpecialLevel* offer : {mm.specialLevelPanel.get(), mm.specialLevelPanelOld.get()})
        if (offer) OpenFrom(*offer, *d);
    return d;
}

}  // namespace smile
