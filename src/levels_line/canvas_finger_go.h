#pragma once
// The tutorial finger on the user-interface canvas: slides to and fro between two canvas
// points, for the levels whose pieces are buttons and images.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/tween/tween.h"

namespace smile {
using namespace engine;

class CanvasFingerGo : public ComponentOf<CanvasFingerGo, Behaviour> {
public:
    ENGINE_COMPONENT(CanvasFingerGo)

    // The first canvas finger made; showing another one later does not change it.
    static ObjectRef<CanvasFingerGo> _instance;

    Vector3 point1, point2;
    bool stop = false;
    int f = 0;  // the callers' tag; the finger never reads it

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetPoint(Vector3 p1, Vector3 p2);
    void Kill();

private:
    void SlideTo(bool second);

    Tween slide_;
};

}  // namespace smile
