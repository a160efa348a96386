#pragma once
// The star yield of the board's pieces. While the meta-game is open each income period only
// pops the pieces' "+n" labels; the stars are earned while it is closed and paid at the next
// opening (silently after a short absence, through the offline-income panel after a longer
// one), for at most `_maxTimeForGenerateStarOffline` seconds.
//
// The absence is counted from "exitTime", which never moves back: a clock turned back pays
// nothing and turning it forward again pays only for time not yet counted, so moving the
// clock back and forth earns nothing.
#include <cstdint>
#include <vector>

#include "meta_game/saved_local_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SingleDragableObject;
class SpawnController;
class MergeController;
class UIController;

inline constexpr const char* kExitTime = "exitTime";

class MetaStarGeneratorController : public ComponentOf<MetaStarGeneratorController, Behaviour> {
public:
    ENGINE_COMPONENT(MetaStarGeneratorController)

    float _timeBetweenStarGeneration = 60;  // T
    int _minTimeForUI = 30;
    int _maxTimeForGenerateStarOffline = 3600;
    int maxStar = 9999;

    void Awake() override;
    void Start() override;
    void Update() override;

    void MetaOpened();
    void MetaClosed();
    void AcquireOfflineStar(int amount);
    void WaitTillUpdate() { _isUpdating = true; }
    void UpdateEggsList();
    void UpdateExitTime();
    // Whole seconds since "exitTime"; 0 when it is absent, cannot be read or lies ahead.
    int GetExitTimeSpan();
    int GetOfflineGeneratedStarAmount() { return GetOfflineGeneratedStarAmount(GetExitTimeSpan()); }
    int GetOfflineGeneratedStarAmount(int time);
    // What an absence of `seconds` pays: the capped amount.
    int AmountFor(int seconds);

private:
    SavedLocalTime _exitTime{kExitTime};
    std::vector<ObjectRef<SingleDragableObject>> _ballsList;
    ObjectRef<SpawnController> _spawnController;
    ObjectRef<MergeController> _mergeController;
    ObjectRef<UIController> _uiController;
    float _timer = 0;
    bool _isUpdating = false;
    bool _isMetaOpened = false;
};

}  // namespace smile::ZindleMetaGame
