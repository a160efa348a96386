/*
 * Checks that the sprites EmojiFall asks a device for ahead of time are the ones it later draws,
 * at the same pixel size. PrepareAhead runs first against a recording device; then the minigame
 * plays and the pieces in toDels are compared with the record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "levels_other/bonus_level_time.h"
#include "levels_other/emoji_fall.h"
#include "platform/render/sprite_renderer.h"
#include "support/asked_device.h"
#include "support/shipped_scene.h"

using namespace smile;

namespace {

class EmojiFallTest : public ShippedScene {};

}  // namespace

TEST_F(EmojiFallTest, EmojisAreAskedAheadAtTheSizeTheyFallAt) {
    BuildScene();
    Frame();
    BonusLevelTime* game = BonusLevelTime::_instance;
    ASSERT_TRUE(game && game->bonuslLevel);
    auto* fall = game->bonuslLevel->GetComponent<EmojiFall>();
    ASSERT_NE(fall, nullptr);
    const float pixelsPerUnit = engine::Camera::main()->view().pixelsPerUnit();
    AskedDevice device;
    fall->PrepareAhead(device, pixelsPerUnit);
    EXPECT_EQ(device.asked.size(), fall->emojis.size());

    game->GrubMiniGameActive();
    // Forty steps of 100 ms give four seconds of play, enough for pieces to appear.
    for (int step = 0; step < 40; ++step) {
        clock->AdvanceMillis(100);
        Frame();
    }
    // Without a piece the loop below would pass having compared nothing.
    ASSERT_FALSE(fall->toDels.empty());
    for (const auto& ball : fall->toDels) {
        const auto* renderer = ball->GetComponent<engine::SpriteRenderer>();
        const float drawn = renderer->DrawnPixels(renderer->sprite, pixelsPerUnit);
        EXPECT_TRUE(std::any_of(device.asked.begin(), device.asked.end(), [&](const auto& a) {
            return a.first == renderer->sprite && std::abs(a.second - drawn) < 0.5f;
        })) << ball->name << " drawn at " << drawn;
    }
}
