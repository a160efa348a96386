/*
 * Builds the level map's UI tree in code, and the separate holder of its emojis. BuildMap makes a
 * hidden full-screen panel, fills it with the marker, the dotted path, two overlapping sets of
 * stops, the emojis, the reward and the button, then hands the parts to MapScript. Stops, dots and
 * emojis all take their places from StopPosition, so they move together when the grid constants
 * change.
 */
#include "content/map_prefab.h"

#include <string>

#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/main_manager.h"
#include "game_flow/map_emojis.h"
#include "game_flow/map_script.h"
#include "platform/render/ui/canvas_group.h"

namespace smile {
namespace {
using namespace engine;

constexpr int kColumns = 4;
constexpr float kColumnGap = 230, kRowGap = 188, kBottomRow = -540, kStopSize = 116;

// Stops snake upwards in rows of four, turning at each end like a board-game path.
Vector2 StopPosition(int stop) {
    const int row = stop / kColumns;
    int column = stop % kColumns;
    // Stop 5 is row 1, column 1, mirrored to column 2: x = (2 - 1.5) * 230 = 115 and y = -540 +
    // 188 = -352, straight above stop 2.
    if (row % 2 == 1) column = kColumns - 1 - column;
    return {(static_cast<float>(column) - 1.5f) * kColumnGap, kBottomRow + static_cast<float>(row) * kRowGap};
}

// Emoji k sits beside the stop of its position; the last one crowns the path.
Vector2 EmojiPosition(int k) {
    const int stop = MapScript::kEmojiStops[static_cast<std::size_t>(k)];
    // A stop number past the end means the finish, placed half a column gap to the left of the
    // last stop.
    if (stop >= MapScript::kStops) return StopPosition(MapScript::kStops - 1) + Vector2{-115, 0};
    return StopPosition(stop) + Vector2{62, 72};  // perched on the stop's shoulder
}

// The two versions of a stop share one position and both start hidden with an empty number, so
// showing one means keeping the other hidden.
void BuildStop(GameObject* map, const std::string& name, int stop, bool passed) {
    Image* plate = ui::Panel(name, map, {kStopSize, kStopSize}, StopPosition(stop),
                             passed ? palette::green : palette::plate, 0.5f, true);
    plate->raycastTarget = false;
    ui::Label("number", plate->gameObject(), "", 44, passed ? Color::white() : palette::softInk, {kStopSize, kStopSize})
        ->bold = true;
    plate->gameObject()->SetActive(false);
}

void BuildPath(GameObject* map) {
    GameObject* path = ui::Node("path", map, {1080, 1920});
    // Dots between neighbouring stops.
    for (int s = 0; s + 1 < MapScript::kStops; ++s) {
        const Vector2 a = StopPosition(s), b = StopPosition(s + 1);
        for (int d = 1; d <= 3; ++d) {
            // The dots sit at 0.25, 0.5 and 0.75 of the way, which keeps them off the centres of
            // both stops.
            const float t = static_cast<float>(d) / 4;
            ui::Picture("dot", path, Sprite::Shape(ShapeKind::Circle), {18, 18}, a + (b - a) * t)->color =
                Color(1, 1, 1, 0.75f);
        }
    }
}

}  // namespace

MapScript* BuildMap(GameObject* canvas) {
    GameObject* map = ui::FullScreen("map", canvas);
    map->SetActive(false);  // wired before anything wakes
    map->AddComponent<Image>()->color = Color::FromBytes(120, 196, 255);  // a sky behind the path

    // The map finds its children by index, so the marker, the path and the two runs of stops must
    // be created first and in this order. A new child belongs after them.
    Image* marker = ui::Picture("marker", map, Sprite::Shape(ShapeKind::Circle), {190, 190});
    marker->color = palette::gold;
    marker->gameObject()->SetActive(false);
    BuildPath(map);
    for (int s = 0; s < MapScript::kStops; ++s) BuildStop(map, "stop" + std::to_string(s), s, false);
    for (int s = 0; s < MapScript::kStops; ++s) BuildStop(map, "passed" + std::to_string(s), s, true);

    ui::OneLine(ui::Label("title", map, "YOUR JOURNEY", 78, Color::white(), {1000, 110}, {0, -160}, {0.5f, 1}))->bold = true;
    GameObject* emojis = ui::Node("emojis", map, {1080, 1920});
    for (int k = 0; k < 7; ++k) ui::Picture("emoji" + std::to_string(k), emojis, Sprite{}, {92, 92}, EmojiPosition(k));

    // The reward's emoji, shown by the star arrow that a rewarding stop opens.
    Image* reward = ui::Picture("emojiStar", map, Sprite{}, {90, 90}, {0, -250}, {0.5f, 1});
    reward->gameObject()->SetActive(false);
    // Clear of the banner strip (150 high) under it.
    Button* next = ui::BigButton("nextButton", map, "CONTINUE", palette::green, {560, 140}, {0, 250}, "", {0.5f, 0});
    // The manager is looked up at the tap, so it need not exist yet while the map is being built.
    next->onClick.Add({next, "NextLevelAfterMap"}, [] { MainManager::_instance->NextLevelAfterMap(); });
    next->gameObject()->SetActive(false);

    auto* script = map->AddComponent<MapScript>();
    script->nextButton = next->gameObject();
    script->emojis = emojis;
    script->emojiStar = reward->gameObject();
    return script;
}

// The sets lie one after another in a single list, so they start at indexes 0, 7 and 14; adding or
// dropping one emoji shifts the sets behind it.
void BuildMapEmojis(GameObject* parent) {
    auto* holder = GameObject::Create("MapEmojis", parent)->AddComponent<MapEmojis>();
    for (const char* e : {"🐣", "🐢", "🦊", "🐼", "🦁", "🐳", "🦄",    // animals
                          "🍓", "🍉", "🍩", "🍕", "🧁", "🍦", "🎂",    // treats
                          "🚲", "🚗", "⛵", "🚂", "🚁", "🚀", "🏆"})  // journeys
        holder->emojis.push_back(Sprite::Emoji(e));
}

}  // namespace smile
