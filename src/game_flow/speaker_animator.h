#pragma once
// The speaker symbol's little animation, played by state name as an animator would:
// "Sound_anim" (also "Base Layer.Sound_anim") bounces and wiggles the speaker once.
// Playing it again restarts it; deactivation puts the speaker back at rest.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace smile {
using namespace engine;

class SpeakerAnimator : public ComponentOf<SpeakerAnimator, Behaviour> {
public:
    ENGINE_COMPONENT(SpeakerAnimator)

    static constexpr float kLength = 0.45f;  // seconds of "Sound_anim"

    void Awake() override;
    void OnDisable() override;
    // Plays `stateName` from its start; an unknown state is logged and ignored.
    void Play(const std::string& stateName);
    // The state playing now, or "" at rest.
    const std::string& state() const { return state_; }

private:
    void Rest();

    Vector3 restScale_{1, 1, 1};
    std::string state_;
};

}  // namespace smile
