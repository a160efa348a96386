#pragma once
// Game time as the frame loop sees it. Values are fixed for the whole frame; inside
// FixedUpdate, time is the fixed time and deltaTime the fixed step.

namespace engine {

class Time {
public:
    static float time() { return state().inFixed ? state().fixedTime : state().time; }
    static float deltaTime() { return state().inFixed ? fixedDeltaTime() : state().deltaTime; }
    static float unscaledTime() { return state().unscaledTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float realtimeSinceStartup() { return state().unscaledTime; }
    static float fixedTime() { return state().fixedTime; }
    static constexpr float fixedDeltaTime() { return 0.02f; }
    static constexpr float maximumDeltaTime() { return 0.3333333f; }
    static int frameCount() { return state().frameCount; }
    static float timeScale() { return state().timeScale; }
    static void SetTimeScale(float s) { state().timeScale = s < 0 ? 0 : s; }

    struct State {
        float time = 0, deltaTime = 0, unscaledTime = 0, unscaledDeltaTime = 0;
        float fixedTime = 0, fixedAccumulator = 0, timeScale = 1;
        int frameCount = 0;
        bool inFixed = false;
    };
    // Written only by the frame loop.
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
