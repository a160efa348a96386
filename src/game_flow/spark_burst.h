#pragma once
// A burst of little sparks from the centre of a UI object: its child images fly outwards
// and fade. World particles would draw under the canvas, so canvas screens use these.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class SparkBurst : public ComponentOf<SparkBurst, Behaviour> {
public:
    ENGINE_COMPONENT(SparkBurst)

    float distance = 160;  // canvas units the sparks travel
    float seconds = 0.7f;
    bool playOnEnable = false;  // burst each time the object is shown

    void OnEnable() override;

    void Play();
    void Stop();
    bool isPlaying() const;

private:
    float _endTime = 0;
};

}  // namespace smile
