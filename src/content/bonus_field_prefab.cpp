/*
 * Lays out the fields of two bonus levels on one canvas and stores them in MainManager, inactive.
 * The first has two coloured zones above a plate for the waiting emoji. The second has a row of
 * four cells, three draggable candidates below it, and an invisible slot across the row that
 * catches the drops. Creation order matters, as later siblings draw over earlier ones.
 */
#include "content/bonus_field_prefab.h"

#include <string>

#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/main_manager.h"
#include "levels_other/drag_drop.h"
#include "levels_other/item_slot.h"
#include "platform/render/ui/canvas_group.h"

namespace smile {

using namespace engine;

namespace {

constexpr Color kZoneColors[] = {Color::FromBytes(255, 214, 226), Color::FromBytes(205, 232, 255)};
// The zones mirror each other: 250 - 430 / 2 = 35 on either side leaves a gap of 70 between them.
constexpr float kZoneSize = 430, kZoneX = 250, kZoneY = 230;
constexpr float kItemSlotSize = 250, kItemSlotY = -430;

constexpr float kRowY = 250, kCellSize = 200, kSetEmoji = 165;
// Centres 220 apart with cells of 200 leave gaps of 20, and the row spans -430 to 430.
constexpr float kCellX[] = {-330, -110, 110, 330};
constexpr float kCandidateY = -420, kCandidateX[] = {-300, 0, 300}, kCandidatePlate = 250, kCandidateEmoji = 185;

GameObject* BuildZone(GameObject* field, const char* name, int side) {
    Image* zone = ui::Panel(name, field, {kZoneSize, kZoneSize}, {side == 0 ? -kZoneX : kZoneX, kZoneY}, kZoneColors[side], 0.14f);
    zone->gameObject()->AddComponent<ItemSlot>()->failedSprite = ui::CrossSprite();
    return zone->gameObject();
}

void BuildSortField(GameObject* canvas, MainManager& mm) {
    GameObject* field = ui::FullScreen("bonusField1", canvas);
    BuildZone(field, "P1", 0);
    BuildZone(field, "P2", 1);
    // Despite its name this panel has no ItemSlot component; the two zones carry it, and this is
    // only where the emoji waits.
    ui::Panel("ItemSlot", field, {kItemSlotSize, kItemSlotSize}, {0, kItemSlotY}, palette::plate, 0.5f);
    // Arrows from the waiting emoji up to either zone.
    ui::Picture("toLeft", field, Sprite::Emoji("↖️"), {110, 110}, {-190, kItemSlotY + 190});
    ui::Picture("toRight", field, Sprite::Emoji("↗️"), {110, 110}, {190, kItemSlotY + 190});
    field->SetActive(false);
    mm.bonusField1 = field;
}

GameObject* BuildSetSlot(GameObject* field) {
    // 920 wide against the cells' span of 860, so a drop up to 30 past either end of the row still
    // lands.
    GameObject* slot = ui::Node("ItemSlot2", field, {4 * kCellSize + 120, kCellSize + 40}, {0, kRowY});
    auto* catcher = slot->AddComponent<Image>();
    catcher->color = Color(1, 1, 1, 0);  // drops land anywhere on the row
    auto* judge = slot->AddComponent<ItemSlot>();
    judge->type = '3';
    judge->failedSprite = ui::CrossSprite();
    // Only the first three cells get a picture, empty and at alpha 0 to begin with; the fourth
    // holds the question mark.
    for (int c = 0; c < 3; ++c) {
        Image* shown = ui::Picture("set" + std::to_string(c), slot, Sprite{}, {kSetEmoji, kSetEmoji}, {kCellX[c], 0});
        shown->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
    }
    return slot;
}

void BuildSetField(GameObject* canvas, MainManager& mm) {
    GameObject* field = ui::FullScreen("bonusField2", canvas);
    ui::Panel("card", field, {4 * kCellSize + 160, kCellSize + 130}, {0, kRowY + 30}, palette::plate, 0.12f);
    ui::Picture("title", field, Sprite::Emoji("🧩"), {80, 80}, {0, kRowY + kCellSize / 2 + 55});
    GameObject* cells = ui::FullScreen("cells", field);
    // Cells and plates ignore raycasts, so they cannot take a touch or drop meant for an emoji or
    // the slot.
    for (int c = 0; c < 4; ++c)
        ui::Panel("cell" + std::to_string(c), cells, {kCellSize, kCellSize}, {kCellX[c], kRowY}, palette::barTrack, 0.3f, false)
            ->raycastTarget = false;
    GameObject* candidates = ui::FullScreen("candidates", field);
    for (int i = 0; i < 3; ++i) {
        ui::Panel("plate" + std::to_string(i + 1), candidates, {kCandidatePlate, kCandidatePlate}, {kCandidateX[i], kCandidateY},
                  palette::plate, 0.5f)
            ->raycastTarget = false;
        GameObject* smile = ui::Node("Smile" + std::to_string(i + 1), candidates, {kCandidateEmoji, kCandidateEmoji},
                                     {kCandidateX[i], kCandidateY});
        smile->AddComponent<Image>()->preserveAspect = true;
        smile->AddComponent<CanvasGroup>();
        smile->AddComponent<DragDrop>();
        // Appends left to right, so the fields must be built only once per manager or the
        // candidates would be listed twice.
        mm.bonusPlaces.emplace_back(smile);
    }
    ui::Picture("question", field, Sprite::Emoji("❓"), {kSetEmoji * 0.7f, kSetEmoji * 0.7f}, {kCellX[3], kRowY});
    // Added last so that its pictures draw over the cells. It is switched off separately from the
    // field, so showing the field alone does not bring it up.
    mm.ItemSlot2 = BuildSetSlot(field);
    mm.ItemSlot2->SetActive(false);
    field->SetActive(false);
    mm.bonusField2 = field;
}

}  // namespace

void BuildBonusFields(GameObject* canvas, MainManager& mm) {
    BuildSortField(canvas, mm);
    BuildSetField(canvas, mm);
}

}  // namespace smile
