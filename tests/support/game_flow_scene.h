/*
 * Assembles the object tree a game flow test runs in and gives the test short ways to drive and
 * read it. The base fixture first resets the statics and installs the clock, store and scripted
 * SDKs; the constructor then creates the objects and wires them into the manager and the ad front
 * through their public fields. A test sets branch or ad values, starts the game, advances frames
 * and reads labels, active levels and counters. The helpers share the pointers filled during
 * building, so none of them works before that.
 */
#pragma once
// The game flow's scene built by hand: the MainManager on the main camera with small level
// lists of dummy levels, its panels and buttons as plain objects with the widgets the flow
// touches, the ad front, the branch holders, the stars wallet and the status display.
// Everything is inactive as in the scene until the flow shows it.
//
//   class MyTest : public GameFlowScene {};
//   TEST_F(MyTest, ...) { StartGame(); mm->Win(1, false); Run(2); ... }
#include <string>
#include <vector>

#include "ads/bonus_ab_test.h"
#include "ads/video_script.h"
#include "game_flow/fon_colors_script.h"
#include "game_flow/i_level_restart.h"
#include "game_flow/main_manager.h"
#include "content/difficulty_prefab.h"
#include "content/map_prefab.h"
#include "content/offer_prefab.h"
#include "game_flow/map_script.h"
#include "game_flow/star_count.h"
#include "game_flow/status_old.h"
#include "game_flow/status_titles.h"
#include "levels_other/sl_difficulty_selection.h"
#include "levels_other/sl_timer.h"
#include "levels_other/special_level.h"
#include "meta_game/activator_meta.h"
#include "meta_game/has_meta.h"
#include "meta_game/main_game_meta_controller.h"
#include "platform/core/transform.h"
#include "platform/input/event_system.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"
#include "support/game_fixture.h"

// A level that only counts what the flow does to it.
class DummyLevel : public engine::ComponentOf<DummyLevel, engine::Behaviour>, public smile::ILevelRestart {
public:
    ENGINE_COMPONENT(DummyLevel)
    int enables = 0;
    // Counted apart from enables, so a test can tell a level restarted in place from one that was
    // shown again.
    int restarts = 0;
    void OnEnable() override { ++enables; }
    void Restart() override { ++restarts; }
};

// How many dummy levels each list gets. A derived fixture passes its own numbers to the
// constructor to move the end of a list; a count of 0 leaves that list without children.
struct GameFlowSceneSizes {
    int levels = 5, bonusLevelsOld = 3, bonusLevelsNew = 2, familyLevels = 3, temporaryLevels = 2;
};

class GameFlowScene : public GameFixture {
protected:
    using GameObject = engine::GameObject;

    // Build runs in the constructor body, after the base fixture is ready and the default member
    // initialisers have run, so the pointers it stores are not set back to null.
    explicit GameFlowScene(GameFlowSceneSizes sizes = {}) { Build(sizes); }

    // The ad front's values once the publisher SDK is ready (the remote ones at their defaults).
    void ApplyReadyValues() {
        // These fields are written directly and the ready event is not fired, so the game does not
        // start here. A test that wants the event itself has to fire it on the publisher.
        ad->fonColorsTest = 1;
        ad->mapTest = 2;
        ad->startInterLevel = 1;
        // Interstitial spacing is measured from the moment of this call. Running frames does not
        // move that clock, so a test has to advance it to let the interval pass.
        ad->lastInterstitial = Now();
        ad->closeRevarded = true;
        ad->timerLong = 20;
        ad->interstitialsWay = 0;
        ad->interstitialsWayNoTouch = 1;
        ad->NoWifiTest = 1;
        ad->progressBarTest = 1;
        ad->googleTest = 1;
        ad->initNoTouch = true;
        ad->noTouchInterval = 9;
        ad->noTouchIndicator = 5;
    }
    // The special-levels branch as the remote configuration sends it (1 gives SetMeta 3).
    void SetBonusBranch(int remoteValue) {
        // The remote value goes in first so that it is already in place when ABStart runs.
        publisher->remoteValues[smile::kSpecialLevelsAB] = remoteValue;
        mm->BonusAbTest->ABStart();
    }
    void StartGame() {
        mm->StartGame();
        // One frame follows the call, so callers look at the scene after the flow has had a step.
        Frame();
    }

    // The free offer of a new-style bonus slot taken: its plain play, then easy or hard.
    void TakeFreeOffer(bool hard) {
        // Waits 0.6 s of game time, which is 36 frames of 1/60 s, before each click. No frame runs
        // after the final choice, so the caller must run some to see what it leads to.
        Run(0.6f);
        mm->specialLevelPanel->button->Click();
        Run(0.6f);
        if (hard)
            difficulty->ClickHard();
        else
            difficulty->ClickEasy();
    }

    std::int64_t Now() const { return clock->UtcMillis(); }
    // Children are in creation order, so index 0 is the first level of the list. The index is not
    // checked here and must stay below the size the list was built with.
    GameObject* Level(const engine::ObjectRef<GameObject>& list, int i) const { return list->GetChild(i); }
    DummyLevel* DummyOf(GameObject* level) const { return level->GetComponent<DummyLevel>(); }
    // The one active child of a level list, or null.
    GameObject* ActiveIn(const engine::ObjectRef<GameObject>& list) const {
        // Stops at the first active child, so if two were active at once the lower index would be
        // returned and the other would go unnoticed.
        for (int i = 0; i < list->childCount(); ++i)
            if (list->GetChild(i)->activeSelf()) return list->GetChild(i);
        return nullptr;
    }
    std::string Label() const { return mm->levelLabel->GetComponent<engine::Text>()->text; }
    // Reads child 0 of the button, which is the text object Build puts there. Another child
    // created ahead of it would break this lookup.
    std::string OfferLabel() const { return mm->adNextButton->GetChild(0)->GetComponent<engine::Text>()->text; }
    // A reference that is not set counts as not shown, and the check comes first so that
    // activeSelf is not called through it.
    bool Shown(const engine::ObjectRef<GameObject>& obj) const { return obj && obj->activeSelf(); }
    int Stars() const { return engine::PlayerPrefs::GetInt(smile::kStars); }
    int LevelCalls(const std::string& kind) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise: with recorded kinds a, b, a, asking
        // for a gives 2 and asking for c gives 0.
        for (const auto& c : publisher->levelCalls) n += c.kind == kind;
        return n;
    }

    smile::MainManager* mm = nullptr;
    smile::VideoScript* ad = nullptr;
    smile::StatusOld* statusOld = nullptr;
    smile::StarCount* starCount = nullptr;
    smile::SLDifficultySelection* difficulty = nullptr;
    GameObject* flow = nullptr;

private:
    GameObject* Panel(const char* name, bool active = false) {
        // Parents the object to canvas_, so the canvas must exist before the first panel is made.
        GameObject* obj = GameObject::Create(name, canvas_);
        obj->SetActive(active);
        return obj;
    }
    GameObject* ButtonPanel(const char* name) {
        GameObject* obj = Panel(name);
        obj->AddComponent<engine::Image>();
        obj->AddComponent<engine::Button>();
        return obj;
    }
    GameObject* List(const char* name, int count) {
        GameObject* list = GameObject::Create(name, flow);
        for (int i = 0; i < count; ++i) {
            // Each level is a child of the list and is named after it, such as levels/0. Only the
            // levels are switched off; the list object itself is left as created, so activating
            // one child is enough to show it.
            GameObject* level = GameObject::Create(std::string(name) + "/" + std::to_string(i), list);
            level->AddComponent<DummyLevel>();
            level->SetActive(false);
        }
        return list;
    }
    smile::SpecialLevel* OfferPanel(const char* name) { return smile::BuildOfferPanel(canvas_, name); }
    void BuildStatus() {
        GameObject* status = Panel("status");
        statusOld = status->AddComponent<smile::StatusOld>();
        statusOld->_curImageStatus = GameObject::Create("image", status)->AddComponent<engine::Image>();
        statusOld->_curTextStatus = GameObject::Create("title", status)->AddComponent<engine::Text>();
        statusOld->_curPerStatus = GameObject::Create("percent", status)->AddComponent<engine::Text>();
        statusOld->_curFillInd = GameObject::Create("fill", status)->AddComponent<engine::Image>();
        statusOld->_curFillInd->SetFillAmount(0);
        // Sprites are added in the order of kStatusTitles, so an index into the titles picks the
        // matching sprite here.
        for (const char* title : smile::kStatusTitles) statusOld->_emojiStatus.push_back(engine::Sprite::Emoji(title));
        mm->status = status;
    }

    void Build(const GameFlowSceneSizes& sizes) {
        using namespace engine;
        // Create takes no world argument, so this scope directs the new objects into the fixture's
        // world. It must open before the first Create and lasts until Build returns.
        World::BuildScope scope(world);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        ad = GameObject::Create("VideoScript")->AddComponent<smile::VideoScript>();

        flow = GameObject::Create("MainManager");
        flow->tag = "MainCamera";
        flow->transform()->SetLocalPosition({0, 0, -10});
        flow->AddComponent<Camera>();
        mm = flow->AddComponent<smile::MainManager>();
        mm->hasMeta = flow->AddComponent<smile::HasMeta>();
        mm->BonusAbTest = flow->AddComponent<smile::BonusABTest>();
        mm->_activatorMeta = flow->AddComponent<smile::ActivatorMeta>();
        mm->mainGameMetaController = flow->AddComponent<smile::MainGameMetaController>();
        // The controller, the manager and the ad front all point at one HasMeta component, so a
        // change made through one is seen by the others. The ad front shares the manager's
        // BonusABTest in the same way.
        mm->mainGameMetaController->hasMeta = mm->hasMeta;
        flow->AddComponent<smile::FonColorsScript>()->colors = {Color::FromBytes(255, 240, 245), Color::FromBytes(235, 245, 255),
                                                                Color::FromBytes(240, 255, 240)};
        ad->HasMeta = mm->hasMeta;
        ad->BonusAbTest = mm->BonusAbTest;

        // List parents to flow, so these calls have to come after flow is created.
        mm->levels = List("levels", sizes.levels);
        mm->bonusLevelsOld = List("bonusLevelsOld", sizes.bonusLevelsOld);
        mm->bonusLevelsNew = List("bonusLevelsNew", sizes.bonusLevelsNew);
        mm->familyLevels = List("familyLevels", sizes.familyLevels);
        mm->TemporaryLevels = List("TemporaryLevels", sizes.temporaryLevels);

        canvas_ = GameObject::Create("Canvas");
        mm->levelLabel = Panel("levelLabel", true);
        mm->levelLabel->AddComponent<Text>();
        mm->nextButton = ButtonPanel("nextButton");
        mm->adNextButton = ButtonPanel("adNextButton");
        GameObject::Create("label", mm->adNextButton)->AddComponent<Text>();
        mm->adNextButton2 = ButtonPanel("adNextButton2");
        mm->noThanksAd = Panel("noThanksAd");
        // Gets a text and a button but no image, which is why it is not made with ButtonPanel.
        mm->noThanksAd->AddComponent<Text>();
        mm->noThanksAd->AddComponent<Button>();
        mm->darkPanel = Panel("darkPanel");
        mm->greenWin = Panel("greenWin");
        mm->starsRewardAmount = GameObject::Create("amount", mm->greenWin)->AddComponent<Text>();
        mm->redFail = Panel("redFail");
        mm->fier = GameObject::Create("fier", flow);
        for (int i = 0; i < 3; ++i) GameObject::Create(std::to_string(i), mm->fier)->AddComponent<ParticleSystem>();
        mm->hintButton = Panel("hintButton");
        mm->skipButton = Panel("skipButton");
        // Leaves children 0 and 1 active and child 2 inactive, the state in which the flow first
        // meets the skip button.
        for (int i = 0; i < 3; ++i) GameObject::Create(std::to_string(i), mm->skipButton)->SetActive(i != 2);
        mm->restartButton = ButtonPanel("restartButton");
        mm->restartButton2 = ButtonPanel("restartButton2");
        mm->skipButtonFail = ButtonPanel("skipButtonFail");
        mm->ratingPanel = Panel("ratingPanel");
        mm->specialLevelPanel = OfferPanel("specialLevelPanel");
        mm->specialLevelPanelOld = OfferPanel("specialLevelPanelOld");
        mm->blackPanel = Panel("blackPanel");
        mm->doubleblackPanel = Panel("doubleblackPanel");
        mm->noInternetConnectionPanel = Panel("noInternetConnectionPanel");
        mm->progressBar = Panel("progressBar");
        mm->noTouchPlash = Panel("noTouchPlash");
        mm->map = smile::BuildMap(canvas_)->gameObject();
        smile::BuildMapEmojis(flow);
        mm->ArrowO = Panel("ArrowO");
        mm->SoundSymbol = Panel("SoundSymbol");
        mm->shop = Panel("shop");
        GameObject* timer = GameObject::Create("SlTimer", flow);
        mm->SlTimer = timer->AddComponent<smile::SLTimer>();
        // Comes after SlTimer is assigned, so the builder can reach the timer through the manager
        // it is given.
        smile::BuildSlTimerPanel(canvas_, *mm);
        difficulty = smile::BuildDifficultyPanel(canvas_, *mm);
        for (const char* name : {"background0", "background1"}) mm->backgrounds.push_back(Panel(name)->AddComponent<Image>());
        BuildStatus();
        GameObject* stars = Panel("starCount", true);
        // The text is added first, so it is already on the object when StarCount joins it.
        stars->AddComponent<Text>();
        starCount = stars->AddComponent<smile::StarCount>();
    }

    GameObject* canvas_ = nullptr;
};
