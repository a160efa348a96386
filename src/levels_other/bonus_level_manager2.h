#pragma once
// Bonus level 2, a completion level in three stages: the slot (the game flow's ItemSlot2)
// shows three emojis of a set and three candidates lie below it (bonusPlaces); the player
// drags the one that completes the set onto the slot. The set then crossfades into the
// next; after the third the level is won.
#include <string>
#include <vector>

#include "game_flow/i_level_restart.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"

namespace smile {
using namespace engine;

class BonusLevelManager2 : public ComponentOf<BonusLevelManager2, Behaviour>, public ILevelRestart {
public:
    ENGINE_COMPONENT(BonusLevelManager2)

    static constexpr float kFadeSeconds = 0.8f, kPlacedFadeDelay = 0.3f;
    static constexpr int kTutorTarget = 4;  // the child of bonusField where the missing emoji goes

    // Four sprites a set: 0 to 2 shown in the slot, 3 the candidate that completes it.
    std::vector<Sprite> emojies1, emojies2, emojies3;
    ObjectRef<GameObject> bonusField;
    std::vector<ObjectRef<GameObject>> places;
    ObjectRef<GameObject> itemSlot;
    std::vector<int> perm;  // candidate i completes set perm[i] + 1
    int curIdx = 0;         // the set shown: 1 to 3; 0 before dealing
    bool end = false;
    bool tutor = false;

    void OnEnable() override;
    void OnDisable() override;
    void Restart() override;

    bool CheckName(const std::string& nameS) const;
    void UpdateItemSlot();
    void FreeSmile();

private:
    void Init();
    void InitPlaces();
    void Clear();
    void DoTutor();
    const std::vector<Sprite>& Set(int k) const;  // 0..2
    void ShowSet(int k);
    void FadeToSet(int k);
};

}  // namespace smile
