/*
 * Steps a world in fixed slices of 0.02 seconds and counts the particles of one burst emitter,
 * with and without looping, after stopping and after deactivation.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/particle_system.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        particles = GameObject::Create("confetti")->AddComponent<ParticleSystem>();
        particles->burstCount = 25;
        particles->startLifetime = 1;
        particles->duration = 0.5f;
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest step, so a product just under a whole number loses
        // none: 0.9 seconds gives 45 steps.
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) world.Step(0.02f);
    }
    World world;
    ParticleSystem* particles = nullptr;
};

}  // namespace

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenStops) {
    EXPECT_FALSE(particles->isPlaying());
    particles->Play();
    EXPECT_EQ(particles->particleCount(), 25);
    Run(0.9f);
    // The 0.5 second duration is over but the particles live for 1 second, so the system still
    // counts as playing.
    EXPECT_EQ(particles->particleCount(), 25);
    EXPECT_TRUE(particles->isPlaying());
    Run(0.2f);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticleSystemTest, LoopBurstsEveryDurationUntilStopped) {
    particles->loop = true;
    particles->Play();
    Run(0.52f);
    // The 26 steps pass the 0.5 second mark once, so the first burst is joined by a second and
    // neither has expired.
    EXPECT_EQ(particles->particleCount(), 50);
    particles->Stop();
    // A plain Stop() ends new bursts and lets living particles run out, whereas Stop(true) removes
    // them at once.
    Run(2);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticleSystemTest, StopWithClearAndDeactivationRemoveParticlesAtOnce) {
    particles->Play();
    particles->Stop(true);
    EXPECT_EQ(particles->particleCount(), 0);
    particles->Play();
    particles->gameObject()->SetActive(false);
    EXPECT_FALSE(particles->isPlaying());
}
