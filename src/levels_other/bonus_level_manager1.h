#pragma once
// Bonus level 1, a sorting level: two groups of emojis, each with a drop zone that already
// holds its example. The other emojis come one at a time, in random order, into the item
// slot; the player drags each into the zone of its group. When every emoji is sorted the
// level is judged. The field is the game flow's bonusField1: children 0 and 1 the zones
// ("P1", "P2"), child 2 the item slot ("ItemSlot").
#include <string>
#include <vector>

#include "game_flow/i_level_restart.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"

namespace smile {
using namespace engine;

class BonusLevelManager1 : public ComponentOf<BonusLevelManager1, Behaviour>, public ILevelRestart {
public:
    ENGINE_COMPONENT(BonusLevelManager1)

    // Canvas units: an emoji waiting or sorted, and the wider spot a finger takes it by.
    static constexpr float kEmojiSize = 145, kGrabSize = 165;
    static constexpr float kZoneCell = 180;

    std::vector<Sprite> emojies1;  // group "f"; element 0 is the first zone's example
    std::vector<Sprite> emojies2;  // group "s"; element 0 is the second zone's example
    ObjectRef<GameObject> BonusField;
    ObjectRef<GameObject> place1, place2;
    ObjectRef<GameObject> itemSlot;
    std::vector<std::string> perm;  // still to deal: "f" or "s" and the index in its group
    int curIdx = 0;
    bool end = false;
    bool tutor = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Restart() override;

    void UpdateItemSlot();
    void Check();

    // The emojis a zone holds, not counting those going at the end of this frame.
    static int Held(const GameObject& zone);
    // Lays the zone's emojis out in rows of two.
    static void Arrange(GameObject& zone);

private:
    void Init();
    void Clear();
    void DoTutor();
    GameObject* NewEmoji(const std::string& name, const Sprite& sprite, GameObject* parent) const;
};

}  // namespace smile
