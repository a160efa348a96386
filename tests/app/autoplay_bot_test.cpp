#include "app/autoplay_bot.h"

#include "app/line_level_player.h"
#include "game_flow/tap_star.h"
#include "platform/render/ui/button.h"
#include "support/line_level_scene.h"
#include "support/log_capture.h"
#include "support/shipped_scene.h"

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
        // With mistakes at 1, the top of the range, the failed level does not depend on a lucky
        // draw.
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
    // No level is started here, so nothing moves. At 60 frames a second the 60 s limit takes 3600
    // frames; 62 * 60 = 3720 leaves two seconds to spare.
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

namespace {

class AutoplayBotSceneTest : public ShippedScene {
protected:
    AutoplayBotSceneTest() { BuildScene(); }
    void Frames(AutoplayBot& bot, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            bot.BeforeFrame();
            Frame();
            bot.AfterFrame();
        }
    }
};

}  // namespace

// The rating panel comes again with its rate button off (the grab minigame takes a level back
// to the second one, or a video took the star's tap): the bot taps a star again, then rates.
TEST_F(AutoplayBotSceneTest, RatesAgainWhenThePanelComesBackWithItsRateButtonOff) {
    publisher->Fire(publisher->onReadyEvent);
    Run(0.5f);
    engine::GameObject* panel = mm->ratingPanel;
    const auto* rate = panel->GetComponent<smile::TapStar>()->RateButton->GetComponent<engine::Button>();
    AutoplayBot bot(world, {1000, 0, 2, {}});
    panel->SetActive(true);
    for (int frame = 0; frame < 600 && !rate->interactable; ++frame) Frames(bot, kFrame);
    ASSERT_TRUE(rate->interactable) << "a star tapped";
    panel->SetActive(false);
    panel->SetActive(true);
    ASSERT_FALSE(rate->interactable);
    Frames(bot, 10);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(bot.done());
}

// A tap on the minigame's button just before the win panel comes: its start panel covers
// the win panel, so the bot answers it first.
TEST_F(AutoplayBotSceneTest, AnswersTheMinigamePanelOverTheWinPanel) {
    publisher->Fire(publisher->onReadyEvent);
    Run(0.5f);
    engine::GameObject* canvas = mm->canvas->gameObject();
    for (const char* part : {"darkPanel", "greenWin", "nextButton", "grabSettings"}) canvas->FindChild(part)->SetActive(true);
    AutoplayBot bot(world, {1000, 0, 2, {}});
    Frames(bot, 2);
    EXPECT_FALSE(canvas->FindChild("grabSettings")->activeSelf()) << "its play button pressed";
}
