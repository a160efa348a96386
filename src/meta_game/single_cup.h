#pragma once
// A cup on the board. It charges for `_chargeTime` seconds of the device clock, counted from
// "startChargeTime" (one key for every cup); pressed when charged it sends chests flying to
// free cells and starts charging again. While it charges it is dragged like any piece.
#include <cstdint>
#include <string>

#include "meta_game/saved_local_time.h"
#include "meta_game/single_dragable_object.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_renderer.h"

namespace smile::ZindleMetaGame {

inline constexpr const char* kStartChargeTime = "startChargeTime";

class SingleCup : public ComponentOf<SingleCup, SingleDragableObject> {
public:
    ENGINE_COMPONENT(SingleCup)

    float _chargeTime = 1200;
    float _chargeEffectDelay = 0.35f;
    ObjectRef<GameObject> _unchargedModel, _chargedModel, _timer;
    ObjectRef<ParticleSystem> _chargedPopParticle, _chargedIdleParticle, _chargingParticle;
    ObjectRef<TextRenderer> _timerText;
    ObjectRef<Transform> _timerSlider;  // its x scale is the charge so far, 0…1

    void Start() override;
    void Update() override;

    bool CanPickUp() override;
    bool IsCharged() const { return _isCharged; }
    std::string GetChargingTime() const;
    // Seconds of charge so far, 0 up to `_chargeTime`.
    float ElapsedSeconds() const;
    bool IsChargingComplete() const { return _chargeTime - ElapsedSeconds() <= 0; }
    void UnchargeCup();
    void MakeUnCharagePopEffect();
    void StartCharging();
    void StopCharging();
    void MakeCharagePopEffect();
    void UpdateExitTime();

    static std::string FormatRemaining(float seconds);

private:
    void ShowLook(bool charged);
    // The saved start of the charge, or now when the key is absent; a start that cannot be
    // read or lies ahead of the clock begins a new charge now.
    std::int64_t ReadStartChargeTime(bool& absent) const;

    SavedLocalTime _startChargeTimeSave{kStartChargeTime};
    std::int64_t _startedChargeTime = 0;
    bool _isCharged = false;
};

}  // namespace smile::ZindleMetaGame
