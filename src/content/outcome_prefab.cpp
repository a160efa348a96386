#include "content/outcome_prefab.h"

#include "content/hud_prefab.h"
#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/main_manager.h"
#include "game_flow/win_word.h"
#include "platform/render/particle_system.h"

namespace smile {
namespace {
using namespace engine;

// The badges grow to five times their size, so what they carry is drawn at a fifth.
constexpr float kBadgeGrowth = 5;
constexpr float kBadge = 58;
constexpr float kBadgeY = 510;  // above the status card, under the countdown plate's band

GameObject* Hidden(GameObject* g) {
    g->SetActive(false);
    return g;
}

// Laid out at its grown size and drawn at a fifth: its picture is made once at the size it
// ends at, not again at each halving it grows through.
Image* Grown(Image* picture) {
    picture->transform()->SetLocalScale(Vector3::one() / kBadgeGrowth);
    return picture;
}

GameObject* Badge(GameObject* canvas, const char* name, const char* emoji, Color color, const char* word) {
    GameObject* g = ui::Node(name, canvas, {kBadge, kBadge}, {0, kBadgeY});
    const float disc = kBadge * kBadgeGrowth, mark = disc * 0.62f;
    Grown(ui::Picture("disc", g, Sprite::Shape(ShapeKind::Circle), {disc, disc}))->color = color;
    Grown(ui::Picture("mark", g, Sprite::Emoji(emoji), {mark, mark}));
    Text* label = ui::OneLine(ui::Label("word", g, word, 90, Color::white(), {900, 130}, {0, -kBadge * 0.5f - 12}));
    label->bold = true;
    label->outline = true;
    label->transform()->SetLocalScale(Vector3::one() / kBadgeGrowth);
    return Hidden(g);
}

GameObject* WinBadge(GameObject* canvas) {
    GameObject* g = Badge(canvas, "greenWin", "✔️", palette::green, "EXCELLENT!");
    g->FindChild("word")->AddComponent<WinWord>();
    return g;
}

// The "+10" pill of a win, under the status card.
Text* BuildStarReward(GameObject* canvas, GameObject* greenWin) {
    // Below the status card: canvas y −190, written in the badge's fifth-size units.
    const float y = (-190 - kBadgeY) / kBadgeGrowth;
    Image* pill = ui::Panel("starsReward", greenWin, {240, 110}, {0, y}, Color(1, 1, 1, 0.9f), 0.5f);
    pill->transform()->SetLocalScale(Vector3::one() / kBadgeGrowth);
    ui::Picture("star", pill->gameObject(), Sprite::Emoji("⭐"), {80, 80}, {-60, 0});
    Text* amount = ui::Label("amount", pill->gameObject(), "+10", 60, palette::ink, {120, 100}, {45, 0});
    amount->bold = true;
    BuildStarFlight(canvas, pill->gameObject());
    return amount;
}

GameObject* Wire(Button* b, const char* method, void (MainManager::*op)()) {
    b->onClick.Add({b, method}, [op] { (MainManager::_instance.get()->*op)(); });
    return Hidden(b->gameObject());
}

void BuildWinButtons(GameObject* canvas, MainManager& mm) {
    mm.nextButton = Wire(ui::BigButton("nextButton", canvas, "NEXT", palette::green, {620, 160}, {0, -460}),
                         "NextLevel", &MainManager::NextLevel);
    mm.adNextButton = Wire(ui::BigButton("adNextButton", canvas, "GET +30% IQ", palette::green, {720, 160},
                                         {0, -460}, "🎬"),
                           "GetIQ30", &MainManager::GetIQ30);
    mm.adNextButton2 = Wire(ui::BigButton("adNextButton2", canvas, "GET +50% IQ", palette::green, {720, 160},
                                          {0, -460}, "🎬"),
                            "GetIQ50", &MainManager::GetIQ50);
    GameObject* noThanks = ui::Node("noThanksAd", canvas, {500, 110}, {0, -620});
    // The flow greys the words, nearly the grey of the dimmed level under them: the edge keeps them readable.
    ui::Label("text", noThanks, "No thanks", 52, Color::white(), {500, 110})->outline = true;
    noThanks->AddComponent<Image>()->color = Color::clear();  // catches the tap around the words
    mm.noThanksAd = Wire(noThanks->AddComponent<Button>(), "NextLevel", &MainManager::NextLevel);
}

void BuildFailButtons(GameObject* canvas, MainManager& mm) {
    mm.restartButton2 = Wire(ui::BigButton("restartButton2", canvas, "TRY AGAIN", palette::orange, {620, 160},
                                           {0, -460}, "🔄"),
                             "Restart", &MainManager::Restart);
    mm.restartButton = Wire(ui::BigButton("restartButton", canvas, "TRY AGAIN", palette::orange, {620, 160},
                                          {0, -420}, "🔄"),
                            "Restart", &MainManager::Restart);
    mm.skipButtonFail = Wire(ui::BigButton("skipButtonFail", canvas, "SKIP", palette::blue, {620, 160}, {0, -610}, "⏭️"),
                             "SkipFailAction", &MainManager::SkipFailAction);
}

ParticleSystem* Burst(GameObject* owner, const char* name, Vector3 at, float spread, int count) {
    GameObject* g = GameObject::Create(name, owner);
    g->transform()->SetLocalPosition(at);
    auto* p = g->AddComponent<ParticleSystem>();
    p->sortingLayerName = "Effects";
    p->sprite = Sprite::Shape(ShapeKind::RoundedRect, {0.18f, 0.3f}, 0.3f);
    p->colors = {palette::red, palette::gold, palette::green, palette::blue, Color::FromBytes(255, 120, 200)};
    p->burstCount = count;
    p->spreadDegrees = spread;
    p->startSpeedMin = 5;
    p->startSpeedMax = 11;
    p->startLifetime = 1.8f;
    p->gravity = 7;
    return p;
}

// Starts above the top of the tallest window and wider than the widest, in a deep band, so
// the pieces arrive one after another rather than as one sheet.
void Rain(GameObject* fier, const char* name, int count, float nearness) {
    ParticleSystem* p = Burst(fier, name, {0, 12, 10}, 30, count);
    p->transform()->SetLocalEulerAngles({0, 0, 180});  // the cone points down
    p->emitBox = {18, 8};
    p->startSpeedMin = 1.5f * nearness;
    p->startSpeedMax = 3.5f * nearness;
    p->gravity = 2.5f * nearness;
    p->startLifetime = 3.4f / nearness;
    p->fadeFrom = 0.7f;
    p->startSizeMin = 0.15f * nearness;
    p->startSizeMax = 0.32f * nearness;
}

}  // namespace

void BuildWinAndFailPanels(GameObject* canvas, MainManager& mm) {
    GameObject* dark = ui::FullScreen("darkPanel", canvas);
    dark->AddComponent<Image>()->color = palette::dim;  // also blocks taps on the level below
    mm.darkPanel = Hidden(dark);
    mm.status = BuildStatusCard(canvas);
    mm.greenWin = WinBadge(canvas);
    mm.starsRewardAmount = BuildStarReward(canvas, mm.greenWin);
    mm.redFail = Badge(canvas, "redFail", "✖️", palette::red, "OOPS!");
    BuildWinButtons(canvas, mm);
    BuildFailButtons(canvas, mm);
}

void BuildFireworks(GameObject* owner, MainManager& mm) {
    GameObject* fier = GameObject::Create("fier", owner);
    // Relative to the camera: two layers of confetti raining from above the whole screen (the
    // nearer one larger and faster), and a burst around the status card.
    Rain(fier, "confetti", 120, 1);
    Rain(fier, "confettiFar", 90, 0.65f);
    ParticleSystem* title = Burst(fier, "status", {0, 1, 10}, 360, 40);
    title->sprite = Sprite::Emoji("⭐", 0.4f);
    title->colors = {Color::white()};
    title->gravity = 2;
    title->startSpeedMin = 2;
    title->startSpeedMax = 6;
    mm.fier = fier;
}

}  // namespace smile
