// The game scene: the camera with the game flow, the ad front and services, the field sets
// and level lists from data/levels.json, and the canvas with every panel the flow shows.
#include "ads/analytics_manager.h"
#include "ads/bonus_ab_test.h"
#include "ads/video_script.h"
#include "content/ad_prefabs.h"
#include "content/album_prefab.h"
#include "content/arrow_prefab.h"
#include "content/bonus_field_prefab.h"
#include "content/constructor_field_prefab.h"
#include "content/content_loader.h"
#include "content/decor_prefabs.h"
#include "content/drag_field_prefab.h"
#include "content/field_sets.h"
#include "content/grab_minigame_prefab.h"
#include "content/hud_prefab.h"
#include "content/level_objects.h"
#include "content/map_prefab.h"
#include "content/meta_screens_prefab.h"
#include "content/meta_board_prefab.h"
#include "content/memo_field_prefab.h"
#include "content/difficulty_prefab.h"
#include "content/offer_prefab.h"
#include "content/outcome_prefab.h"
#include "content/palette.h"
#include "content/quit_prefab.h"
#include "content/rating_prefab.h"
#include "content/revive_prefab.h"
#include "content/shop_prefab.h"
#include "content/tutor_prefabs.h"
#include "content/scene.h"
#include "content/ui_kit.h"
#include "game_flow/albom_script.h"
#include "game_flow/back_key.h"
#include "game_flow/camera_size.h"
#include "game_flow/fon_colors_script.h"
#include "game_flow/garland.h"
#include "game_flow/scale_ping_pong.h"
#include "game_flow/screen_shot_maker.h"
#include "game_flow/setting_script.h"
#include "game_flow/tap_star.h"
#include "game_flow/thank_you.h"
#include "game_flow/input_controller.h"
#include "game_flow/main_manager.h"
#include "game_flow/map_script.h"
#include "levels_line/canvas_finger_go.h"
#include "levels_other/sl_timer.h"
#include "levels_other/special_level.h"
#include "meta_game/activator_meta.h"
#include "meta_game/has_meta.h"
#include "meta_game/main_game_meta_controller.h"
#include "platform/core/world.h"
#include "platform/input/event_system.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/canvas.h"

namespace smile {
namespace {
using namespace engine;

// World units either side of the centre: five rows of emojis with room for the HUD above
// (its buttons, the progress bar and the hearts) and the hint and skip buttons below.
constexpr float kOrthographicSize = 8.6f;
// The designed play area for CameraSize, which sets the size to GameWidth / √aspect:
// on the 9:16 phone screen this gives kOrthographicSize.
constexpr float kGameWidth = kOrthographicSize * 0.75f, kGameHeight = 2 * kOrthographicSize;

MainManager* BuildCameraAndFlow() {
    GameObject* g = GameObject::Create("Main Camera");
    g->tag = "MainCamera";
    g->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = g->AddComponent<Camera>();
    camera->orthographicSize = kOrthographicSize;
    camera->backgroundColor = FonColorsScript::PastelColors().front();
    auto* fit = g->AddComponent<CameraSize>();
    fit->GameWidth = kGameWidth;
    fit->GameHeight = kGameHeight;
    g->AddComponent<FonColorsScript>();
    g->AddComponent<ScreenShotMaker>();
    auto* mm = g->AddComponent<MainManager>();
    mm->hasMeta = g->AddComponent<HasMeta>();
    mm->BonusAbTest = g->AddComponent<BonusABTest>();
    mm->_activatorMeta = g->AddComponent<ActivatorMeta>();
    mm->mainGameMetaController = g->AddComponent<MainGameMetaController>();
    mm->mainGameMetaController->hasMeta = mm->hasMeta;
    mm->hasMeta->mainGameMetaController = mm->mainGameMetaController;
    mm->SlTimer = g->AddComponent<SLTimer>();
    return mm;
}

void BuildServices(MainManager& mm) {
    auto* ad = GameObject::Create("VideoScript")->AddComponent<VideoScript>();
    ad->HasMeta = mm.hasMeta;
    ad->BonusAbTest = mm.BonusAbTest;
    GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    GameObject::Create("InputController")->AddComponent<InputController>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    BuildSounds(mm.gameObject());
}

void BuildLevels(MainManager& mm, const SceneOptions& options) {
    GameObject* root = GameObject::Create("Levels");
    GameObject* fields = GameObject::Create("fields", root);
    BuildFieldSets(fields);
    BuildMemoField(fields);
    BuildConstructorField(fields);
    mm.fields = fields;
    BuildFingerLine("fingerLine", root);  // the circle and painting levels' tutorial finger
    const LevelLists lists = ContentLoader::LoadLevels(options.contentDir + "/levels.json", options.hasGlyph);
    ObjectRef<GameObject>* targets[] = {&mm.levels, &mm.bonusLevelsOld, &mm.bonusLevelsNew, &mm.familyLevels,
                                        &mm.TemporaryLevels};
    for (std::size_t i = 0; i < ContentLoader::kLevelListNames.size(); ++i) {
        GameObject* list = GameObject::Create(ContentLoader::kLevelListNames[i], root);
        BuildLevelList(list, lists.at(ContentLoader::kLevelListNames[i]));
        *targets[i] = list;
    }
    GameObject* pencil = GameObject::Create("pencil", root);
    auto* sprite = pencil->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Emoji("✏️", 1.1f);
    sprite->sortingLayerName = "Pencil";
    pencil->transform()->SetLocalScale({0.55f, 0.55f, 1});
    // The level puts the pencil one scale up and right of the finger: the pivot takes the
    // glyph back by as much, so its tip, low and left in the glyph, touches the line's end.
    constexpr float kPencilTip = 0.08f, kPencilShift = 0.55f / (1.1f * 0.55f);
    sprite->pivot = {kPencilTip + kPencilShift, kPencilTip + kPencilShift};
    pencil->SetActive(false);
    mm.pencil = sprite;
    mm.LineMaterial = "line";
    mm.TutorLineMaterial = "tutorLine";
    LineRenderer::DefineMaterial(mm.LineMaterial, {palette::blue, LinePattern::Solid});
    LineRenderer::DefineMaterial(mm.TutorLineMaterial, {Color(palette::blue.r, palette::blue.g, palette::blue.b, 0.45f), LinePattern::Dashed});
}

// Moves `g` among its siblings to draw just over `below`.
void DrawOver(GameObject& g, const GameObject& below) {
    const int at = below.GetSiblingIndex();
    g.SetSiblingIndex(g.GetSiblingIndex() < at ? at : at + 1);
}

// The back key closes the panels above the level, or asks before the game quits.
void BuildBackKey(GameObject* canvas, MainManager& mm, SettingScript* settings) {
    auto* back = canvas->AddComponent<BackKey>();
    back->settings = settings;
    back->rating = mm.ratingPanel->GetComponent<TapStar>();
    back->thanks = canvas->FindChild("thanksYou")->GetComponent<ThankYou>();
    back->skinShop = canvas->Find("shopRoot/shop");
    back->albom = canvas->FindChild("albom")->GetComponent<AlbomScript>();
    back->quitPanel = BuildQuitPanel(canvas, *back);  // last: over everything
}

void BuildCanvas(MainManager& mm, const SceneOptions& options) {
    GameObject* g = GameObject::Create("Canvas");
    auto* canvas = g->AddComponent<Canvas>();
    // The layout is drawn for a 1080×1920 phone. Expanding keeps all of it on any screen: a
    // wide window or a landscape one keeps the full height (a blend would cut the panels'
    // tops and bottoms), the HUD keeps its corners and the field stays clear in the middle.
    canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
    canvas->worldCamera = Camera::main();
    mm.canvas = canvas;
    BuildHud(g, mm);
    BuildDragField(g, mm);
    BuildBonusFields(g, mm);
    BuildTutorHelpers(mm.fields->parent(), g, mm);
    mm.SoundSymbol = BuildSoundSymbol(g);
    BuildWinAndFailPanels(g, mm);
    BuildMetaScreens(g, mm);
    mm.map = BuildMap(g)->gameObject();
    BuildGarland(mm.map, 9, 1000, {0, -20});
    mm.map->Find("nextButton")->AddComponent<ScalePingPong>();
    mm.ratingPanel = BuildRatingPanel(g);
    mm.specialLevelPanel = BuildOfferPanel(g, "specialLevelPanel");
    mm.specialLevelPanelOld = BuildOfferPanel(g, "specialLevelPanelOld");
    BuildRevivePanel(g);
    BuildGrabMinigame(g, mm);
    BuildSlTimerPanel(g, mm);
    BuildDifficultyPanel(g, mm);
    BuildAlbum(g, mm);
    BuildArrowPanel(g, mm);
    Shop* shop = BuildShop(g, mm);
    mm.canvasFinger = BuildCanvasFinger(g)->gameObject();
    // The ad notices cover the game and its panels; only the settings panel is above them.
    BuildNoTouchPlash(g, mm);
    BuildNoInternetNotice(g, mm);
    // The panel last, so it draws over everything; its button with the HUD, under the dimmers.
    SettingScript* panel = BuildSettingsPanel(g);
    GameObject* settings = BuildSettingsButton(g, panel);
    settings->transform()->SetSiblingIndex(mm.darkPanel->transform()->GetSiblingIndex());
    PlaceFailScreen(mm);
    BuildMetaGame(mm, g, shop);
    // The album covers every button of the HUD, the merge board's too; the notices cover it.
    for (GameObject* part : {mm.doubleblackPanel.get(), g->FindChild("albom")})
        part->transform()->SetSiblingIndex(mm.noTouchPlash->transform()->GetSiblingIndex() - 1);
    // The merge board's button with the rest of the HUD, under every panel's dimmer; the star
    // arrow's dimmer over them all too, but not over the counter its stars fly to.
    GameObject* metaButton = g->FindChild("metaButton");
    DrawOver(*metaButton, *settings);
    DrawOver(*mm.ArrowO, *metaButton);
    DrawOver(*g->FindChild("starPanel"), *mm.ArrowO);
    BuildABTestDebug(g, options.debugBranches, options.branchOverridesFile);  // over everything but the quit question
    BuildBackKey(g, mm, panel);
}

}  // namespace

void BuildScene(World& world, const SceneOptions& options) {
    const World::BuildScope scope(world);
    MainManager* mm = BuildCameraAndFlow();
    BuildServices(*mm);
    BuildLevels(*mm, options);
    BuildMapEmojis(mm->gameObject());
    BuildCanvas(*mm, options);
    BuildFireworks(mm->gameObject(), *mm);
}

}  // namespace smile
