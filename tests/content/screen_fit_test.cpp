// The whole scene in windows of different shapes: the largest level's field stays in view
// and clear of the HUD, and the HUD and panels stay on screen. SMILE_TEST_SHOTS=DIR keeps a
// picture of each window (`make screenshots`).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ads/video_script.h"
#include "game_flow/main_manager.h"
#include "levels_line/level_manager.h"
#include "levels_line/level_manager_circle.h"
#include "levels_line/level_manager_painting.h"
#include "levels_line/level_manager_painting_encircle.h"
#include "levels_other/sl_timer.h"
#include "levels_other/special_level.h"
#include "meta_game/main_game_meta_controller.h"
#include "platform/core/join_text.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/text.h"
#include "platform/sdk/simulated_publisher_sdk.h"
#include "support/shipped_scene.h"

using namespace engine;
using smile::LevelManager;

namespace {

// The strip a banner takes at the bottom, in reference units of an expanding canvas.
constexpr float kBannerStrip = 150;

// In screen pixels, bottom-left origin.
struct Box {
    float left, bottom, right, top;
    bool Inside(const Box& o, float slack = 0.5f) const {
        return left >= o.left - slack && bottom >= o.bottom - slack && right <= o.right + slack && top <= o.top + slack;
    }
};
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}
struct Disc {
    Vector2 centre;
    float radius;
};
// What a UI object draws: its rect, or the disc inside it for a round button or badge.
struct Shape {
    std::string name;
    Box box;
    bool round;
    bool Covers(const Disc& d) const {
        const Vector2 mid{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
        if (round) return Vector2::Distance(mid, d.centre) < (box.right - box.left) / 2 + d.radius;
        const Vector2 nearest{std::clamp(d.centre.x, box.left, box.right), std::clamp(d.centre.y, box.bottom, box.top)};
        return Vector2::Distance(nearest, d.centre) < d.radius;
    }
};

struct Size {
    int w, h;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.left << ", " << b.bottom << " – " << b.right << ", " << b.top << "]";
}

class ScreenFitScreenshots : public ShippedScene {
protected:
    ScreenFitScreenshots() { BuildScene(); }

    // The first simple level with five rows in three columns: the tallest and widest field.
    int LargestLevel() const { return FirstShippedLevel(3, 5); }
    // A player who knows three columns already, with a video ready and the skip earned, so
    // the whole HUD is up.
    smile::LineLevel* StartWithFullHud(int savedLevel) {
        PlayerPrefs::SetInt("SAVELEVEL", savedLevel);
        PlayerPrefs::SetInt(smile::kTutor3, 2);
        mediation->rewardedVideoAvailable = true;
        publisher->Fire(publisher->onReadyEvent);
        Run(0.5f);
        mediation->Fire(mediation->onRewardedVideoAdAvailableEvent, AdInfo{});
        auto* lm = mm->curLevelObj->GetComponent<smile::LineLevel>();
        lm->skipOn = true;  // as after a wrong line
        // The merge board unlocked and the daily minigame waiting: their buttons up top.
        mm->mainGameMetaController->ActivateButton();
        mm->canvas->gameObject()->FindChild("grabButton")->SetActive(true);
        mm->canvas->gameObject()->FindChild("heartsSmallPanel")->SetActive(true);
        mm->shop->SetActive(true);  // the album's entry, as its branch shows it
        mm->shop->GetChild(0)->SetActive(true);
        Run(0.5f);
        return lm;
    }
    Box OverBanner() const {
        Box box = ScreenBox();
        box.bottom = kBannerStrip * mm->canvas->scaleFactor();
        return box;
    }
    // Every plate of the field inside the window over the banner, none under the HUD or the
    // countdown plate.
    void ExpectFieldClear(const GameObject& field) const {
        const std::vector<Shape> hud = Hud();
        const Shape countdown{"noTouchPlash", UiBox(*mm->noTouchPlash), false};
        for (int i = 0; i < field.childCount(); ++i) {
            const Disc d = PlateDisc(*field.GetChild(i));
            const std::string& slot = field.GetChild(i)->name;
            EXPECT_FALSE(countdown.Covers(d)) << "the countdown plate " << countdown.box << " over " << slot;
            const Box box{d.centre.x - d.radius, d.centre.y - d.radius, d.centre.x + d.radius, d.centre.y + d.radius};
            EXPECT_TRUE(box.Inside(OverBanner())) << slot << " " << box;
            for (const Shape& part : hud) EXPECT_FALSE(part.Covers(d)) << part.name << " " << part.box << " over " << slot;
        }
    }
    // The window is dragged to a new size: the device reports it, the scene refits.
    void ResizeTo(int w, int h) {
        device->Resize(w, h);
        Run(0.1f);
    }

    static Box ScreenBox() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
    static Box UiBox(const GameObject& g) {
        Vector3 c[4];
        g.GetComponent<RectTransform>()->GetWorldCorners(c);
        const Canvas* canvas = Canvas::RootOf(g);
        const Vector2 a = canvas->CanvasToScreen(Vector2(c[0])), b = canvas->CanvasToScreen(Vector2(c[2]));
        return {a.x, a.y, b.x, b.y};
    }
    static bool Round(const GameObject& g) {
        const auto* image = g.GetComponent<Image>();
        const Vector2 size = g.GetComponent<RectTransform>()->size();
        return image && image->sprite.shape == ShapeKind::RoundedRect && image->sprite.radius >= 0.5f &&
               size.x == size.y;
    }
    // The object and every shown part of it.
    static void AddShapes(const GameObject& g, std::vector<Shape>& out) {
        if (!g.activeSelf()) return;
        if (g.GetComponent<RectTransform>()) out.push_back({g.path(), UiBox(g), Round(g)});
        for (const auto& child : g.children()) AddShapes(*child, out);
    }
    std::vector<Shape> Hud() const {
        GameObject* canvas = mm->canvas->gameObject();
        std::vector<Shape> shapes;
        for (const GameObject* g : {mm->levelLabel.get(), canvas->FindChild("starPanel"), canvas->FindChild("settingsButton"),
                                    mm->hintButton.get(), mm->skipButton.get(), mm->progressBar.get(),
                                    canvas->FindChild("heartsSmallPanel"), canvas->FindChild("grabButton"),
                                    mm->mainGameMetaController->button.get(), mm->shop->GetChild(0), mm->SoundSymbol.get()})
            AddShapes(*g, shapes);
        return shapes;
    }
    // The HUD's own pieces, each as a whole.
    std::vector<Shape> HudPieces() const {
        GameObject* canvas = mm->canvas->gameObject();
        std::vector<Shape> shapes;
        for (const GameObject* g : {mm->levelLabel.get(), canvas->FindChild("starPanel"), canvas->FindChild("settingsButton"),
                                    canvas->FindChild("shopButton"), mm->hintButton.get(), mm->skipButton.get(),
                                    mm->progressBar.get(), canvas->FindChild("heartsSmallPanel"), canvas->FindChild("grabButton"),
                                    mm->mainGameMetaController->button.get(), mm->shop->GetChild(0), mm->SoundSymbol.get()})
            if (g->activeSelf()) shapes.push_back({g->path(), UiBox(*g), Round(*g)});
        return shapes;
    }
    // The plate's disc, as the main camera draws it.
    static Disc PlateDisc(const GameObject& slot) {
        const GameObject* plate = slot.FindChild("plate");
        const Vector3 centre = plate->transform()->position();
        const float radius = plate->GetComponent<SpriteRenderer>()->sprite.size.x / 2 * plate->transform()->lossyScale().x;
        const Vector3 c = Camera::main()->WorldToScreenPoint(centre);
        const Vector3 edge = Camera::main()->WorldToScreenPoint(centre + Vector3{radius, 0, 0});
        return {{c.x, c.y}, edge.x - c.x};
    }
    // What the win, fail and other panels show, whether open now or not.
    std::vector<GameObject*> PanelParts() const {
        GameObject* canvas = mm->canvas->gameObject();
        return {mm->status.get(),
                mm->nextButton.get(),
                mm->adNextButton.get(),
                mm->noThanksAd.get(),
                mm->restartButton2.get(),
                mm->skipButtonFail.get(),
                mm->map->FindChild("path"),
                mm->map->FindChild("title"),
                mm->map->FindChild("nextButton"),
                mm->ratingPanel->FindChild("card"),
                canvas->FindChild("specialLevelPanel")->FindChild("panel"),
                canvas->FindChild("settings")};
    }
};

}  // namespace

TEST_F(ScreenFitScreenshots, LargestLevelFitsEveryWindowShape) {
    const int largest = LargestLevel();
    ASSERT_GE(largest, 0) << "the shipped levels have a five-row, three-column level";
    smile::LineLevel* lm = StartWithFullHud(largest);
    ASSERT_EQ(mm->curLevelObj->path(), "Levels/levels/" + std::to_string(largest));
    GameObject* field = lm->currentField;
    ASSERT_EQ(field->childCount(), 15);
    ASSERT_TRUE(mm->hintButton->activeSelf());
    ASSERT_TRUE(mm->skipButton->activeSelf());

    for (const Size s : {Size{720, 1280}, Size{1080, 1920}, Size{600, 800}, Size{1280, 720}, Size{1080, 2340}}) {
        const std::string name = std::to_string(s.w) + "x" + std::to_string(s.h);
        SCOPED_TRACE(name);
        ResizeTo(s.w, s.h);
        ASSERT_EQ(Screen::width(), s.w);
        Shot("fit_" + name);

        const Box screen = ScreenBox();
        const Box overBanner = OverBanner();
        ExpectFieldClear(*field);
        for (const Shape& part : Hud()) EXPECT_TRUE(part.box.Inside(overBanner)) << part.name << " " << part.box;

        const Box label = UiBox(*mm->levelLabel);
        EXPECT_NEAR((label.left + label.right) / 2, s.w / 2.f, 1) << "the level label stays centred";
        EXPECT_GT(label.bottom, s.h * 0.85f) << "the level label stays at the top";
        for (const GameObject* part : PanelParts())
            EXPECT_TRUE(UiBox(*part).Inside(screen)) << part->path() << " " << UiBox(*part);
    }
}

// Every field layout under the fullest HUD (the merge board's and the daily minigame's
// buttons, the hearts, the album): no HUD part over any slot, in every window.
TEST_F(ScreenFitScreenshots, NoHudPartOverAnySlotOfAnyLayout) {
    GameObject* playing = StartWithFullHud(LargestLevel())->currentField;
    playing->SetActive(false);
    for (const char* layout : {"Set3_3", "Set4_4", "Set5_5", "Set3_3_3", "Set4_4_4", "Set5_5_5", "Set_Circle3_3",
                               "Set_Circle6_6", "Set_Painting", "Set_Painting_Encircle"}) {
        SCOPED_TRACE(layout);
        GameObject* field = mm->fields->FindChild(layout);
        ASSERT_NE(field, nullptr);
        field->SetActive(true);
        for (const Size s : {Size{540, 960}, Size{720, 1280}, Size{600, 800}, Size{1280, 720}}) {
            SCOPED_TRACE(JoinText(std::to_string(s.w), "x", std::to_string(s.h)));
            ResizeTo(s.w, s.h);
            ExpectFieldClear(*field);
        }
        field->SetActive(false);
    }
}

TEST_F(ScreenFitScreenshots, HudPiecesApartInEveryWindow) {
    StartWithFullHud(LargestLevel());
    mm->SoundSymbol->SetActive(true);  // as on the first two levels
    for (const Size s : {Size{540, 960}, Size{720, 1280}, Size{600, 800}, Size{1280, 720}}) {
        SCOPED_TRACE(JoinText(std::to_string(s.w), "x", std::to_string(s.h)));
        ResizeTo(s.w, s.h);
        const std::vector<Shape> hud = HudPieces();
        for (std::size_t i = 0; i < hud.size(); ++i)
            for (std::size_t j = i + 1; j < hud.size(); ++j)
                EXPECT_FALSE(Overlap(hud[i].box, hud[j].box)) << hud[i].name << " " << hud[i].box << " over " << hud[j].name << " " << hud[j].box;
    }
}

// A hard level's clock and the idle "Ads In" plate come up in the same band under the title:
// side by side then, each readable, clear of the HUD and of the field, in every window.
TEST_F(ScreenFitScreenshots, TheHardLevelsClockAndTheIdlePlateShareTheirBand) {
    GameObject* field = StartWithFullHud(LargestLevel())->currentField;
    GameObject* clockPlate = mm->SlTimer->panel;
    mm->SlTimer->StartTimer();
    mediation->interstitialReady = true;
    clock->AdvanceMillis(4100);
    Run(1.05f);
    ASSERT_TRUE(clockPlate->activeSelf());
    ASSERT_TRUE(mm->noTouchPlash->activeSelf());
    // The buttons and counters round the band; the plates sit over the progress bar by design.
    GameObject* canvas = mm->canvas->gameObject();
    std::vector<Shape> hud;
    for (const char* name : {"starPanel", "settingsButton", "shopButton", "heartsSmallPanel", "grabButton", "metaButton"})
        AddShapes(*canvas->FindChild(name), hud);
    for (const Size s : {Size{540, 960}, Size{720, 1280}, Size{600, 800}, Size{1280, 720}, Size{1080, 2340}}) {
        SCOPED_TRACE(JoinText(std::to_string(s.w), "x", std::to_string(s.h)));
        ResizeTo(s.w, s.h);
        if (s.w == 540) Shot("special_countdown_and_idle_plate");
        const Box idle = UiBox(*mm->noTouchPlash), timer = UiBox(*clockPlate);
        EXPECT_TRUE(idle.right <= timer.left || timer.right <= idle.left) << "idle " << idle << " over the clock " << timer;
        for (const Box& plate : {idle, timer}) {
            EXPECT_TRUE(plate.Inside(ScreenBox())) << plate;
            for (const Shape& part : hud)
                EXPECT_FALSE(Overlap(plate, part.box)) << part.name << " " << part.box << " under the plate " << plate;
        }
        ExpectFieldClear(*field);
        const Shape clockShape{"slTimerPanel", timer, false};
        for (int i = 0; i < field->childCount(); ++i)
            EXPECT_FALSE(clockShape.Covers(PlateDisc(*field->GetChild(i)))) << field->GetChild(i)->name;
    }
    mm->SlTimer->StopTime();
    Run(0.1f);
    EXPECT_NEAR((UiBox(*mm->noTouchPlash).left + UiBox(*mm->noTouchPlash).right) / 2, Screen::width() / 2.f, 1)
        << "alone, the idle plate is centred again";
}

// The circle, painting and encircle layouts, with their tutorials learnt so the hint and skip
// show too where the level has them.
TEST_F(ScreenFitScreenshots, CircleAndPaintingFieldsFitEveryWindowShape) {
    PlayerPrefs::SetInt(smile::kTutorCircle3, 1);
    PlayerPrefs::SetInt(smile::kTutorCircle6, 1);
    PlayerPrefs::SetInt(smile::kTutorPainting, 1);
    PlayerPrefs::SetInt(smile::kTutorPaintingEncircle, 1);
    const auto lists = smile::ContentLoader::LoadLevels(SMILE_DATA_DIR "/levels.json", [](const std::string&) { return true; });
    const auto& levels = lists.at("levels");
    const struct {
        const char* type;
        std::size_t pairs;
        const char* field;
        bool help;  // shows the hint and skip buttons
    } layouts[] = {{"LevelManagerCircle", 3, "Set_Circle3_3", true},
                   {"LevelManagerCircle", 6, "Set_Circle6_6", true},
                   {"LevelManagerPainting", 6, "Set_Painting", true},
                   {"LevelManagerPaintingEncircle", 3, "Set_Painting_Encircle", false}};
    bool first = true;
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.field);
        int at = -1;
        for (std::size_t i = 0; i < levels.size() && at < 0; ++i)
            if (i % 5 != 4 && levels[i].type == layout.type && levels[i].columns[0].size() == layout.pairs)
                at = static_cast<int>(i);
        ASSERT_GE(at, 0) << "the shipped levels have one";
        if (first) {
            StartWithFullHud(at);
            first = false;
        } else {
            mm->curLevelObj->SetActive(false);
            mm->curLevelObj = mm->levels->GetChild(at);
            mm->curLevelObj->SetActive(true);
            Run(0.2f);
        }
        auto* level = mm->curLevelObj->GetComponent<smile::LineLevel>();
        ASSERT_EQ(level->currentField->name, layout.field);
        level->skipOn = true;
        Run(0.1f);
        ASSERT_EQ(mm->hintButton->activeSelf(), layout.help);
        ASSERT_EQ(mm->skipButton->activeSelf(), layout.help);
        for (const Size s : {Size{540, 960}, Size{720, 1280}, Size{600, 800}, Size{1280, 720}, Size{1080, 2340}}) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
            ResizeTo(s.w, s.h);
            ExpectFieldClear(*level->currentField);
        }
    }
}

namespace {

// Every panel of the game, one at a time, with the simulated ads of the window on top (the
// banner, the cross-promotion tile, the idle countdown plate): the controls stay inside the
// window and clear of the banner and the plate, and the texts fit their boxes on one line
// where they must and never run into each other.
class PanelFitScreenshots : public ShippedScene {
protected:
    PanelFitScreenshots() {
        Sdks::UseSimulated(AdMode::Demo, "");
        BuildScene();
        Run(1.5f);  // ready, the first level dealt, the banner up
        Sdks::SimulatedPublisher()->ShowCrossPromo();
        Frame();
    }
    struct Panel {
        std::string name;
        std::vector<GameObject*> parts;  // shown together, as the flow shows them
        bool crossPromo = false;
    };
    std::vector<Panel> Panels() const {
        GameObject* canvas = mm->canvas->gameObject();
        GameObject* rating = mm->ratingPanel.get();
        return {
            {"level", {mm->levelLabel.get(), mm->progressBar.get(), canvas->FindChild("starPanel"),
                       canvas->FindChild("settingsButton"), canvas->FindChild("grabButton"), canvas->FindChild("shopButton"), mm->hintButton.get(),
                       mm->skipButton.get(), canvas->FindChild("heartsSmallPanel"), mm->shop.get()}},
            {"revive", {Revive("backGround"), Revive("failPanel")}},
            {"hearts", {Revive("backGround"), Revive("heartsPanel")}},
            {"win offer", {mm->status.get(), mm->greenWin.get(), mm->adNextButton.get(), mm->noThanksAd.get()}, true},
            {"win next", {mm->status.get(), mm->greenWin.get(), mm->nextButton.get()}, true},
            {"bonus win offer", {mm->status.get(), mm->greenWin.get(), mm->adNextButton2.get(), mm->noThanksAd.get()}, true},
            {"fail", {mm->status.get(), mm->redFail.get(), mm->restartButton2.get()}, true},
            {"bonus fail", {mm->status.get(), mm->redFail.get(), mm->restartButton.get(), mm->skipButtonFail.get()}, true},
            {"map", {mm->map.get()}},
            {"rating", {rating}},
            {"thank you", {canvas->FindChild("thanksYou")}},
            {"settings", {canvas->FindChild("settings")}},
            {"bonus offer", {mm->specialLevelPanel->gameObject()}},
            {"old bonus offer", {mm->specialLevelPanelOld->gameObject()}},
            {"no internet", {mm->noInternetConnectionPanel.get()}},
            {"quit", {canvas->FindChild("quitPanel")}},
            {"grab start", {canvas->FindChild("grabSettings")}},
            {"grab result", {canvas->FindChild("grabCloseSettings")}},
            {"album", {mm->doubleblackPanel.get(), canvas->FindChild("albom")}},
        };
    }
    GameObject* Revive(const std::string& path) const { return mm->canvas->gameObject()->Find("revivePanel/" + path); }
    // In screen pixels, bottom-left origin, of any UI object, shown or not.
    static Box BoxOf(const GameObject& g) {
        Vector3 c[4];
        g.GetComponent<RectTransform>()->GetWorldCorners(c);
        const Canvas* canvas = Canvas::RootOf(g);
        const Vector2 a = canvas->CanvasToScreen(Vector2(c[0])), b = canvas->CanvasToScreen(Vector2(c[2]));
        return {a.x, a.y, b.x, b.y};
    }
    Box LettersOf(const Text& t) const {
        const Canvas* canvas = Canvas::RootOf(*t.gameObject());
        const Rect r = t.LettersRect(*device, *canvas);
        const Transform* m = t.transform();
        const Vector2 a = canvas->CanvasToScreen(Vector2(m->TransformPoint({r.x, r.y, 0})));
        const Vector2 b = canvas->CanvasToScreen(Vector2(m->TransformPoint({r.x + r.width, r.y + r.height, 0})));
        return {a.x, a.y, b.x, b.y};
    }
    struct Found {
        std::vector<std::pair<std::string, Box>> controls, texts;
        std::vector<const Text*> textParts;
    };
    static void Collect(const GameObject& g, Found& out) {
        if (!g.activeSelf()) return;
        if (g.GetComponent<Button>()) out.controls.emplace_back(g.path(), BoxOf(g));
        if (const auto* t = g.GetComponent<Text>(); t && !t->text.empty()) out.textParts.push_back(t);
        for (const auto& child : g.children()) Collect(*child, out);
    }
    void Show(const Panel& p, bool shown) {
        // The offers show one of their two play buttons, as the flow picks it.
        for (smile::SpecialLevel* offer : {mm->specialLevelPanel.get(), mm->specialLevelPanelOld.get()})
            offer->SwitchButton(true);
        for (GameObject* g : p.parts) g->SetActive(shown);
        mm->shop->GetChild(0)->SetActive(true);  // the album's icon, as an affordable sticker shows it
        // The lives panels as a player with too few stars and two hearts sees them; their
        // holder hides itself while lives are off.
        mm->canvas->gameObject()->FindChild("revivePanel")->SetActive(true);
        Revive("failPanel/freeRestartButton")->SetActive(false);
        Revive("heartsPanel/fullHeartsObject")->SetActive(false);
        Revive("heartsPanel/notFullHeartsObject/buyButton/adText")->SetActive(false);
        Revive("heartsPanel/notFullHeartsObject/buyButton/costText/cost")->GetComponent<Text>()->text = "150";
        Revive("heartsPanel/notFullHeartsObject/timer")->GetComponent<Text>()->text = "14:59";
        // The longest texts they show.
        mm->levelLabel->GetComponent<Text>()->text = "BONUS LEVEL";
        mm->status->FindChild("title")->GetComponent<Text>()->text = "Fantastic";
        mm->status->FindChild("percent")->GetComponent<Text>()->text = "100%";
        mm->canvas->gameObject()->Find("starPanel/starCount")->GetComponent<Text>()->text = "9999";
        // The badges stand grown, as the flow leaves them.
        for (GameObject* badge : {mm->greenWin.get(), mm->redFail.get()})
            badge->transform()->SetLocalScale(badge->activeSelf() ? Vector3{5, 5, 1} : Vector3::one());
    }
};

}  // namespace

TEST_F(PanelFitScreenshots, ControlsClearOfTheBannerAndTextsApartInEveryWindow) {
    GameObject* banner = world.Find("SimulatedAds/banner");
    GameObject* promo = world.Find("SimulatedAds/crossPromo");
    ASSERT_TRUE(banner && banner->activeInHierarchy());
    ASSERT_TRUE(promo && promo->activeInHierarchy());
    mm->hintButton->SetActive(true);
    mm->skipButton->SetActive(true);
    for (const Size s : {Size{540, 960}, Size{720, 1280}, Size{1080, 1920}, Size{600, 800}, Size{1280, 720}, Size{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        device->Resize(s.w, s.h);
        Run(0.1f);
        const Box screen{0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
        const Box strip = BoxOf(*banner);
        const Box plate = BoxOf(*mm->noTouchPlash);
        EXPECT_FALSE(Overlap(plate, strip));
        for (const Panel& p : Panels()) {
            SCOPED_TRACE(p.name);
            Show(p, true);
            Run(1);  // the panels grow in as they open
            Found found;
            for (GameObject* g : p.parts) Collect(*g, found);
            if (p.crossPromo) Collect(*promo, found);
            found.textParts.push_back(mm->noTouchPlash->GetComponentInChildren<Text>(true));
            for (std::size_t i = 0; i < found.controls.size(); ++i)
                for (std::size_t j = i + 1; j < found.controls.size(); ++j)
                    EXPECT_FALSE(Overlap(found.controls[i].second, found.controls[j].second))
                        << found.controls[i].first << " " << found.controls[i].second << " runs into "
                        << found.controls[j].first << " " << found.controls[j].second;
            for (const auto& [name, box] : found.controls) {
                EXPECT_TRUE(box.Inside(screen)) << name << " " << box << " leaves the window";
                EXPECT_FALSE(Overlap(box, strip)) << name << " " << box << " under the banner " << strip;
                EXPECT_FALSE(Overlap(box, plate)) << name << " " << box << " under the countdown plate " << plate;
            }
            for (const GameObject* badge : {mm->greenWin.get(), mm->redFail.get()}) {
                if (!badge->activeSelf()) continue;
                EXPECT_FALSE(Overlap(BoxOf(*badge), plate)) << badge->name << " " << BoxOf(*badge) << " under the countdown plate " << plate;
            }
            for (const Text* t : found.textParts) {
                const Box letters = LettersOf(*t);
                EXPECT_TRUE(letters.Inside(BoxOf(*t->gameObject()), 1)) << t->gameObject()->path() << " \"" << t->text
                                                                         << "\" " << letters << " outgrows its box";
                found.texts.emplace_back(t->gameObject()->path() + " \"" + t->text + "\"", letters);
            }
            for (std::size_t i = 0; i < found.texts.size(); ++i)
                for (std::size_t j = i + 1; j < found.texts.size(); ++j)
                    EXPECT_FALSE(Overlap(found.texts[i].second, found.texts[j].second))
                        << found.texts[i].first << " " << found.texts[i].second << " runs into " << found.texts[j].first
                        << " " << found.texts[j].second;
            Show(p, false);
        }
    }
}
