/*
 * Deals and scores a round of three drags. OnEnable runs InitItems, which borrows the shared
 * objects, shuffles perm, and has the subclass supply pictures through ItemSprite and DressSlot
 * and tie each slot to the level through BindSlot. Check then compares a slot with an item by way
 * of perm, and Found counts cnt down to the win. Restart runs InitItems alone, so it deals afresh
 * without replaying the tutorial.
 */
#include "levels_other/drag_slot_level.h"

#include "game_flow/main_manager.h"
#include "levels_line/canvas_finger_go.h"
#include "levels_line/level_manager.h"
#include "levels_other/item_slot.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/image.h"

namespace smile {

namespace {

void SetActive(GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

// Numbers run from 1, as in the field names; one outside 1 to kItems gives null.
GameObject* DragSlotLevel::Slot(int k) const {
    const ObjectRef<GameObject>* slots[] = {&shadow1, &shadow2, &shadow3};
    return k >= 1 && k <= kItems ? slots[k - 1]->get() : nullptr;
}

GameObject* DragSlotLevel::Holder(int n) const {
    const ObjectRef<GameObject>* holders[] = {&dragDrop1, &dragDrop2, &dragDrop3};
    return n >= 1 && n <= kItems ? holders[n - 1]->get() : nullptr;
}

GameObject* DragSlotLevel::Item(int n) const {
    const ObjectRef<GameObject>* items[] = {&item1, &item2, &item3};
    return n >= 1 && n <= kItems ? items[n - 1]->get() : nullptr;
}

void DragSlotLevel::OnEnable() {
    perm.clear();
    InitItems();
    const MainManager* mm = MainManager::_instance;
    if (tutor || (mm && mm->bonusLevelNumer == TutorAtBonusLevel())) {
        tutor = true;
        DoTutor();
    }
}

void DragSlotLevel::OnDisable() {
    for (int k = 1; k <= kItems; ++k)
        if (GameObject* slot = Slot(k); slot && slot->activeSelf()) slot->SetActive(false);
    // The holders are shared with the next drag level: none may stay over another level.
    for (int n = 1; n <= kItems; ++n) SetActive(Holder(n), false);
    if (MainManager* mm = MainManager::_instance; mm && tutor) SetActive(mm->canvasFinger, false);
    tutor = false;
}

// Must run once MainManager has its three holders, since GetChild is called on each straight away.
void DragSlotLevel::CopySharedObjects() {
    MainManager* mm = MainManager::_instance;
    dragDrop1 = mm->dragDrop1;
    dragDrop2 = mm->dragDrop2;
    dragDrop3 = mm->dragDrop3;
    shadow1 = mm->shadow1;
    shadow2 = mm->shadow2;
    shadow3 = mm->shadow3;
    item1 = dragDrop1->GetChild(1);
    item2 = dragDrop2->GetChild(1);
    item3 = dragDrop3->GetChild(1);
}

// Both rotations of three are equally likely; no slot keeps the picture of its own item.
void DragSlotLevel::ShuffleSlots() {
    perm = {0, 1, 2};
    LevelManager::Shuffle(perm);
}

void DragSlotLevel::InitItems() {
    cnt = kItems;
    IsWin = false;
    CopySharedObjects();
    // A drag that ends while a fail shows leaves its item at alpha 0, because DragDrop does not
    // put it back then.
    for (int n = 1; n <= kItems; ++n)
        if (auto* group = Item(n)->GetComponent<CanvasGroup>()) group->SetAlpha(1);
    ShuffleSlots();
    for (int n = 1; n <= kItems; ++n) Item(n)->GetComponent<Image>()->sprite = ItemSprite(n);
    for (int k = 1; k <= kItems; ++k) {
        GameObject* slot = Slot(k);
        DressSlot(slot, perm[static_cast<std::size_t>(k - 1)]);
        BindSlot(*slot->GetComponent<ItemSlot>());
    }
    for (int i = 1; i <= kItems; ++i) {
        Slot(i)->SetActive(true);
        Holder(i)->SetActive(true);
    }
}

// With perm = [1, 2, 0], slot 1 takes item 2 because perm[0] + 1 = 2, and slot 3 takes item 1.
bool DragSlotLevel::Check(int x, int y) const {
    if (x < 1 || x > kItems) return false;
    return y == perm[static_cast<std::size_t>(x - 1)] + 1;
}

// x is an item number here, while in Check it is the slot. Each call takes one off cnt, so it has
// to come once per item.
void DragSlotLevel::Found(int x) {
    SetActive(Holder(x), false);
    cnt -= 1;
    if (cnt == 0) {
        IsWin = true;
        MainManager::_instance->Win(1, false);
    }
}

void DragSlotLevel::DoTutor() {
    MainManager* mm = MainManager::_instance;
    if (!mm->canvasFinger) return;
    mm->canvasFinger->SetActive(true);
    auto* finger = mm->canvasFinger->GetComponent<CanvasFingerGo>();
    finger->Kill();
    finger->f = 1;
    // Item 1 belongs to the slot whose perm entry is 0, so for [1, 2, 0] the finger is sent from
    // item 1 to slot 3.
    for (int k = 1; k <= kItems; ++k)
        if (perm[static_cast<std::size_t>(k - 1)] == 0)
            finger->SetPoint(item1->transform()->position(), Slot(k)->transform()->position());
}

}  // namespace smile
