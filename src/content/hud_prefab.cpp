/*
 * Builds the level label, progress bar and star counter at the top of the canvas, and separately
 * the status card and the star flights that other panels use. BuildHud stores the label and the
 * bar in MainManager, but the counter is found again by its path in the canvas. BuildStarFlight
 * therefore needs BuildHud to have run on the same canvas first. Each flight gets a star pool of
 * its own, started by a BurstOnShow on the source object.
 */
#include "content/hud_prefab.h"

#include "content/burst_on_show.h"
#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/level_progress.h"
#include "game_flow/main_manager.h"
#include "game_flow/pool_stars_ui.h"
#include "game_flow/star_count.h"
#include "game_flow/star_ui.h"
#include "game_flow/status_old.h"
#include "game_flow/status_titles.h"

namespace smile {
namespace {
using namespace engine;

// Anchor at the top centre of the canvas, so negative y offsets run down from the top edge.
constexpr Vector2 kTop{0.5f, 1};

// One picture per title, lowest first.
constexpr const char* kTitleEmojis[30] = {"👶", "🐣", "🤔", "📚", "🔍", "🤓", "😎", "🧠", "🤘", "👑",
                                          "🌟", "🦁", "🤖", "😄", "🤪", "🥳", "🤩", "🦄", "😍", "💪",
                                          "💎", "👽", "🤑", "🤠", "😜", "😋", "🚀", "👏", "🔥", "😊"};

// The names "starPanel" and "starCount" form the path BuildStarFlight looks up, so renaming either
// breaks the flights. The pill's right edge lies 155 - 125 = 30 units inside the column's edge.
GameObject* BuildStarCounter(GameObject* canvas) {
    Image* pill = ui::Panel("starPanel", canvas, {250, 110}, {ui::kColumnHalfWidth - 155, -140}, palette::plate, 0.5f,
                            true, kTop);
    ui::Picture("star", pill->gameObject(), Sprite::Emoji("⭐"), {76, 76}, {-70, 0});
    Text* count = ui::OneLine(ui::Label("starCount", pill->gameObject(), "0", 56, palette::ink, {140, 100}, {35, 0}));
    count->bold = true;
    // Its "white" look must still read on the white pill.
    count->gameObject()->AddComponent<StarCount>()->whiteColor = palette::ink;
    return count->gameObject();
}

void BuildProgressBar(GameObject* canvas, MainManager& mm) {
    Image* fill = ui::Bar("progressBar", canvas, {500, 30}, {0, -260}, palette::blue, Color(1, 1, 1, 0.7f), kTop);
    // ui::Bar returns the fill, and its parent is the whole bar. Hiding and the script go on the
    // parent, so the track and the fill appear and vanish together.
    GameObject* bar = fill->gameObject()->parent();
    fill->SetFillAmount(0);
    bar->SetActive(false);
    bar->AddComponent<LevelProgress>()->fill = fill;
    mm.progressBar = bar;
}

}  // namespace

// Stars burst from the win panel's "+10" and fly to the counter.
PoolStarsUI* BuildStarPool(GameObject* parent, GameObject* counter, GameObject* from) {
    GameObject* pool = ui::Node("poolStars", parent, {10, 10});
    pool->SetActive(false);  // wired before it wakes
    auto* stars = pool->AddComponent<PoolStarsUI>();
    Image* star = ui::Picture("starUI", pool, Sprite::Emoji("⭐"), {70, 70});
    // A hidden template for the pool's stars, not one of the flying stars itself.
    star->gameObject()->SetActive(false);
    stars->_template = star->gameObject()->AddComponent<StarUI>();
    stars->_template->radius = 140;
    stars->poolCount = 5;
    stars->autoExpand = true;
    stars->point = from->transform();
    stars->movePoint = counter->transform();
    pool->SetActive(true);
    return stars;
}

// Keeps the order of kTitleEmojis, so a picture's index is its title's rank, from 0 to 29.
std::vector<Sprite> TitlePictures() {
    std::vector<Sprite> pictures;
    for (const char* e : kTitleEmojis) pictures.push_back(Sprite::Emoji(e));
    return pictures;
}

GameObject* BuildStatusCard(GameObject* canvas) {
    Image* card = ui::Panel("status", canvas, {800, 330}, {0, 60}, palette::plate, 0.1f);
    GameObject* c = card->gameObject();
    auto* status = c->AddComponent<StatusOld>();
    // The card starts at the lowest rank: the first title picture, "Baby", an empty bar and 0%.
    status->_curImageStatus = ui::Picture("titlePicture", c, Sprite::Emoji(kTitleEmojis[0]), {150, 150}, {-270, 55});
    status->_curTextStatus = ui::OneLine(ui::Label("title", c, "Baby", 70, palette::ink, {450, 90}, {60, 85}));
    status->_curTextStatus->bold = true;
    ui::Label("caption", c, "IQ status", 46, palette::softInk, {450, 70}, {60, 10});
    // The percentage beside the bar, not on it: a full bar's fill would run under it.
    status->_curFillInd = ui::Bar("bar", c, {540, 56}, {-70, -95}, palette::blue, palette::barTrack);
    status->_curFillInd->SetFillAmount(0);
    // The bar spans -340 to 200 and this box 235 to 365, which leaves a gap of 35 and stays inside
    // the card's half width of 400.
    status->_curPerStatus = ui::Label("percent", c, "0%", 46, palette::ink, {130, 56}, {300, -95});
    // Right-aligned, so the percent sign stays put while the number grows from one digit to three.
    status->_curPerStatus->alignment = TextAnchor::MiddleRight;
    status->_emojiStatus = TitlePictures();
    c->SetActive(false);
    return c;
}

void BuildHud(GameObject* canvas, MainManager& mm) {
    Text* label = ui::OneLine(ui::Label("levelLabel", canvas, "", 84, palette::ink, {460, 130}, {0, -140}, kTop));
    label->bold = true;
    mm.levelLabel = label->gameObject();
    BuildProgressBar(canvas, mm);
    BuildStarCounter(canvas);
}

void BuildStarFlight(GameObject* canvas, GameObject* from) {
    // The stars aim at the number inside the pill, not at the pill's centre. The pool is added as
    // the canvas's last child, so its stars draw over what is already there.
    PoolStarsUI* pool = BuildStarPool(canvas, canvas->Find("starPanel/starCount"), from);
    from->AddComponent<BurstOnShow>()->pool = pool;
}

}  // namespace smile
