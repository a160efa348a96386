#pragma once
// The output surface in pixels (window drawable or headless frame), origin bottom-left for
// Unity-style screen points; top-left helpers exist for window events and tools.
#include "platform/core/math.h"

namespace engine {

class Screen {
public:
    static int width() { return state().width; }
    static int height() { return state().height; }
    static void SetSize(int w, int h) {
        state().width = w;
        state().height = h;
        ++state().sizeVersion;
    }
    // Bumped on every size change, so layouts can notice a resize cheaply.
    static int sizeVersion() { return state().sizeVersion; }
    static Vector2 FromTopLeft(Vector2 p) { return {p.x, static_cast<float>(height()) - p.y}; }
    static Vector2 ToTopLeft(Vector2 p) { return {p.x, static_cast<float>(height()) - p.y}; }

private:
    struct State {
        int width = 540, height = 960, sizeVersion = 0;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
