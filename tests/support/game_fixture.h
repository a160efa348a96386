#pragma once
// A fresh launch for a game test: one world, every program static reset, an in-memory save
// store, a manual wall clock, a fixed seed, scripted SDKs and a 540×960 screen.
//
// Game time moves only through Frame/Run; the wall clock (VideoScript::GetTimestamp) moves
// only when the test advances `clock`, so ad spacing rules can be set up exactly.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/statics.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/sdk/sdks.h"
#include "platform/store/memory_prefs_store.h"
#include "platform/store/player_prefs.h"
#include "platform/time/random.h"
#include "platform/time/wall_clock.h"

class GameFixture : public ::testing::Test {
protected:
    static constexpr unsigned kSeed = 20240611u;
    static constexpr float kFrame = 1.f / 60;

    GameFixture() {
        engine::Statics::ResetAll();
        engine::Input::Reset();
        engine::PlayerPrefs::UseStore(std::make_unique<engine::MemoryPrefsStore>());
        engine::Random::InitState(kSeed);
        engine::Screen::SetSize(540, 960);
        auto manual = std::make_unique<engine::ManualClock>();
        clock = manual.get();
        engine::WallClock::Set(std::move(manual));
        auto scripted = engine::Sdks::UseScripted();
        publisher = &scripted.publisher;
        mediation = &scripted.mediation;
    }
    ~GameFixture() override { engine::Input::Reset(); }

    void Frame() { world.Step(kFrame); }
    // Frames of 1/60 s until `seconds` of game time have passed.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) Frame();
    }

    engine::World world;
    engine::ManualClock* clock = nullptr;
    engine::ScriptedPublisherSdk* publisher = nullptr;
    engine::ScriptedMediationSdk* mediation = nullptr;
};
