#pragma once
// What the shadow and half levels share: three draggable items of the game flow
// (dragDrop1..3, the item being child 1 of each holder) and three drop slots (shadow1..3).
// Each activation dresses them from the level's own pictures: item n shows picture n-1,
// slot k shows picture perm[k-1], so no slot faces the item of its own number. A right drop
// hides the item's holder; the third one wins.
#include <vector>

#include "game_flow/i_level_progress.h"
#include "game_flow/i_level_restart.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"

namespace smile {
using namespace engine;

class ItemSlot;

class DragSlotLevel : public Behaviour, public ILevelRestart, public ILevelProgress {
public:
    static constexpr int kItems = 3;

    std::vector<int> perm;
    ObjectRef<GameObject> item1, item2, item3;
    ObjectRef<GameObject> shadow1, shadow2, shadow3;
    ObjectRef<GameObject> dragDrop1, dragDrop2, dragDrop3;
    int cnt = kItems;
    bool IsWin = false;
    bool tutor = false;

    void OnEnable() override;
    void OnDisable() override;

    // (Re)deals the level; the game flow's restart calls it too.
    void InitItems();
    void Restart() override { InitItems(); }
    float Progress() const override { return static_cast<float>(kItems - cnt) / kItems; }
    // Slot x (1..3) takes item y (1..3).
    bool Check(int x, int y) const;
    // Item x (1..3) was placed: its holder goes.
    void Found(int x);
    void DoTutor();

    GameObject* Slot(int k) const;      // 1..3
    GameObject* Holder(int n) const;    // 1..3
    GameObject* Item(int n) const;      // 1..3

protected:
    // The picture item n (1..3) carries.
    virtual Sprite ItemSprite(int n) const = 0;
    // Dresses slot k (1..3) from picture perm[k-1].
    virtual void DressSlot(GameObject* slot, int picture) const = 0;
    // Makes this level the slot's judge.
    virtual void BindSlot(ItemSlot& slot) = 0;
    // The bonus-level count at which a new player is shown this level's tutorial.
    virtual int TutorAtBonusLevel() const = 0;

private:
    void CopySharedObjects();
    void ShuffleSlots();
};

}  // namespace smile
