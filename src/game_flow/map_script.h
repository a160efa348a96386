#pragma once
// The progress map shown every fifth level: 28 stops of five levels on a page of 140,
// revealed one after another, with seven decorating emojis along the path.
#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class MapScript : public ComponentOf<MapScript, Behaviour> {
public:
    ENGINE_COMPONENT(MapScript)

    static constexpr int kLevelsPerPage = 140;
    static constexpr int kStops = 28;
    static constexpr int kLevelsPerStop = 5;
    static constexpr float kStepSeconds = 0.05f;
    static constexpr std::array<int, 7> kEmojiStops{0, 3, 7, 10, 13, 21, 28};
    // Children of the map object by index.
    static constexpr int kMarkerChild = 0;
    static constexpr int kFirstComingChild = 2;
    static constexpr int kFirstPassedChild = 30;

    ObjectRef<GameObject> nextButton;
    ObjectRef<GameObject> emojis;
    ObjectRef<GameObject> emojiStar;
    bool doRewardStart = false;
    int order = 0;

    // Level of stop s on the page of full number f.
    static int StopLevel(int fullNumber, int stop);

    void OnEnable() override;
    void OnDisable() override;

private:
    void MarkReward(int fullNumber);
    Coroutine Reveal(int fullNumber);
    void Pop(GameObject* g, float scale);
};

}  // namespace smile
