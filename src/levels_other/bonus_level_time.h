#pragma once
// The daily grab-emoji minigame: its button on the main screen with the time left until
// midnight, the daily bookkeeping, and the switch from the level into the minigame and back.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class BonusLevelTime : public ComponentOf<BonusLevelTime, Behaviour> {
public:
    ENGINE_COMPONENT(BonusLevelTime)

    static inline ObjectRef<BonusLevelTime> _instance;
    static constexpr const char* kSavedDay = "BONUSTIME_TODAY";

    ObjectRef<GameObject> button;
    ObjectRef<Text> textTime;
    int collectedCount = 0;
    ObjectRef<GameObject> bonuslLevel;
    bool wasToday = false;
    int cntToday = 0;
    bool init = false;

    void Awake() override;
    void Update() override;
    // At readiness, right after the game start: decides whether today's button shows.
    void StartGame();
    // Starts the minigame; the reward of its video.
    void GrubMiniGameActive();
    void SetDisactiveObjs();
    void SetActiveObjs();

    // The remote mode: 0 off, 1 free once a day, 2 once a day for a video, else free then videos.
    static int Mode();
    // Today's local date as it is saved.
    static std::string TodayText();
    // "HH:MM:SS" from `hour`:`minute`:`second` to the next midnight.
    static std::string TimeToMidnight(int hour, int minute, int second);

private:
    bool ButtonPasses() const;
    void ReadToday();

    std::string countedDay_;  // the day cntToday was read for
};

}  // namespace smile
