/*
 * Builds the full-screen reward panel shown at a level's end: a title, a gift emoji, a bar of
 * multiplier zones with a moving pointer, a claim button and a way to decline. ArrowScript on the
 * panel receives the parts it drives, and both buttons call back into it. The panel stays inactive
 * at the end and is handed over through mm.ArrowO.
 */
#include "content/arrow_prefab.h"

#include <array>
#include <string>

#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/arrow_move.h"
#include "game_flow/arrow_script.h"
#include "game_flow/main_manager.h"
#include "game_flow/map_script.h"
#include "platform/core/join_text.h"

namespace smile {
namespace {
using namespace engine;

// The arrow's units are drawn twice as large: its sweep of ±230 spans most of the screen.
constexpr float kBarScale = 2;
constexpr float kZoneHeight = 70, kZoneY = -179.5f;
// Zone i lies between bounds i and i + 1, so six bounds give the five zones and need exactly five
// colours. The pointer's sweep covers the first bound to the last.
constexpr std::array<float, 6> kBounds{-230, -170.5f, -60, 57, 174, 230};
constexpr std::array<Color, 5> kZoneColors{palette::blue, palette::green, palette::orange, palette::green, palette::blue};

void BuildBar(GameObject* panel, ArrowScript& script) {
    GameObject* bar = ui::Node("bar", panel, {460, 200}, {0, 300});
    bar->transform()->SetLocalScale({kBarScale, kBarScale, 1});
    // A default ArrowMove is read just for its multipliers and start height. The pointer's own
    // component, added below, has the same defaults, so the labels agree with the values it starts
    // with.
    const ArrowMove defaults;
    for (std::size_t i = 0; i + 1 < kBounds.size(); ++i) {
        // The middle zone runs from -60 to 57: 117 wide, centred at -1.5. It is drawn 115 wide,
        // which leaves a gap of 2 between neighbours, or 4 after the bar's scaling.
        const float w = kBounds[i + 1] - kBounds[i], x = (kBounds[i] + kBounds[i + 1]) / 2;
        const std::string name = JoinText("zone", std::to_string(i));
        Image* zone = ui::Panel(name, bar, {w - 2, kZoneHeight}, {x, kZoneY}, kZoneColors[i], 0.2f, false);
        Text* label = ui::OneLine(ui::Label("label", zone->gameObject(), JoinText("X", std::to_string(defaults.values[i])), 30,
                                            Color::white(), {w - 6, kZoneHeight}));
        label->bold = true;
        label->outline = true;
    }
    // The pointer is a child of the bar, so its movement is in the bar's unscaled units, and it is
    // added after the zones to be drawn over them.
    Image* pointer = ui::Picture("arrow", bar, Sprite::Emoji("🔻"), {56, 56}, {0, defaults.startY});
    pointer->gameObject()->AddComponent<ArrowMove>();
    script.bar = bar;
    script.arrow = pointer->gameObject();
}

}  // namespace

void BuildArrowPanel(GameObject* canvas, MainManager& mm) {
    GameObject* panel = ui::FullScreen("ArrowO", canvas);
    panel->SetActive(false);  // wired before it wakes
    panel->AddComponent<Image>()->color = Color::FromBytes(40, 34, 70, 235);
    auto* script = panel->AddComponent<ArrowScript>();

    Text* title = ui::OneLine(ui::Label("compliteText", panel, "LEVEL COMPLETE!", 84, Color::white(), {860, 110}, {0, 480}));
    title->bold = true;
    title->outline = true;
    script->compliteText = title->transform();
    Image* smile = ui::Picture("smile", panel, Sprite::Emoji("🎁"), {300, 300}, {0, 230});
    script->smile = smile->gameObject();
    // The map's reward emoji is the one shown here.
    if (auto* map = mm.map ? mm.map->GetComponent<MapScript>() : nullptr) map->emojiStar = smile->gameObject();
    BuildBar(panel, *script);

    Button* claim = ui::BigButton("button", panel, "20", palette::green, {520, 160}, {0, -330}, "⭐");
    ui::Picture("video", claim->gameObject(), Sprite::Emoji("🎬"), {80, 80}, {200, 0});
    // The handler holds an ObjectRef and tests it on each tap, so a tap that comes after the
    // script is gone does nothing.
    claim->onClick.Add({claim, "ButtonClick"}, [ref = ObjectRef<ArrowScript>(script)] {
        if (ref) ref->ButtonClick();
    });
    script->button = claim->gameObject();

    GameObject* noThanks = ui::Node("noThanks", panel, {500, 110}, {0, -520});
    ui::Label("text", noThanks, "No thanks", 52, Color(1, 1, 1, 0.8f), {500, 110});
    noThanks->AddComponent<Image>()->color = Color::clear();  // catches the tap around the words
    auto* decline = noThanks->AddComponent<Button>();
    decline->onClick.Add({decline, "NoThanksClick"}, [ref = ObjectRef<ArrowScript>(script)] {
        if (ref) ref->NoThanksClick();
    });
    // The decline button starts hidden, and the script gets the object so that it can show it
    // later.
    noThanks->SetActive(false);
    script->noThanks = noThanks;
    mm.ArrowO = panel;  // the scene places it over the HUD's buttons, under the star counter
}

}  // namespace smile
