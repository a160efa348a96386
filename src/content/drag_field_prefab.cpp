/*
 * Builds the hidden field on which pictures are dragged into slots: a full-screen node with three
 * slots above three holders, slot k and holder k sharing a column. BuildSlot and BuildHolder make
 * one object per call, and BuildDragField stores the six results in the given MainManager. The
 * slot and item images get no picture here, so one has to be set before the field is shown.
 */
#include "content/drag_field_prefab.h"

#include <string>

#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/main_manager.h"
#include "levels_other/drag_drop.h"
#include "levels_other/item_slot.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/shadow.h"

namespace smile {

using namespace engine;

namespace {

constexpr float kColumnX[] = {-330, 0, 330};
constexpr float kSlotsY = 330, kItemsY = -480;
constexpr float kSlotSize = 270, kPlateSize = 280, kItemSize = 210;

// A slot shows its picture on a soft white disc, so an empty silhouette still reads as a
// place to fill.
GameObject* BuildSlot(GameObject* field, int k) {
    // Slots and holders count from 1 and the array from 0: slot 1 reads kColumnX[0] and stands at
    // x = -330.
    GameObject* slot = ui::Node("shadow" + std::to_string(k), field, {kSlotSize, kSlotSize}, {kColumnX[k - 1], kSlotsY});
    auto* disc = slot->AddComponent<Shadow>();
    disc->color = Color(palette::plate.r, palette::plate.g, palette::plate.b, 0.85f);
    disc->effectDistance = {0, 0};
    disc->spread = 34;
    disc->radius = 0.5f;
    auto* image = slot->AddComponent<Image>();
    image->preserveAspect = true;
    slot->AddComponent<ItemSlot>()->failedSprite = ui::CrossSprite();
    slot->SetActive(false);
    return slot;
}

GameObject* BuildHolder(GameObject* field, int n) {
    GameObject* holder = ui::Node("dragDrop" + std::to_string(n), field, {kPlateSize, kPlateSize}, {kColumnX[n - 1], kItemsY});
    // The plate is made before the item, so it is child 0 and the item child 1, the index the
    // header promises. It takes no raycasts, which leaves the pointer to the item.
    ui::Panel("plate", holder, {kPlateSize, kPlateSize}, {}, palette::plate, 0.5f)->raycastTarget = false;
    GameObject* item = ui::Node("item", holder, {kItemSize, kItemSize});
    item->AddComponent<Image>()->preserveAspect = true;
    item->AddComponent<CanvasGroup>();
    item->AddComponent<DragDrop>();
    holder->SetActive(false);
    return holder;
}

}  // namespace

void BuildDragField(GameObject* canvas, MainManager& mm) {
    GameObject* field = ui::FullScreen("dragField", canvas);
    mm.shadow1 = BuildSlot(field, 1);
    mm.shadow2 = BuildSlot(field, 2);
    mm.shadow3 = BuildSlot(field, 3);
    mm.dragDrop1 = BuildHolder(field, 1);
    mm.dragDrop2 = BuildHolder(field, 2);
    mm.dragDrop3 = BuildHolder(field, 3);
}

}  // namespace smile
