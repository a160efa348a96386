#include "app/autoplay_bot.h"

#include "app/line_level_player.h"
#include "support/line_level_scene.h"
#include "support/log_capture.h"

using smile::AutoplayBot;
using smile::LineLevelPlayer;

namespace {

class AutoplayBotTest : public LineLevelScene {
protected:
    // The bot and the world frame by frame, as the program runs them, until the level is
    // judged (what the flow does next needs panels this scene does not have).
    void PlayUntilJudged(AutoplayBot& bot, const smile::LevelManager& level) {
        for (int frame = 0; frame < 60 * 60 && !level.ended; ++frame) {
            bot.BeforeFrame();
            Frame();
            bot.AfterFrame();
        }
    }
    static AutoplayBot::Options Playing(double mistakes) { return {1000, mistakes, 5, {}}; }
};

TEST_F(AutoplayBotTest, SolvesEveryFieldSetThroughTouchesAlone) {
    for (int n = 3; n <= 5; ++n)
        for (const bool three : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (three ? " triples" : " pairs"));
            smile::LevelManager* level = three ? StartTriples(n) : StartPairs(n);
            AutoplayBot bot(world, Playing(0));
            PlayUntilJudged(bot, *level);
            ASSERT_TRUE(level->ended);
            EXPECT_EQ(level->lines.size(), LineLevelPlayer::LinesNeeded(*level));
            EXPECT_TRUE(LineLevelPlayer::AllLinesRight(*level));
            EXPECT_EQ(bot.tally().won, 1);
            EXPECT_EQ(bot.tally().failed, 0);
        }
}

TEST_F(AutoplayBotTest, AskedForMistakesItFailsTheLevel) {
    for (const bool three : {false, true}) {
        SCOPED_TRACE(three ? "triples" : "pairs");
        smile::LevelManager* level = three ? StartTriples(4) : StartPairs(4);
        AutoplayBot bot(world, Playing(1));
        PlayUntilJudged(bot, *level);
        ASSERT_TRUE(level->ended);
        EXPECT_FALSE(LineLevelPlayer::AllLinesRight(*level));
        EXPECT_EQ(bot.tally().failed, 1);
        EXPECT_EQ(bot.tally().won, 0);
    }
}

TEST_F(AutoplayBotTest, AScreenWhereNothingMovesEndsTheRunWithItsObjectsLogged) {
    LogCapture log;
    AutoplayBot bot(world, Playing(0));
    for (int frame = 0; frame < 62 * 60 && !bot.done(); ++frame) {
        bot.BeforeFrame();
        Frame();
        bot.AfterFrame();
    }
    ASSERT_TRUE(bot.done());
    EXPECT_EQ(bot.exitCode(), AutoplayBot::kExitFault);
    EXPECT_TRUE(log.Has("autoplay: stuck: nothing changed on screen for 60 s of game time"));
    EXPECT_TRUE(log.Has("autoplay:   MainManager/hintButton"));
}

}  // namespace
