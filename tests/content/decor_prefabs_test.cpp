// The settings and sound prefabs as the scene builder makes them: every control reaches
// its operation, the speaker sits where the sound set looks for it, the garland's bulbs
// are its lights and take no taps, and every emoji they show is in the font.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/decor_prefabs.h"
#include "game_flow/garland.h"
#include "game_flow/setting_script.h"
#include "game_flow/sounds.h"
#include "game_flow/speaker_animator.h"
#include "platform/audio/audio_system.h"
#include "platform/render/render_device.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/graphic.h"
#include "platform/services/haptics.h"
#include "support/game_flow_scene.h"

using namespace smile;
using namespace engine;

namespace {

// Puts the settings panel and the button that opens it on a canvas of their own beside the base
// fixture's scene, then starts the game for each test. The tests add the sound symbol or the
// garland to the same canvas when they need it.
class DecorPrefabsTest : public GameFlowScene {
protected:
    DecorPrefabsTest() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // The panel comes first because the button is built with a pointer to it.
        settings = BuildSettingsPanel(canvas);
        settingsButton = BuildSettingsButton(canvas, settings);
    }
    void SetUp() override {
        // The ready values and the sound setting are in place before StartGame, so the game starts
        // with them already set.
        ApplyReadyValues();
        ad->soundTest = 2;
        StartGame();
    }
    // Presses the Button directly, with no touch position or hit test involved. The object passed
    // in must carry a Button, as the result of the lookup is used unchecked.
    void Click(GameObject* g) { g->GetComponent<Button>()->Click(); }
    GameObject* InPanel(const std::string& path) const { return settings->gameObject()->Find(path); }

    GameObject* canvas = nullptr;
    SettingScript* settings = nullptr;
    GameObject* settingsButton = nullptr;
};

}  // namespace

TEST_F(DecorPrefabsTest, SettingsButtonOpensThePanelAndEveryControlReachesItsOperation) {
    GameObject* panel = settings->gameObject();
    ASSERT_FALSE(panel->activeSelf());
    Click(settingsButton);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_TRUE(settings->black->activeSelf());
    EXPECT_EQ(settings->currentImageSound->sprite, settings->spriteSoundOn);
    EXPECT_EQ(settings->currentImageVibro->sprite, settings->spriteVibroOn);
    // The publisher has not asked for tracking authorization yet, so the data button stays hidden
    // on this first opening.
    EXPECT_FALSE(settings->dataSettingsButton->activeSelf());

    Click(InPanel("soundButton"));
    EXPECT_FALSE(Sounds::soundOn);
    EXPECT_EQ(settings->currentImageSound->sprite, settings->spriteSoundOff);
    Click(InPanel("vibroButton"));
    EXPECT_FALSE(Haptics::enabled);
    EXPECT_EQ(settings->currentImageVibro->sprite, settings->spriteVibroOff);
    Click(InPanel("privacyButton"));
    EXPECT_EQ(publisher->privacyPageOpens, 1);
    // Closes the panel so that the loop below starts from the closed state, as a player would.
    settings->CloseSettings();

    // Set before the panel is reopened. Both rounds then press the data button once, which gives
    // the two tracking requests expected at the end.
    publisher->trackingAuthorizationRequired = true;
    for (const char* closer : {"closeButton", "black"}) {
        SCOPED_TRACE(closer);
        Click(settingsButton);
        Click(InPanel("dataSettingsButton"));
        // The dark backdrop is reached through the script's own reference, the close button by its
        // path under the panel.
        Click(std::string(closer) == "black" ? settings->black.get() : InPanel(closer));
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(settings->black->activeSelf());
    }
    EXPECT_EQ(publisher->trackingRequests, 2);
}

TEST_F(DecorPrefabsTest, SpeakerIsChildZeroOfTheSoundSymbolAndBouncesWithTheSounds) {
    mm->SoundSymbol = BuildSoundSymbol(canvas);
    Sounds* sounds = BuildSounds(nullptr);
    EXPECT_FALSE(mm->SoundSymbol->activeSelf());
    // The symbol is built inactive and this call shows it; the frame after it lets the speaker run
    // once before the sounds play.
    mm->SoundOnn();
    ASSERT_TRUE(mm->SoundSymbol->activeSelf());
    Frame();
    // Drops whatever was played during the start, so entries 0 and 1 below are exactly the win and
    // the fail sound.
    AudioSystem::Get().ClearLog();
    sounds->PlayWin();
    sounds->PlayFail();
    ASSERT_EQ(AudioSystem::Get().PlayedLog().size(), 2u);
    EXPECT_EQ(AudioSystem::Get().PlayedLog()[0].clip, "win_0");
    EXPECT_EQ(AudioSystem::Get().PlayedLog()[1].clip, "fail_0");
    // No frame runs between the two sounds and this read, so the animation state must already be
    // set by then.
    EXPECT_EQ(mm->SoundSymbol->GetChild(0)->GetComponent<SpeakerAnimator>()->state(), "Sound_anim");
}

TEST_F(DecorPrefabsTest, GarlandBulbsAreItsLightsAndNothingInItTakesTaps) {
    Garland* garland = BuildGarland(canvas, 7);
    EXPECT_EQ(garland->lights.size(), 7u);
    for (Graphic* g : garland->gameObject()->GetComponentsInChildren<Graphic>(true)) {
        SCOPED_TRACE(g->gameObject()->path());
        EXPECT_FALSE(g->raycastTarget);
    }
    // Runs just past one step; the extra 0.1 s keeps the check off the exact moment of the switch.
    Run(Garland::kStep + 0.1f);
    EXPECT_TRUE(garland->lights[0]->gameObject()->activeSelf());
    EXPECT_FALSE(garland->lights[1]->gameObject()->activeSelf());
}

TEST_F(DecorPrefabsTest, EveryEmojiShownIsInTheFont) {
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateHeadless(60, 40);
    ASSERT_TRUE(device);
    // Built under the canvas so that the walk below meets the speaker's images together with those
    // of the settings.
    mm->SoundSymbol = BuildSoundSymbol(canvas);
    for (Image* image : canvas->GetComponentsInChildren<Image>(true)) {
        if (image->sprite.kind != Sprite::Kind::Emoji) continue;
        EXPECT_TRUE(device->HasEmoji(image->sprite.emoji)) << image->sprite.emoji;
    }
    // A button shows one sprite of its on/off pair at a time, so the walk over the images would
    // miss the other. All four are looked up directly.
    for (const Sprite* s : {&settings->spriteSoundOn, &settings->spriteSoundOff, &settings->spriteVibroOn,
                            &settings->spriteVibroOff})
        EXPECT_TRUE(device->HasEmoji(s->emoji)) << s->emoji;
}
