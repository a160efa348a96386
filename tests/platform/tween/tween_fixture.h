#pragma once
// A fresh world with one object to hang tweens on and a float to tween.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tween/dotween.h"

class TweenFixture : public ::testing::Test {
protected:
    engine::World world;
    engine::GameObject* owner = engine::GameObject::Create("owner");
    float value = 0;
    int sets = 0;  // setter calls

    engine::Tween FloatTo(float end, float duration, engine::GameObject* target = nullptr) {
        return engine::DOTween::To(
            target ? *target : *owner, [this] { return value; },
            [this](float v) {
                value = v;
                ++sets;
            },
            end, duration);
    }
    // Quarter-second frames keep the sums exact.
    void Run(float seconds, float dt = 0.25f) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) world.Step(dt);
    }
};
