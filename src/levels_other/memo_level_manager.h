#pragma once
// A memo level: six face-down cards of the game flow's "Memo3_3" field hide three pairs.
// Two cards turned: a pair jumps away, anything else turns back after a short look. The
// third pair wins; nothing fails.
#include <vector>

#include "game_flow/i_level_progress.h"
#include "game_flow/i_level_restart.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"

namespace smile {
using namespace engine;

class MemoLevelManager : public ComponentOf<MemoLevelManager, Behaviour>,
                         public ILevelRestart,
                         public ILevelProgress {
public:
    ENGINE_COMPONENT(MemoLevelManager)

    static constexpr const char* kFieldName = "Memo3_3";
    static constexpr int kPairs = 3;
    static constexpr float kLookSeconds = 0.7f;
    static constexpr Vector3 kCardScale{1.7f, 1.7f, 1};

    std::vector<Sprite> emojies;  // one a pair
    bool checking = false;
    ObjectRef<GameObject> currentField;
    std::vector<int> perm;  // card i shows emojies[perm[i]]
    bool tutor = false;
    int lost = kPairs;
    ObjectRef<GameObject> tutorP1, tutorP2;
    ObjectRef<GameObject> curSmile1, curSmile2;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Clear();
    void Init();
    void Restart() override;
    float Progress() const override { return static_cast<float>(kPairs - lost) / kPairs; }
    void Check();
    void Jump(GameObject* smile);
    void DoTutor();

    // A card shows its face exactly while its renderer draws; the back covers it otherwise.
    static bool FaceUp(const GameObject* card);

private:
    void InitPlaces();
    void Turn(GameObject* card, bool faceUp);
    void TapCard(GameObject* card);
    GameObject* PickCard() const;
    int CardIndex(const GameObject* card) const;
    void HideFinger() const;
};

}  // namespace smile
