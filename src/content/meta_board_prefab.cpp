/*
 * Builds the merge board and its screens in code and wires their parts together. BuildMetaGame is
 * the entry: it puts the entry button and unlock panel on the main canvas, then makes a root with
 * the manager components, piece templates, cells, fixtures, camera and effects, then a second
 * canvas with its panels. The helpers store what they make in fields of the controllers passed to
 * them, so a controller has to exist before its helper runs. Pieces and pooled effects are made
 * under inactive parents as templates. The board's camera and canvas also start inactive, and the
 * activator gets pointers to both.
 */
#include "content/meta_board_prefab.h"

#include <array>
#include <string>
#include <vector>

#include "content/meta_panels_prefab.h"
#include "content/palette.h"
#include "content/ui_kit.h"
#include "content/world_sprite.h"
#include "game_flow/camera_size.h"
#include "game_flow/main_manager.h"
#include "meta_game/activator_meta.h"
#include "meta_game/best_emoji_rewarded_button.h"
#include "meta_game/drag_controller.h"
#include "meta_game/emoji_move_effects_manager.h"
#include "meta_game/level_up_controller.h"
#include "meta_game/main_game_meta_controller.h"
#include "meta_game/merge_controller.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/meta_star_generator_controller.h"
#include "meta_game/particles_manager.h"
#include "meta_game/single_chest.h"
#include "meta_game/single_chest_spawn_particle.h"
#include "meta_game/single_cup.h"
#include "meta_game/meta_tutorial_controller.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/single_garbage_can.h"
#include "meta_game/single_place.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/spin_wheel.h"
#include "meta_game/trashcan.h"
#include "meta_game/ui_controller.h"
#include "ads/video_script.h"
#include "platform/core/branches.h"
#include "platform/core/join_text.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_renderer.h"
#include "platform/render/ui/canvas.h"

namespace smile {
namespace {
using namespace engine;
using namespace ZindleMetaGame;

// The board stands this far beside the puzzle field, out of the main camera's sight.
constexpr Vector3 kBoardOrigin{100, 0, 0};
constexpr float kOrthographicSize = 7.5f;
constexpr int kColumns = 4, kRows = 6;
// Cell centres run from x -2.25 to 2.25 and from y 4.1 down to 4.1 - 5 * 1.5 = -3.4, so the
// fixtures at -5.1 sit 1.7 under the last row. Raising kRows or kCellStep moves that row towards
// the fixtures, whose height is fixed.
constexpr float kCellStep = 1.5f, kCellSize = 1.34f, kTopRowY = 4.1f, kFixtureY = -5.1f;
constexpr Color kBackdrop = Color::FromBytes(214, 240, 214);
constexpr Color kBoardColor = Color::FromBytes(150, 205, 140);
constexpr Color kCellColor = Color::FromBytes(255, 255, 255, 215);
constexpr Color kPieceShadow = Color::FromBytes(40, 60, 40, 80);

// Three progressions to discover, one per pack; each level the merge of two of the one before.
const std::array<std::vector<const char*>, 3> kPacks{{
    {"🥚", "🐣", "🐥", "🐔", "🐓", "🦃", "🦚", "🦜", "🦅", "🐉", "🦄"},
    {"🌰", "🌱", "🌿", "🍀", "🌷", "🌹", "🌻", "💐", "🌳", "🏡", "🏰"},
    {"✨", "⭐", "🌟", "☄️", "🌙", "🌍", "🪐", "☀️", "🌌", "🚀", "🛸"},
}};

// Stars each emoji level yields per income period: eggs and chicks earn nothing yet, the
// rarest pieces a little more than a won level each period.
constexpr std::array<int, 11> kYieldByLevel{0, 0, 1, 1, 2, 3, 5, 8, 12, 20, 30};
// A cup's five chests make one top chest with one to spare.
constexpr std::array<const char*, 3> kChests{"📦", "🎁", "💰"};
constexpr float kCupChargeSeconds = 20 * 60;
constexpr Color kYieldInk = Color::FromBytes(255, 214, 60);

// Makes a particle system with the settings the effects share; callers then override what differs,
// such as loop, emitBox, sprite or sortingOrder. `speed` is the upper bound and half of it the
// lower, so 4.5 gives 2.25 to 4.5. Order 8 puts the particles over a piece's picture (5) and label
// (7) unless the caller changes it.
ParticleSystem* Burst(const char* name, GameObject* parent, std::vector<Color> colors, int count, float speed) {
    GameObject* g = GameObject::Create(name, parent);
    auto* p = g->AddComponent<ParticleSystem>();
    p->colors = std::move(colors);
    p->burstCount = count;
    p->startLifetime = 0.5f;
    p->startSpeedMin = speed * 0.5f;
    p->startSpeedMax = speed;
    p->startSizeMin = 0.1f;
    p->startSizeMax = 0.24f;
    p->gravity = 0;
    p->sortingOrder = 8;
    return p;
}

// The parts every piece has: collider, shadow, glow, the picture on its rig and the yield label.
template <class Piece>
Piece* BuildPiece(GameObject* parent, const std::string& name, const char* emoji, int level) {
    // The sorting orders stack a piece from the ground up: shadow 3, glow 4, picture 5, yield
    // label 7. A change to one has to keep that order.
    GameObject* g = GameObject::Create(name, parent);
    auto* piece = g->AddComponent<Piece>();
    piece->EmojiLevel = level;
    piece->BallSprite = Sprite::Emoji(emoji);
    g->AddComponent<BoxCollider>()->size = {1.2f, 1.2f, 0};
    GameObject* shadow = GameObject::Create("shadow", g);
    AddWorldSprite(shadow, Sprite::Shape(ShapeKind::Circle, {1.05f, 0.36f}), kPieceShadow, 3);
    piece->ShadowTransform = shadow->transform();
    GameObject* glow = GameObject::Create("glow", g);
    // The glow starts both disabled and with alpha 0, so enabling it alone shows nothing; its
    // alpha has to be raised as well.
    piece->_glow = AddWorldSprite(glow, Sprite::Shape(ShapeKind::Circle, {1.45f, 1.45f}), Color(1, 1, 0.85f, 0), 4);
    piece->_glow->SetEnabled(false);
    // The picture hangs on its own child, so moving or scaling the rig leaves collider, shadow and
    // label alone. BuildCup relies on this node too: it hangs its two models there.
    GameObject* rig = GameObject::Create("rig", g);
    AddWorldSprite(rig, Sprite::Emoji(emoji, 1.15f), Color::white(), 5);
    piece->_rigTransform = rig->transform();
    GameObject* label = GameObject::Create("moneyEffectText", g);
    label->transform()->SetLocalPosition({0.34f, -0.5f, -0.01f});
    auto* text = label->AddComponent<TextRenderer>();
    text->characterSize = 0.36f;
    text->color = kYieldInk;
    text->bold = true;
    text->outline = true;
    text->outlineColor = Color::FromBytes(90, 60, 20, 200);
    text->sortingOrder = 7;
    piece->_moneyEffectText = text;
    return piece;
}

// `level` counts from 1 and must not pass the size of kChests, as it indexes kChests[level - 1].
// Only the last level, 3, is marked _isMax and gets a ShineParticle; for levels 1 and 2 that field
// is left as it was.
SingleChest* BuildChest(GameObject* parent, int level) {
    auto* chest = BuildPiece<SingleChest>(parent, JoinText("chest", std::to_string(level)), kChests[level - 1], level);
    chest->_type = DragAbleType::Chest;
    chest->_isMax = level == static_cast<int>(kChests.size());
    chest->PuffParticle = Burst("PuffParticle", chest->gameObject(), {palette::gold, Color::white()}, 26, 4.5f);
    if (chest->_isMax) {
        ParticleSystem* shine = Burst("ShineParticle", chest->gameObject(), {palette::gold, Color(1, 1, 0.8f)}, 3, 0.6f);
        shine->loop = true;
        shine->duration = 0.35f;
        shine->startLifetime = 1;
        shine->emitBox = {1, 1};
        shine->sprite = Sprite::Shape(ShapeKind::Star, {0.2f, 0.2f});
        chest->ShineParticle = shine;
    }
    return chest;
}

// The cup: a dimmed trophy with its timer and bar while it charges, a shining one when charged.
SingleCup* BuildCup(GameObject* parent) {
    auto* cup = BuildPiece<SingleCup>(parent, "cup", "🏆", 0);
    cup->_type = DragAbleType::Cup;
    cup->_chargeTime = kCupChargeSeconds;
    GameObject* rig = cup->_rigTransform->gameObject();
    // Only the renderer is switched off, not the rig object: both models below are children of the
    // rig and would vanish with it. Left on, the trophy that BuildPiece drew would show together
    // with them.
    rig->GetComponent<SpriteRenderer>()->SetEnabled(false);
    GameObject* dull = GameObject::Create("unchargedModel", rig);
    dull->transform()->SetLocalPosition({0, 0.12f, 0});
    AddWorldSprite(dull, Sprite::Emoji("🏆", 0.95f), Color(0.62f, 0.62f, 0.7f, 0.6f), 5);
    cup->_unchargedModel = dull;
    GameObject* bright = GameObject::Create("chargedModel", rig);
    AddWorldSprite(bright, Sprite::Shape(ShapeKind::Star, {1.5f, 1.5f}), Color(1, 0.9f, 0.4f, 0.55f), 4);
    GameObject* trophy = GameObject::Create("trophy", bright);
    AddWorldSprite(trophy, Sprite::Emoji("🏆", 1.2f), Color::white(), 5);
    // The cup starts uncharged: the dull model stays active and the bright one is hidden. The star
    // and its trophy hang under one object, so a single SetActive switches both.
    bright->SetActive(false);
    cup->_chargedModel = bright;

    GameObject* timer = GameObject::Create("timer", cup->gameObject());
    timer->transform()->SetLocalPosition({0, -0.52f, -0.02f});
    AddWorldSprite(timer, Sprite::Shape(ShapeKind::RoundedRect, {1.2f, 0.42f}, 0.5f), Color::FromBytes(60, 70, 90, 210), 7);
    GameObject* fill = GameObject::Create("timerSlider", timer);
    fill->transform()->SetLocalPosition({-0.52f, -0.13f, 0});
    auto* bar = AddWorldSprite(fill, Sprite::Shape(ShapeKind::RoundedRect, {1.04f, 0.08f}, 0.5f), palette::gold, 8);
    // With the pivot at the left edge the bar starts at x -0.52 and, being 1.04 wide, ends at
    // 0.52. Scaling its transform in x therefore shortens it from the right, while a centred pivot
    // would shrink it from both ends.
    bar->pivot = {0, 0.5f};
    cup->_timerSlider = fill->transform();
    GameObject* text = GameObject::Create("timerText", timer);
    text->transform()->SetLocalPosition({0, 0.04f, 0});
    auto* label = text->AddComponent<TextRenderer>();
    label->characterSize = 0.26f;
    label->bold = true;
    label->sortingOrder = 8;
    cup->_timerText = label;
    cup->_timer = timer;

    cup->_chargedPopParticle = Burst("chargedPopParticle", cup->gameObject(), {palette::gold, Color::white()}, 24, 4);
    ParticleSystem* idle = Burst("chargedIdleParticle", cup->gameObject(), {palette::gold}, 2, 0.5f);
    idle->loop = true;
    idle->duration = 0.4f;
    idle->emitBox = {1.1f, 1.1f};
    idle->sprite = Sprite::Shape(ShapeKind::Star, {0.18f, 0.18f});
    cup->_chargedIdleParticle = idle;
    ParticleSystem* charging = Burst("chargingParticle", cup->gameObject(), {Color(0.7f, 0.85f, 1, 0.8f)}, 1, 0.3f);
    charging->loop = true;
    charging->duration = 0.6f;
    charging->emitBox = {0.9f, 0.6f};
    cup->_chargingParticle = charging;
    return cup;
}

// Fills the spawner's lists with one template for each emoji level of each pack and one for each
// chest level, and sets the cup. They hang under an inactive parent, so the templates themselves
// do not show or run on the board. Levels are appended in rising order, which in a list that
// starts empty puts level n at index n - 1.
void BuildCatalogues(SpawnController& spawn, GameObject* root) {
    GameObject* templates = GameObject::Create("pieceTemplates", root);
    templates->SetActive(false);
    // Same order as kPacks, and it needs as many entries: pack 0 goes to EmojiOptions, pack 2 to
    // ThirdEmojiOptions. A fourth pack without a fourth target would read past the end.
    SpawnController::Catalogue* targets[] = {&spawn.EmojiOptions, &spawn.SecondEmojiOptions, &spawn.ThirdEmojiOptions};
    for (std::size_t pack = 0; pack < kPacks.size(); ++pack)
        for (std::size_t i = 0; i < kPacks[pack].size(); ++i) {
            const int level = static_cast<int>(i) + 1;
            const std::string name = "emoji" + std::to_string(pack + 1) + "_" + std::to_string(level);
            SingleDragableObject* piece = BuildPiece<SingleDragableObject>(templates, name, kPacks[pack][i], level);
            // The table is read by zero-based index: level 3 is i = 2 and yields 1, level 11 is i
            // = 10 and yields 30. The min keeps a pack longer than the table on the last yield
            // instead of reading past it.
            piece->_moneyPerTime = kYieldByLevel[std::min(i, kYieldByLevel.size() - 1)];
            targets[pack]->emplace_back(piece);
        }
    for (int level = 1; level <= static_cast<int>(kChests.size()); ++level)
        spawn.ChestOptions.emplace_back(BuildChest(templates, level));
    spawn.Cup = BuildCup(templates);
}

// The hoop a newly discovered piece flies through, over the top of the board.
void BuildHoop(EmojiMoveEffectsManager& effects, GameObject* root) {
    // The hoop stands at y 5.2, above the top row's centre at 4.1. It is drawn at order 45, its
    // sparkle at 44 and the trail at 43, so the trail passes behind the hoop but over the resting
    // pieces.
    GameObject* hoop = GameObject::Create("hoop", root);
    hoop->transform()->SetLocalPosition({0, kTopRowY + 1.1f, -2.5f});
    AddWorldSprite(hoop, Sprite::Shape(ShapeKind::Ring, {1.7f, 1.7f}), palette::gold, 45)->sprite.thickness = 0.16f;
    GameObject* sparkle = GameObject::Create("sparkle", hoop);
    AddWorldSprite(sparkle, Sprite::Shape(ShapeKind::Star, {2.3f, 2.3f}), Color(1, 0.9f, 0.5f, 0.35f), 44);
    hoop->SetActive(false);
    effects._hoopAnimator = hoop;
    effects._hoopPointTransform = hoop->transform();
    // A child of the root, not of the hoop, so it stays active while the hoop is hidden.
    GameObject* bounce = GameObject::Create("bouncePoint", root);
    bounce->transform()->SetLocalPosition({0, kTopRowY + 0.2f, 0});
    effects._bouncePointTransform = bounce->transform();
    ParticleSystem* trail = Burst("trailParticle", root, {palette::gold, Color::white()}, 2, 0.4f);
    trail->loop = true;
    trail->duration = 0.03f;
    trail->startLifetime = 0.5f;
    trail->sortingOrder = 43;
    trail->sprite = Sprite::Shape(ShapeKind::Star, {0.24f, 0.24f});
    effects._trailParticle = trail;
}

// The pooled effects of the board and the chests that fly from a cup.
void BuildParticles(ParticlesManager& particles, GameObject* root) {
    // The templates sit under an inactive parent, whereas ParentTransform, made last, hangs
    // straight under the root. Copies placed there can show and play; left under the templates
    // they would stay inactive.
    GameObject* templates = GameObject::Create("particleTemplates", root);
    templates->SetActive(false);
    particles.PuffParticles = Burst("PuffParticles", templates, {Color::white(), palette::gold}, 14, 3.5f);
    particles.StarPuffParticles = Burst("StarPuffParticles", templates, {palette::gold}, 10, 3);
    particles.StarPuffParticles->sprite = Sprite::Shape(ShapeKind::Star, {0.25f, 0.25f});
    particles.DustParticles = Burst("DustParticles", templates, {Color::FromBytes(200, 190, 160, 200)}, 8, 1.6f);
    GameObject* flying = GameObject::Create("ChestSpawnParticle", templates);
    // Order 30 carries the flying chest over the pieces and the cup, whose parts reach 8; its
    // trail follows one lower, at 29.
    AddWorldSprite(flying, Sprite::Emoji(kChests[0], 0.9f), Color::white(), 30);
    auto* chest = flying->AddComponent<SingleChestSpawnParticle>();
    ParticleSystem* trail = Burst("trail", flying, {palette::gold, Color::white()}, 2, 0.4f);
    trail->loop = true;
    trail->duration = 0.03f;
    trail->startLifetime = 0.45f;
    trail->sortingOrder = 29;
    trail->sprite = Sprite::Shape(ShapeKind::Star, {0.22f, 0.22f});
    chest->_particle = trail;
    particles.ChestSpawnParticle = chest;
    GameObject* light = GameObject::Create("Light", templates);
    AddWorldSprite(light, Sprite::Shape(ShapeKind::Circle, {1.9f, 1.9f}), Color(1, 1, 0.85f, 0.35f), 1);
    particles.Light = light;
    particles.ParentTransform = GameObject::Create("particles", root);
}

// The collider on the cell's own object fills the whole 1.5 step, so neighbouring cells meet
// without a gap, though the visible plate is only 1.34 wide. The cell keeps a pointer to `spawn`,
// which must outlive it.
void BuildCell(GameObject* board, int index, Vector3 at, SpawnController& spawn) {
    GameObject* g = GameObject::Create("place" + std::to_string(index), board);
    g->transform()->SetLocalPosition(at);
    auto* place = g->AddComponent<SinglePlace>();
    g->AddComponent<BoxCollider>()->size = {kCellStep, kCellStep, 0};
    GameObject* glow = GameObject::Create("highlight", g);
    // Wider than the plate by 0.2 and one order below it, so when enabled it stands out as a rim
    // 0.1 wide on each side.
    place->highlight = AddWorldSprite(glow, Sprite::Shape(ShapeKind::RoundedRect, {kCellSize + 0.2f, kCellSize + 0.2f}, 0.28f),
                                      palette::orange, 1);
    place->highlight->SetEnabled(false);
    GameObject* plate = GameObject::Create("keyObj", g);
    AddWorldSprite(plate, Sprite::Shape(ShapeKind::RoundedRect, {kCellSize, kCellSize}, 0.25f), kCellColor, 2);
    place->keyObj = plate->transform();
    GameObject* stand = GameObject::Create("BallPlace", g);
    stand->transform()->SetLocalPosition({0, 0.12f, 0});
    place->BallPlace = stand->transform();
    place->_spawnController = &spawn;
}

// The two fixtures stand under the outer columns: (4 - 1) * 1.5 / 2 gives x -2.25 for the garbage
// can and 2.25 for the trashcan. Their 1.5 wide colliders are larger than the drawn bodies, so a
// piece need not hit the picture exactly.
void BuildFixtures(GameObject* board) {
    GameObject* can = GameObject::Create("garbageCan", board);
    can->transform()->SetLocalPosition({-(kColumns - 1) * kCellStep / 2, kFixtureY, 0});
    auto* garbage = can->AddComponent<SingleGarbageCan>();
    can->AddComponent<BoxCollider>()->size = {1.5f, 1.5f, 0};
    AddWorldSprite(can, Sprite::Shape(ShapeKind::RoundedRect, {1.0f, 1.1f}, 0.2f), Color::FromBytes(120, 140, 175), 2);
    GameObject* lid = GameObject::Create("lid", can);
    lid->transform()->SetLocalPosition({0, 0.55f, 0});
    // The lid and the trash icon share their bodies' order and draw after them, as children:
    // the tutorial's plane, the last of that order, darkens them with the rest of the board.
    AddWorldSprite(lid, Sprite::Shape(ShapeKind::RoundedRect, {1.25f, 0.24f}, 0.5f), Color::FromBytes(90, 108, 140), 2);
    garbage->lid = lid->transform();
    GameObject* into = GameObject::Create("objectPlace", can);
    into->transform()->SetLocalPosition({0, 0.3f, 0});
    garbage->_objectPlaceTransform = into->transform();
    garbage->_disposeParticle = Burst("disposeParticle", can, {Color::FromBytes(180, 180, 190)}, 16, 2.5f);

    GameObject* trash = GameObject::Create("trashcan", board);
    trash->transform()->SetLocalPosition({(kColumns - 1) * kCellStep / 2, kFixtureY, 0});
    trash->AddComponent<BoxCollider>()->size = {1.5f, 1.5f, 0};
    AddWorldSprite(trash, Sprite::Shape(ShapeKind::Circle, {1.3f, 1.3f}), Color::FromBytes(255, 255, 255, 170), 2);
    GameObject* icon = GameObject::Create("icon", trash);
    AddWorldSprite(icon, Sprite::Emoji("♻️", 0.8f), Color::white(), 2);
    trash->AddComponent<Trashcan>()->BallPlace = trash->transform();
}

// Builds the ground with its shade, then the cells and fixtures, and returns the cells' parent
// alone. Cells and fixtures hang under `root` at z 0 while Platform is at 0.1, farther from the
// camera at z -10, so the wide collider on Platform lies behind theirs.
GameObject* BuildBoard(GameObject* root, SpawnController& spawn) {
    GameObject* board = GameObject::Create("Platform", root);
    board->transform()->SetLocalPosition({0, 0, 0.1f});
    const Vector2 boardSize{kColumns * kCellStep + 0.5f, kRows * kCellStep + 0.5f};
    GameObject* ground = GameObject::Create("ground", board);
    // The middle of the rows: 4.1 - 5 * 1.5 / 2 = 0.35. With a height of 9.5 the ground reaches
    // from -4.4 to 5.1, which is 0.25 past the outer cells.
    ground->transform()->SetLocalPosition({0, kTopRowY - (kRows - 1) * kCellStep / 2, 0});
    AddWorldSprite(ground, Sprite::Shape(ShapeKind::RoundedRect, boardSize, 0.08f), kBoardColor, -5);
    GameObject* shade = GameObject::Create("shadow", ground);
    shade->transform()->SetLocalPosition({0, -0.15f, 0});
    AddWorldSprite(shade, Sprite::Shape(ShapeKind::RoundedRect, boardSize, 0.08f), palette::shadow, -6);
    // Drags go on over the gaps between the cells and the fixtures.
    board->AddComponent<BoxCollider>()->size = {12, 20, 0};
    // Holds nothing but cells, made row by row from the top left, so child i is cell i: cell 5 is
    // row 1, column 1, at x -0.75, y 2.6. The caller stores this object as boardRoot, so another
    // child added here would sit among the cells.
    GameObject* cells = GameObject::Create("cells", root);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            BuildCell(cells, r * kColumns + c, {(c - (kColumns - 1) / 2.f) * kCellStep, kTopRowY - r * kCellStep, 0},
                      spawn);
    BuildFixtures(root);
    return cells;
}

Camera* BuildMetaCamera(GameObject* root) {
    GameObject* g = GameObject::Create("cameraMeta", root);
    g->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = g->AddComponent<Camera>();
    camera->orthographicSize = kOrthographicSize;
    // Its clear hides the game's frame below: a sprite over its whole view cost a scaled,
    // blended copy of every pixel each frame.
    camera->backgroundColor = kBackdrop;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->depth = 1;
    auto* fit = g->AddComponent<CameraSize>();
    fit->GameWidth = kOrthographicSize * 0.75f;
    fit->GameHeight = 2 * kOrthographicSize;
    // Inactive from the start; otherwise its clear would hide the puzzle as soon as the scene is
    // built.
    g->SetActive(false);
    return camera;
}

// Makes the back and spawn buttons and stores the parts that change during play in `ui`. The
// canvas has no parent and is returned inactive, so whatever the caller later hangs under it stays
// hidden until the canvas is activated.
GameObject* BuildMetaCanvas(ActivatorMeta& activator, UIController& ui) {
    GameObject* g = GameObject::Create("canvasMeta");
    auto* canvas = g->AddComponent<Canvas>();
    canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
    const Vector2 top{0.5f, 1};
    Button* back = ui::RoundIconButton("backButton", g, "⬅️", 130, {-ui::kColumnHalfWidth + 110, -140}, top);
    back->onClick.Add({&activator, "DeactivateMeta"}, [&activator] { activator.DeactivateMeta(); });
    Button* spawn = ui::BigButton("spawnButton", g, "SPAWN", palette::green, {380, 150}, {0, -652}, "🥚");
    ui.spawnButton = spawn;
    const Color grey = Color::FromBytes(150, 150, 160, 170);
    // Under the badges: where a badge overlaps the button, only the badge's own cover greys it.
    Image* cover = ui::Panel("MetaBallSpawnPanelNoRewarded", spawn->gameObject(), {380, 150}, {}, grey, 0.5f, false);
    // The covers and badges lie over the button but let presses through: as raycast targets they
    // would catch the tap meant for the button.
    cover->raycastTarget = false;
    ui.MetaBallSpawnPanelNoRewarded = cover->gameObject();
    cover->gameObject()->SetActive(false);
    Image* badge = ui::Panel("countBadge", spawn->gameObject(), {96, 96}, {175, 60}, palette::red, 0.5f, false);
    badge->raycastTarget = false;
    ui.countBadge = badge->gameObject();
    ui.emojiAmountText = ui::OneLine(ui::Label("emojiAmount", badge->gameObject(), "0", 46, Color::white(), {90, 80}));
    ui.emojiAmountText->bold = true;
    // Takes the same place and size as countBadge, so where both are active this later one covers
    // it. Its grey cover is its child and is hidden along with it.
    Image* more = ui::Panel("RewardedMoreBallsButton", spawn->gameObject(), {96, 96}, {175, 60}, palette::blue, 0.5f, false);
    more->raycastTarget = false;
    ui::Picture("icon", more->gameObject(), Sprite::Emoji("🎬"), {56, 56});
    ui.RewardedMoreBallsButton = more->gameObject();
    Image* moreCover = ui::Panel("MoreBallsNoRewarded", more->gameObject(), {96, 96}, {}, grey, 0.5f, false);
    moreCover->raycastTarget = false;
    ui.MoreBallsNoRewarded = moreCover->gameObject();
    moreCover->gameObject()->SetActive(false);
    g->SetActive(false);
    return g;
}

// "While you were away": what the board earned, collected with one button.
void BuildOfflineIncomePanel(GameObject* canvas, UIController& ui) {
    // The dim layer is the parent of the whole panel, so switching this one object shows or hides
    // everything, and it is what OfflineMetaIncomeAnimator points to. It is switched off by
    // itself, so activating the canvas does not bring the panel up.
    GameObject* dim = ui::FullScreen("OfflineMetaIncome", canvas);
    dim->AddComponent<Image>()->color = palette::dim;
    Image* panel = ui::Panel("panel", dim, {820, 760}, {0, 40}, palette::plate, 0.08f);
    GameObject* p = panel->gameObject();
    ui::OneLine(ui::Label("title", p, "While you were away", 64, palette::ink, {740, 100}, {0, 280}))->bold = true;
    ui::Label("caption", p, "your emojis earned", 44, palette::softInk, {740, 70}, {0, 195});
    ui::Picture("star", p, Sprite::Emoji("⭐"), {190, 190}, {0, 50});
    ui.OfflineMetaIncomeText = ui::OneLine(ui::Label("amount", p, "0", 110, palette::ink, {600, 130}, {0, -110}));
    ui.OfflineMetaIncomeText->bold = true;
    ui.OfflineMetaInvomeGetButton = ui::BigButton("collectButton", p, "COLLECT", palette::green, {440, 150}, {0, -270});
    ui.OfflineMetaIncomeAnimator = dim;
    dim->SetActive(false);
}

// The button starts at kHiddenX, and an empty marker node stands at the visible place. Both use
// the same anchor and height, so the way between them is purely horizontal; moving one in y
// without the other would slant it.
void BuildEntryButton(GameObject* canvas, MainGameMetaController& meta, ActivatorMeta& activator) {
    const Vector2 top{0.5f, 1};
    // Under the daily minigame's button and its countdown, in its column and of its size, at
    // the column's edge beside the field's first row; big enough for a finger.
    const Vector2 at{ui::kColumnHalfWidth - 76, -485};
    GameObject* point = ui::Node("pointButtonMeta", canvas, {10, 10}, at, top);
    meta.pointButtonMeta = point->transform();
    Button* button = ui::RoundIconButton("metaButton", canvas, "🐣", 120, {MainGameMetaController::kHiddenX, at.y}, top);
    button->onClick.Add({&activator, "ActivateMeta"}, [&activator] { activator.ActivateMeta(); });
    meta.button = button->gameObject();
}

// Builds the panel that announces the board, hidden at first. The flash is made before the plate
// and so lies behind it. Both buttons close the panel; PLAY alone goes on to the board.
void BuildUnlockedPanel(GameObject* canvas, MainGameMetaController& meta, ActivatorMeta& activator) {
    GameObject* dim = ui::FullScreen("panelUnlockedArena", canvas);
    meta.panelUnlockedArena = dim->AddComponent<Image>();
    // Fully transparent to begin with, so the dimming shows only once the alpha is raised through
    // panelUnlockedArena.
    meta.panelUnlockedArena->color = Color(0, 0, 0, 0);
    GameObject* flash = ui::Node("flash", dim, {900, 900}, {0, 230});
    ui::Picture("rays", flash, Sprite::Shape(ShapeKind::Star, {900, 900}), {900, 900})->color = Color(1, 0.85f, 0.3f, 0.55f);
    meta.flash = flash->transform();
    Image* panel = ui::Panel("panel", dim, {860, 900}, {0, 60}, palette::plate, 0.08f);
    GameObject* p = panel->gameObject();
    meta.panel = p->transform();
    ui::Picture("picture", p, Sprite::Emoji("🐣"), {260, 260}, {0, 230});
    ui::OneLine(ui::Label("title", p, "Merge board unlocked!", 68, palette::ink, {780, 110}, {0, 30}))->bold = true;
    ui::Label("caption", p, "Win levels to earn emojis, then merge two alike into something new.", 44, palette::softInk,
              {740, 170}, {-0, -110});
    Button* play = ui::BigButton("playButton", p, "PLAY", palette::green, {460, 150}, {0, -300});
    // Closes the panel first and only then switches to the board. Both objects are captured by
    // reference and have to outlive the button.
    play->onClick.Add({&meta, "ClosePanelUnlockedArena"}, [&meta, &activator] {
        meta.ClosePanelUnlockedArena();
        activator.ActivateMeta();
    });
    // An image with alpha 0 gives the bare text a body of 400 by 110 to press, and serves as the
    // button's target graphic. The label is a separate child, kept in noThanksLabel.
    Image* laterBody = ui::Panel("noThanks", dim, {400, 110}, {0, -520}, Color(0, 0, 0, 0), 0.5f, false);
    auto* later = laterBody->gameObject()->AddComponent<Button>();
    later->targetGraphic = laterBody;
    meta.noThanks = later;
    meta.noThanksLabel = ui::Label("noThanksLabel", later->gameObject(), "No, thanks", 52, Color::white(), {400, 100});
    later->onClick.Add({&meta, "ClosePanelUnlockedArena"}, [&meta] { meta.ClosePanelUnlockedArena(); });
    dim->SetActive(false);
}

}  // namespace

// `mm` must already hold its activator and meta controller, which are dereferenced at once, and
// its SlTimer and fields, which are copied as they stand; replacing those in `mm` later does not
// reach the activator.
void BuildMetaGame(MainManager& mm, GameObject* mainCanvas, Shop* shop) {
    ActivatorMeta& activator = *mm._activatorMeta;
    activator.slTimer = mm.SlTimer;
    MainGameMetaController& meta = *mm.mainGameMetaController;
    BuildEntryButton(mainCanvas, meta, activator);
    BuildUnlockedPanel(mainCanvas, meta, activator);

    GameObject* root = GameObject::Create("MetaGame");
    root->transform()->SetLocalPosition(kBoardOrigin);
    GameObject* managerObject = GameObject::Create("MetaGameManager", root);
    auto* spawn = managerObject->AddComponent<SpawnController>();
    auto* drag = managerObject->AddComponent<DragController>();
    auto* merge = managerObject->AddComponent<MergeController>();
    auto* levelUp = managerObject->AddComponent<LevelUpController>();
    auto* ui = managerObject->AddComponent<UIController>();
    auto* best = managerObject->AddComponent<BestEmojiRewardedButton>();
    auto* tutorial = managerObject->AddComponent<MetaTutorialController>();
    // Only records the pack number; BuildCatalogues fills all three packs whatever it is.
    spawn->_ballPackNum = Branches::Get("metaPack", 1);
    BuildCatalogues(*spawn, root);
    spawn->boardRoot = BuildBoard(root, *spawn);
    spawn->ParentTransform = GameObject::Create("pieces", root);
    Camera* camera = BuildMetaCamera(root);
    drag->DragCamera = camera;
    auto* manager = managerObject->AddComponent<MetaGameManager>();
    auto* particles = managerObject->AddComponent<ParticlesManager>();
    BuildParticles(*particles, root);
    managerObject->AddComponent<MetaStarGeneratorController>();
    BuildHoop(*managerObject->AddComponent<EmojiMoveEffectsManager>(), root);
    // Chest rewards: a few levels' worth of stars or emojis (a win pays one), now and then some IQ.
    levelUp->_chestRewards = {{OfferType::Stars, 30}, {OfferType::Stars, 50}, {OfferType::Emoji, 3},
                              {OfferType::Emoji, 5}, {OfferType::IQ, 5}};

    activator.fields = mm.fields;
    activator.canvasGame = mainCanvas;
    // Has to come before the two panel builders, which hang their panels under canvasMeta.
    activator.canvasMeta = BuildMetaCanvas(activator, *ui);
    BuildMetaPanels(activator.canvasMeta.get(), root, managerObject, shop);
    BuildOfflineIncomePanel(activator.canvasMeta.get(), *ui);
    activator.metaTutorialController = tutorial;
    activator.cameraMeta = camera->gameObject();
    activator.spawnController = spawn;
    activator.metaGameManager = manager;
    activator.levelUpController = levelUp;
    activator.uiController = ui;
    activator.dragController = drag;
    activator.mergeController = merge;
    // The ad links are optional: without a VideoScript object, or without the component on it,
    // they are skipped and the board is still complete. ui->spinWheel is read at this moment, so
    // it has to be set before this block runs.
    if (GameObject* ad = World::Current().Find("VideoScript"))
        if (auto* video = ad->GetComponent<VideoScript>()) {
            video->MetaGameManager = manager;
            video->LevelUpController = levelUp;
            video->BestEmojiRewardedButton = best;
            video->SpinWheel = ui->spinWheel;
        }
}

}  // namespace smile
