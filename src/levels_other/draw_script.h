#pragma once
// A draw level: the outline of a picture split into regions; each tap on a region paints
// it with a small pop, and the level is won when every region is painted. No fail, no
// order. The regions are the children of the level object that have a polygon collider.
#include "game_flow/i_level_restart.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace smile {
using namespace engine;

class DrawScript : public ComponentOf<DrawScript, Behaviour>, public ILevelRestart {
public:
    ENGINE_COMPONENT(DrawScript)

    static constexpr float kWinDelay = 1.3f;

    bool tutor = false;
    int cnt = 0;          // regions still to paint
    Vector3 posT;         // the third region: the tutorial finger starts beside it
    int tutorSteps = 0;   // 0 before the first paint, 1 after; kept between activations

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Restart() override;

    void DoTutor();
    void DoScaleUp();
    void DoScaleDown();

private:
    void Deal();
    void Paint(GameObject& region);
    void TutorStep();
};

}  // namespace smile
