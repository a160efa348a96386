#pragma once
// A constructor level: a target emoji over six parts of the game flow's "Constuctor"
// field; two of the parts make the target. The player picks two parts (a second tap on the
// first deselects it): the right two win, anything else marks the wrong parts and fails.
#include <string>
#include <vector>

#include "game_flow/i_level_progress.h"
#include "game_flow/i_level_restart.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"
#include "platform/time/coroutine.h"

namespace smile {
using namespace engine;

class ConstructorLevelManager : public ComponentOf<ConstructorLevelManager, Behaviour>,
                                public ILevelRestart,
                                public ILevelProgress {
public:
    ENGINE_COMPONENT(ConstructorLevelManager)

    static constexpr const char* kFieldName = "Constuctor";
    static constexpr const char* kMainName = "Main";
    static constexpr Vector3 kPartScale{1.7f, 1.7f, 1.7f};

    // Until the first constructor level of this launch has shown its tutorial.
    static bool isFirst;

    Sprite mainEmoji;
    std::vector<Sprite> emojies;    // the parts, in the field's order ("Main" left out)
    std::string answer1, answer2;   // names of the two parts that make the target
    ObjectRef<GameObject> currentField;
    bool tutor = false;
    ObjectRef<GameObject> tutorP1;
    ObjectRef<GameObject> curSmile1, curSmile2;
    bool checking = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init();
    void Clear();
    void Restart() override;
    // Half the bar for each part picked.
    float Progress() const override { return (curSmile1 ? 0.5f : 0.f) + (curSmile2 ? 0.5f : 0.f); }
    void Check();
    void Jump(GameObject* smile);
    void InitTutor();

    // The parts of the field, "Main" left out, in order.
    std::vector<GameObject*> Parts() const;

private:
    Coroutine TutorRoutine();
    void UpdateTutor();
    void TapPart(GameObject* part);
    bool IsAnswer(const GameObject* part) const;
    static void ShowMark(GameObject* part, int child, bool shown);
};

}  // namespace smile
