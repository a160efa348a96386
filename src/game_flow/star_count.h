#pragma once
// The stars wallet. The balance lives only in the saved state ("STARS"); this counter shows
// it. Several counters may stand in the scene: the one activated last takes the changes.
#include "game_flow/saved_int.h"
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

// Far from int's ends, so no payment runs the balance over. The wallet may go below 0 (its
// callers check the balance first, it does not).
inline constexpr SavedInt kStars{"STARS", 0, -1'000'000'000, 1'000'000'000};

class StarCount : public ComponentOf<StarCount, Behaviour> {
public:
    ENGINE_COMPONENT(StarCount)

    static ObjectRef<StarCount> instance;
    static StarCount* _instance() { return instance.get(); }

    Color defColor;
    Color whiteColor = Color::white();
    ObjectRef<Text> text;

    int stars() const;
    void SetStars(int value);

    void AddStars(int addStars, bool anim);
    void DelStars(int delStars);
    void AddRevard();
    void AddStars10();
    void UpdateStarCount();
    void DoColorDefault();
    void DoColorWhite();
    GameObject* GetObject() const { return gameObject(); }

    void Awake() override;
    void OnEnable() override;
};

}  // namespace smile
