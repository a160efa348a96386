// The whole scene from the shipped data, played through real touches and drawn by the
// headless device. SMILE_TEST_SHOTS=DIR keeps a picture of each screen (docs/screenshots
// are made this way: `make screenshots`).
#include <gtest/gtest.h>

#include "ads/video_script.h"
#include "game_flow/main_manager.h"
#include "game_flow/tap_star.h"
#include "levels_line/level_manager.h"
#include "levels_other/sl_timer.h"
#include "levels_other/special_level.h"
#include "platform/audio/audio_system.h"
#include "platform/input/event_system.h"
#include "platform/render/ui/text.h"
#include "support/shipped_scene.h"

using namespace engine;
using smile::LevelManager;

namespace {

// Plays the shipped scene from start to panels by touch, checking the game's state and taking
// pictures on the way. StartAt writes the save and the ad state and then fires the publisher's
// ready event, which starts the game. Solve joins the right pairs, and Run lets frames pass until
// the next panel can be tapped. The order matters throughout: what a launch reads has to be in
// place before StartAt, and a tap has to wait for its panel to be there.
class GameSceneTest : public ShippedScene {
protected:
    GameSceneTest() { BuildScene(); }
    // The publisher reports ready; the ad front starts the game with the live values.
    void StartAt(int savedLevel, bool videoReady = true) {
        // Has to be stored before the ready event, since the game picks its level then. With 0
        // nothing is written, as for a new player.
        if (savedLevel > 0) PlayerPrefs::SetInt("SAVELEVEL", savedLevel);
        mediation->rewardedVideoAvailable = videoReady;
        publisher->Fire(publisher->onReadyEvent);
        Run(0.5f);
        if (videoReady) mediation->Fire(mediation->onRewardedVideoAdAvailableEvent, AdInfo{});
        Run(0.1f);
    }
    // The free offer of a new-style bonus slot: its play button, then "panelEasy" or "panelHard".
    void TakeFreeOffer(const char* choice) {
        // The waits let each panel come up before it is tapped.
        Run(0.6f);
        Tap(mm->specialLevelPanel->button->gameObject());
        Run(0.6f);
        Tap(mm->canvas->gameObject()->FindChild("difficultyPanel")->FindChild(choice));
        Run(1);
    }
    int Pairs() const { return static_cast<int>(Level()->emojies1.size()); }
    void Solve() {
        // Slots with the same number belong together. A three-column level needs a second line for
        // each, from the middle column to the third.
        for (int v = 0; v < Pairs(); ++v) {
            Join('f', v, 's', v);
            if (Level()->IsThreeColumns()) Join('s', v, 't', v);
        }
    }
};

}  // namespace

TEST_F(GameSceneTest, FirstLevelTeachesWithTheFinger) {
    StartAt(0);
    ASSERT_NE(mm->curLevelObj.get(), nullptr);
    // The path counts levels from 0 and the label from 1.
    EXPECT_EQ(mm->curLevelObj->path(), "Levels/levels/0");
    EXPECT_EQ(mm->levelLabel->GetComponent<Text>()->text, "LEVEL 1");
    EXPECT_TRUE(mm->fingerOneLevel->activeSelf());
    Run(0.6f);
    Shot("level_two_columns");
}

TEST_F(GameSceneTest, ThreeColumnLevelMidPlay) {
    StartAt(FirstShippedLevel(3, 3));  // the first three-column level
    ASSERT_TRUE(Level()->IsThreeColumns());
    Join('f', 0, 's', 0);
    Join('s', 0, 't', 0);
    Join('f', 1, 's', 1);
    EXPECT_EQ(Level()->lines.size(), 3u);
    Input::PointerDown(0, ScreenOf(SlotOf('s', 1)));  // a line on its way to its partner
    Frame();
    for (int i = 1; i <= 6; ++i) {
        // Six frames take the pointer from 10% to 60% of the way, so the picture shows a line that
        // has not arrived.
        Input::PointerMove(0, ScreenOf(SlotOf('s', 1)) + (ScreenOf(SlotOf('t', 1)) - ScreenOf(SlotOf('s', 1))) * (i / 10.f));
        Frame();
    }
    Shot("level_three_columns");
    // Lets go at the slot where the drag began, so the line does not reach its partner.
    Input::PointerUp(0, ScreenOf(SlotOf('s', 1)));
}

TEST_F(GameSceneTest, WinPanelPaysStarsAndRaisesTheStatus) {
    StartAt(0);
    Solve();
    Run(1.9f);  // fireworks, the panel after 1 s, the badge, the offer; stars still flying
    Shot("win_panel");
    EXPECT_TRUE(mm->greenWin->activeSelf());
    EXPECT_TRUE(mm->adNextButton->activeSelf());
    EXPECT_EQ(mm->adNextButton->GetChild(0)->GetComponent<Text>()->text, "GET +30% IQ");
    // The stars are still flying at this moment, so the sum is stored when the level is won and
    // not when they land.
    EXPECT_EQ(PlayerPrefs::GetInt("STARS"), 10);
}

TEST_F(GameSceneTest, FailPanelAfterAWrongLine) {
    StartAt(1);
    // Joins each slot to the partner of the next, the last one wrapping round: with three pairs
    // 0-1, 1-2 and 2-0.
    for (int v = 0; v < Pairs(); ++v) Join('f', v, 's', (v + 1) % Pairs());
    Run(1.8f);
    EXPECT_TRUE(mm->redFail->activeSelf());
    EXPECT_TRUE(mm->restartButton2->activeSelf());
    Shot("fail_panel");
}

TEST_F(GameSceneTest, MapRevealsThePassedStops) {
    // Saved level 3 is the fourth level. Winning it brings the bonus slot, and winning that brings
    // the map, so the test has to play both.
    StartAt(3, false);
    Solve();  // level 4 …
    Run(2.6f);
    Tap(mm->nextButton);
    Run(1);
    TakeFreeOffer("panelEasy");
    ASSERT_EQ(mm->levelType, 2) << "with no saved branch the fifth slot is a new-style bonus level";
    EXPECT_EQ(mm->levelLabel->GetComponent<Text>()->text, "BONUS LEVEL");
    Solve();  // … and the bonus level, whose win brings the map
    Run(2.6f);
    Tap(mm->nextButton);
    Run(2.2f);
    EXPECT_TRUE(mm->map->activeSelf());
    Shot("map");
}

TEST_F(GameSceneTest, TheFreeBonusOfferLeadsToTheChoiceAndTheHardLevelCountsDown) {
    StartAt(3, false);
    Solve();
    Run(2.6f);
    Tap(mm->nextButton);
    Run(1);
    ASSERT_TRUE(mm->specialLevelPanel->gameObject()->activeSelf());
    Run(2);  // the decline fades in
    Shot("special_offer");
    Tap(mm->specialLevelPanel->button->gameObject());
    GameObject* difficulty = mm->canvas->gameObject()->FindChild("difficultyPanel");
    ASSERT_TRUE(difficulty->activeSelf());
    Run(1);
    Shot("special_difficulty");
    Tap(difficulty->FindChild("panelHard"));
    Run(1);
    EXPECT_FALSE(difficulty->activeSelf());
    EXPECT_TRUE(mm->_bonusLevelHard);
    ASSERT_TRUE(mm->SlTimer->IsTime);
    // The clock is moved by hand, and the frames after it give the countdown time to rewrite its
    // label.
    clock->AdvanceSeconds(4);
    Run(1.1f);
    EXPECT_EQ(mm->SlTimer->text->text, "00:26");
    Shot("special_hard_countdown");
}

namespace {

struct PreviewCase {
    int savedLevel, savedBonus;  // the next choice is a bonus slot and this bonus level comes
    const char* preview;
};

// Adds a parameter to the plain fixture, so the cases can use StartAt and Solve as they are.
class OfferPreviewTest : public GameSceneTest, public ::testing::WithParamInterface<PreviewCase> {};

}  // namespace

TEST_P(OfferPreviewTest, ShowsTheTypeOfTheComingBonusLevel) {
    // Stored before StartAt, like the saved level, so that the launch finds it.
    PlayerPrefs::SetInt("SAVEBONUSLEVEL", GetParam().savedBonus);
    StartAt(GetParam().savedLevel, false);
    Solve();
    Run(2.6f);
    Tap(mm->nextButton);
    Run(1);
    ASSERT_TRUE(mm->specialLevelPanel->gameObject()->activeSelf());
    // Compares every preview with the expected name, so a second one left visible fails as well.
    for (const auto& preview : mm->specialLevelPanel->LevelPanels)
        EXPECT_EQ(preview->activeSelf(), preview->name == GetParam().preview) << preview->name;
}

// The two numbers are independent: {4, 9} wins the level saved as 4 and is then offered the bonus
// level saved as 9.
INSTANTIATE_TEST_SUITE_P(ByType, OfferPreviewTest,
                         ::testing::Values(PreviewCase{3, 0, "previewBonus"}, PreviewCase{4, 9, "previewCircle"},
                                           PreviewCase{5, 13, "previewPainting"}, PreviewCase{6, 17, "previewEncircle"}));

TEST_F(GameSceneTest, RatingPanelAfterTheSecondLevel) {
    StartAt(1, false);
    Solve();
    Run(2.6f);
    Tap(mm->nextButton);
    Run(0.5f);
    ASSERT_TRUE(mm->ratingPanel->activeSelf());
    auto* rating = mm->ratingPanel->GetComponent<smile::TapStar>();
    // The list counts from 0, so the element at 3 is the fourth star.
    Tap(rating->stars[3]);
    EXPECT_EQ(rating->SetStar, 4);
    Shot("rating_panel");
}

namespace {

// The log keeps growing, so a count that stays the same means that no new win sound was played.
int WinSoundsPlayed() {
    int n = 0;
    // rfind from position 0 can match only at the start, so this asks whether the name begins with
    // "win_". The result adds 1 or 0.
    for (const auto& p : AudioSystem::Get().PlayedLog()) n += p.clip.rfind("win_", 0) == 0;
    return n;
}

}  // namespace

TEST_F(GameSceneTest, SoundSwitchedOffInSettingsSilencesWinsAndStaysOff) {
    // The remote value has to be there before the ready event that starts the game.
    publisher->remoteValues["SFX"] = 2;  // what the live configuration serves
    StartAt(0, false);
    Join('f', 0, 's', 0);
    ASSERT_EQ(WinSoundsPlayed(), 1) << "a right line chimes";
    const auto& chime = AudioSystem::Get().PlayedLog().back();
    // A range and not one value: the test only bounds how far the pitch may stray.
    EXPECT_GE(chime.pitch, 0.8f);
    EXPECT_LE(chime.pitch, 1.3f);

    Tap(mm->canvas->gameObject()->FindChild("settingsButton"));
    GameObject* panel = mm->canvas->gameObject()->FindChild("settings");
    ASSERT_TRUE(panel->activeSelf());
    Shot("settings_panel");
    Tap(panel->Find("soundButton"));
    Tap(panel->Find("closeButton"));
    // The fallback of -1 shows that 0 was really stored.
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", -1), 0);
    Join('f', 1, 's', 1);
    EXPECT_EQ(WinSoundsPlayed(), 1) << "silent once sound is off";

    // The next launch reads the switch back.
    world.Clear();
    // Drops the state held in memory, as a new process would. The stored sound setting has to
    // outlive this, or the last check would hear a chime.
    Statics::ResetAll();
    smile::SceneOptions options{SMILE_DATA_DIR, true};
    smile::BuildScene(world, options);
    // The old pointer belonged to the world just cleared, and the helpers below go through mm.
    mm = smile::MainManager::_instance;
    StartAt(0, false);
    Join('f', 0, 's', 0);
    EXPECT_EQ(WinSoundsPlayed(), 0);
}

// Whatever modal panel is up, its dimmer takes the touches of the buttons round the level: the
// merge board's button and the others of the HUD cannot be pressed through it.
TEST_F(GameSceneTest, EveryModalPanelCoversTheButtonsOfTheHud) {
    StartAt(1);
    GameObject* canvas = mm->canvas->gameObject();
    GameObject* meta = canvas->FindChild("metaButton");
    // Moves the button to the other place marked for it, so that it is tested there.
    meta->transform()->SetLocalPosition(canvas->FindChild("pointButtonMeta")->transform()->localPosition());
    const char* buttons[] = {"metaButton", "settingsButton", "shopButton", "grabButton", "hintButton", "skipButton"};
    // Parts are listed parent first. Those with a slash are paths below the canvas, which is why
    // Find and not FindChild looks them up.
    const struct {
        const char* panel;
        std::vector<const char*> parts;  // shown to open it
    } panels[] = {
        {"win panel", {"darkPanel", "greenWin", "nextButton"}},
        {"fail panel", {"darkPanel", "redFail", "restartButton2"}},
        {"win screen", {"winScreen", "winScreen/background"}},
        {"fail screen", {"failScreen", "failScreen/background"}},
        {"map", {"map"}},
        {"star arrow", {"ArrowO"}},
        {"rating", {"ratingPanel"}},
        {"thanks", {"thanksYou"}},
        {"free offer", {"specialLevelPanel"}},
        {"rewarded offer", {"specialLevelPanelOld"}},
        {"difficulty", {"difficultyPanel"}},
        {"skin shop", {"shopRoot/shop"}},
        {"hearts", {"revivePanel", "revivePanel/backGround", "revivePanel/heartsPanel"}},
        {"lives fail", {"revivePanel", "revivePanel/backGround", "revivePanel/failPanel"}},
        {"minigame", {"grabSettings"}},
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.panel);
        std::vector<GameObject*> opened;
        for (const char* part : p.parts) {
            GameObject* g = canvas->Find(part);
            ASSERT_NE(g, nullptr) << part;
            g->SetActive(true);
            opened.push_back(g);
        }
        Run(1);  // dimmers fade in, panels grow
        for (const char* name : buttons) {
            GameObject* button = canvas->FindChild(name);
            // Some buttons are hidden on this level. They are switched on so that there is
            // something a touch could wrongly reach.
            button->SetActive(true);
            const auto hits = EventSystem::current()->RaycastAll(ScreenOf(button));
            // With no hit at all front() would be invalid, and nothing would be covering the
            // button.
            ASSERT_FALSE(hits.empty()) << name;
            // The front hit is the one that takes the touch. Comparing the start of the path also
            // counts the button's own children, such as its icon or label, as the button.
            EXPECT_FALSE(hits.front()->path().starts_with(button->path()))
                << name << " takes a touch over the " << p.panel << ": " << hits.front()->path();
        }
        // Closes in reverse order, children before their parents, so that the next panel is tested
        // without this one's dimmer.
        for (auto it = opened.rbegin(); it != opened.rend(); ++it) (*it)->SetActive(false);
        Run(0.1f);
    }
}
