#pragma once
// The world-space tutorial finger: slides to and fro along the line the player is to draw,
// or pulses on one point. The finger shown last is the one the levels talk to.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/tween/tween.h"

namespace smile {
using namespace engine;

class FingerGo : public ComponentOf<FingerGo, Behaviour> {
public:
    ENGINE_COMPONENT(FingerGo)

    static ObjectRef<FingerGo> _instance;

    Vector3 point1, point2;
    bool stop = false;
    int f = 0;         // which tutorial pair the caller is showing; the finger never reads it
    Vector3 scB, scS;  // large and small scale of the tap pulse

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Slides between two emojis, along the line drawn between them.
    void SetPoint(Vector3 p1, Vector3 p2);
    void SetPointTap(Vector3 p1);
    void SetPointTapTo(Vector3 p1);
    void Kill();

private:
    void SlideTo(bool second);
    void PulseTo(bool big);

    Tween slide_;
};

}  // namespace smile
