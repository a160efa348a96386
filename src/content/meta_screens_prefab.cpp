/*
 * Builds the win and fail screens and hands their widgets to the components that animate and fill
 * them. Each screen has an active root with its component and a hidden "background" child with the
 * visible contents, so the component's object stays active while nothing shows. One Status
 * component on the canvas serves both screens through separate sets of fields. BuildMetaScreens
 * needs the star counter on the canvas and the manager's meta controller to be in place, because
 * both are looked up or copied while building. PlaceFailScreen comes afterwards, once the dark
 * panel exists too.
 */
#include "content/meta_screens_prefab.h"

#include <array>
#include <string>

#include "ads/video_script.h"
#include "content/hud_prefab.h"
#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/fail_screen.h"
#include "platform/core/join_text.h"
#include "game_flow/main_manager.h"
#include "game_flow/multiplier_block.h"
#include "game_flow/multiplier_emoji.h"
#include "game_flow/pool_stars_ui.h"
#include "game_flow/spark_burst.h"
#include "game_flow/status.h"
#include "game_flow/win_screen.h"
#include "meta_game/main_game_meta_controller.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"

namespace smile {
namespace {
using namespace engine;

// Fully transparent to begin with: the screens keep the image as their `background`, and its
// darkness has to come from them.
constexpr Color kDimmer{0.25f, 0.24f, 0.24f, 0};

struct BlockLook {
    int value;
    Color face;
};
// The middle is worth most and is passed quickest: the swing lingers at its ends.
constexpr std::array<BlockLook, 5> kBlocks{{{2, palette::blue},
                                            {3, palette::green},
                                            {5, palette::orange},
                                            {3, palette::green},
                                            {2, palette::blue}}};
// Five slots of 160 make 800, which fits the 900-wide row.
constexpr float kSlot = 160, kBlockY = -120;

Color Darker(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// Hides the child, not the screen's root. The callers put their contents under this image, so
// activating it reveals the whole screen.
Image* Dimmer(GameObject* parent) {
    GameObject* g = ui::FullScreen("background", parent);
    auto* image = g->AddComponent<Image>();  // also takes the taps meant for the level below
    image->color = kDimmer;
    g->SetActive(false);
    return image;
}

// The status widgets of one screen: title picture, title, caption, bar and percentage.
struct StatusWidgets {
    Image* picture;
    Text* title;
    Text* percent;
    Image* fill;
};

// Lays out one group around height y, which lets two panels of different size share it. In the
// fail panel, 330 high with y 20, the group runs from 143 down to -86 and stays within the half
// height of 165.
StatusWidgets BuildStatusWidgets(GameObject* panel, float y) {
    StatusWidgets w{};
    w.picture = ui::Picture("titlePicture", panel, Sprite::Emoji("👶"), {140, 140}, {-290, y + 50});
    w.title = ui::OneLine(ui::Label("title", panel, "BABY", 66, palette::ink, {460, 86}, {60, y + 80}));
    w.title->bold = true;
    ui::Label("caption", panel, "IQ status", 42, palette::softInk, {460, 60}, {60, y + 14});
    w.fill = ui::Bar("bar", panel, {560, 52}, {-60, y - 80}, palette::blue, palette::barTrack);
    w.fill->SetFillAmount(0);
    w.percent = ui::Label("percent", panel, "0%", 44, palette::ink, {130, 52}, {300, y - 80});
    // The bar ends at x 220 and this text starts at 235. Right alignment keeps the percent sign in
    // place as the number grows from one digit to three.
    w.percent->alignment = TextAnchor::MiddleRight;
    return w;
}

// Returns the number alone, since the pill and icon do not change. Pills are 230 wide and placed
// 265 apart, which leaves gaps of 35.
Text* Counter(GameObject* panel, const char* name, const char* icon, float x, float y) {
    Image* pill = ui::Panel(name, panel, {230, 104}, {x, y}, palette::barTrack, 0.5f, false);
    ui::Picture("icon", pill->gameObject(), Sprite::Emoji(icon), {70, 70}, {-58, 0});
    Text* count = ui::OneLine(ui::Label("count", pill->gameObject(), "0", 56, palette::ink, {120, 96}, {40, 0}));
    count->bold = true;
    return count;
}

// The index must be from 0 to 4, as it is used on the table without a check. Subtracting 2 centres
// the row: block 0 stands at x -320, block 2 at 0 and block 4 at 320.
MultiplierBlock* Block(GameObject* row, int i) {
    const BlockLook look = kBlocks[static_cast<std::size_t>(i)];
    const float x = (static_cast<float>(i) - 2) * kSlot;
    GameObject* g = ui::Node(JoinText("block", std::to_string(i)), row, {kSlot, 130}, {x, 0});
    // The collider spans the whole slot, so some block is always under the emoji.
    g->AddComponent<BoxCollider2D>()->size = {kSlot, 130};
    auto* block = g->AddComponent<MultiplierBlock>();
    block->MultiplierValue = look.value;
    // Drawn before the face and set lower, so that its darker colour shows as a lip beneath it:
    // the side ends at y -72 and the face at -44, which leaves 28 visible.
    Image* side = ui::Panel("side", g, {146, 112}, {0, -16}, Darker(look.face, 0.72f), 0.22f);
    Image* face = ui::Panel("face", g, {146, 100}, {0, 6}, look.face, 0.22f, false);
    block->_meshRenderer = {face, side};
    Text* label = ui::OneLine(ui::Label("label", g, JoinText("X", std::to_string(look.value)), 54, Color::white(), {140, 90}, {0, 6}));
    label->bold = true;
    label->outline = true;
    block->Point = ui::Node("Point", g, {10, 10}, {0, 60})->transform();
    GameObject* sparks = ui::Node("sparks", g, {10, 10}, {0, 40});
    for (int s = 0; s < 10; ++s)
        ui::Picture("spark", sparks, Sprite::Emoji(s % 2 ? "⭐" : "✨"), {44, 44})->gameObject()->SetActive(false);
    block->ParticleSystem = sparks->AddComponent<SparkBurst>();
    return block;
}

MultiplierEmoji* BuildMultiplier(GameObject* parent, WinScreen& screen) {
    GameObject* obj = ui::Node("multiplierObj", parent, {900, 420}, {0, -80});
    // Created before the emoji so that the emoji is drawn over the blocks.
    GameObject* row = ui::Node("blocks", obj, {900, 130}, {0, kBlockY});
    Image* picture = ui::Picture("multiplierEmoji", obj, Sprite::Emoji("🤩"), {100, 100}, {0, 110});
    auto* emoji = picture->gameObject()->AddComponent<MultiplierEmoji>();
    // Added from left to right, so a block's index in the list is also its slot in the row and its
    // entry in the table.
    for (int i = 0; i < static_cast<int>(kBlocks.size()); ++i) emoji->blocks.emplace_back(Block(row, i));
    screen.multiplierObj = obj->transform();
    screen.multiplierEmoji = emoji;
    return emoji;
}

void BuildWinButtons(GameObject* parent, WinScreen& screen, MultiplierEmoji& emoji) {
    Button* claim = ui::BigButton("buttonClaim", parent, "CLAIM X2", palette::green, {660, 160}, {0, -1100}, "🎬");
    // The handler holds an ObjectRef and tests it, so a click after the emoji has been destroyed
    // does nothing.
    claim->onClick.Add({claim, "Choose"}, [ref = ObjectRef<MultiplierEmoji>(&emoji)] {
        if (ref) ref->Choose();
    });
    // The multiplier emoji gets the caption so that it can change the factor shown. The lookup
    // depends on BigButton naming its text "label".
    emoji.buttonText = claim->gameObject()->FindChild("label")->GetComponent<Text>();
    screen.buttonClaim = claim;

    // Stands at y -600, while the claim button is created 500 lower, at -1100; the screen receives
    // both buttons.
    GameObject* noThanks = ui::Node("buttonNoThanks", parent, {500, 110}, {0, -600});
    ui::Label("text", noThanks, "No thanks", 52, Color::white(), {500, 110});
    noThanks->AddComponent<Image>()->color = Color::clear();  // catches the tap around the words
    auto* button = noThanks->AddComponent<Button>();
    button->onClick.Add({button, "NoThanks"}, [ref = ObjectRef<WinScreen>(&screen)] {
        if (ref) ref->NoThanks();
    });
    screen.buttonNoThanks = button;
}

WinScreen* BuildWinScreen(GameObject* canvas, MainManager& mm, Status& status) {
    GameObject* root = ui::FullScreen("winScreen", canvas);
    auto* screen = root->AddComponent<WinScreen>();
    Image* dim = Dimmer(root);
    GameObject* bg = dim->gameObject();
    screen->background = dim;
    // Made before the status panel and centred on the same point, so the star shows from behind
    // it.
    Image* flash = ui::Picture("flash", bg, Sprite::Shape(ShapeKind::Star), {1000, 1000}, {0, 460});
    flash->color = Color(palette::gold.r, palette::gold.g, palette::gold.b, 0.45f);
    screen->flash = flash->transform();

    Image* panel = ui::Panel("statusPanel", bg, {860, 560}, {0, 460}, palette::plate, 0.1f);
    GameObject* p = panel->gameObject();
    Text* level = ui::OneLine(ui::Label("textLevel", p, "LEVEL 1", 84, palette::ink, {800, 110}, {0, 205}));
    level->bold = true;
    screen->textLevel = level;
    // The fields filled below are the win screen's set; the fail screen fills those ending in
    // Fail.
    const StatusWidgets w = BuildStatusWidgets(p, 30);
    status._curImageStatus = w.picture;
    status._curTextStatus = w.title;
    status._curPerStatus = w.percent;
    status._curFillInd = w.fill;
    screen->textStars = Counter(p, "stars", "⭐", -265, -190);
    screen->textEmoji = Counter(p, "emoji", "🥚", 0, -190);
    screen->textIQ = Counter(p, "iq", "🧠", 265, -190);
    screen->statusPanel = p->transform();

    MultiplierEmoji* emoji = BuildMultiplier(bg, *screen);
    BuildWinButtons(bg, *screen, *emoji);
    // Needs the star counter made above and the one found on the canvas, so neither can be built
    // after this call.
    screen->poolStarsUI = BuildStarPool(bg, canvas->Find("starPanel/starCount"), screen->textStars->gameObject());
    screen->status = &status;
    // Copied at this moment: a controller given to the manager later would not reach the screen.
    screen->mainGameMetaController = mm.mainGameMetaController;
    screen->mainManager = &mm;
    // The video object is optional; without it the screen's field keeps its default.
    if (GameObject* ad = World::Current().Find("VideoScript")) screen->videoScript = ad->GetComponent<VideoScript>();
    // The manager gets the hidden background, not the root, so it refers to the part that is shown
    // and hidden.
    mm.winScreenPanel = bg->transform();
    return screen;
}

// Has the same structure as the win screen but no buttons or counters of its own. Its contents
// likewise hang under the hidden background.
FailScreen* BuildFailScreen(GameObject* canvas, Status& status) {
    GameObject* root = ui::FullScreen("failScreen", canvas);
    auto* screen = root->AddComponent<FailScreen>();
    Image* dim = Dimmer(root);
    screen->background = dim;
    Text* title = ui::OneLine(ui::Label("title", dim->gameObject(), "LEVEL FAILED", 96, Color::white(), {900, 120}, {0, 500}));
    title->bold = true;
    title->outline = true;
    Image* panel = ui::Panel("statusPanel", dim->gameObject(), {860, 330}, {0, 220}, palette::plate, 0.1f);
    const StatusWidgets w = BuildStatusWidgets(panel->gameObject(), 20);
    status._curImageStatusFail = w.picture;
    status._curTextStatusFail = w.title;
    status._curPerStatusFail = w.percent;
    status._curFillIndFail = w.fill;
    screen->statusPanel = panel->transform();
    screen->status = &status;
    return screen;
}

}  // namespace

void BuildMetaScreens(GameObject* canvas, MainManager& mm) {
    // Comes first because both screens store a pointer to it and fill in its widget fields.
    auto* status = canvas->AddComponent<Status>();
    status->_emojiStatus = TitlePictures();
    mm.winScreen = BuildWinScreen(canvas, mm, *status);
    mm.failScreen = BuildFailScreen(canvas, *status);
}

void PlaceFailScreen(MainManager& mm) {
    // Takes over the dark panel's place among its siblings. If the panel is at 4 and the screen at
    // 7, the screen moves to 4 and the panel to 5, so the dark panel is drawn over the fail
    // screen. Both must exist and share a parent for the index to mean the same thing.
    mm.failScreen->transform()->SetSiblingIndex(mm.darkPanel->transform()->GetSiblingIndex());
}

}  // namespace smile
