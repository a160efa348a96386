/*
 * Drives the guided first visit by adding named handlers to board events and saving a flag as
 * parts end. ActivateTutor has to run first: it finds the sibling components, reads the flags and
 * subscribes the parts still open. A spawn ends part one and starts part two, a pick-up hides the
 * finger, a merge fades the plane and places a cup, and closing the board ends the whole guide.
 * The second part's methods set two fade flags, which Update turns into alpha steps frame by
 * frame.
 */
#include "meta_game/meta_tutorial_controller.h"

#include <algorithm>

#include "game_flow/saved_int.h"
#include "meta_game/drag_controller.h"
#include "meta_game/merge_controller.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/single_place.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/ui_controller.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"
#include "platform/time/time.h"
#include "platform/tween/dotween.h"

namespace smile::ZindleMetaGame {

namespace {
constexpr float kFingerDragSeconds = 1.1f;
}

// A key never saved reads as the default 0, so a part counts as open until its Hide method stores
// 1.
bool MetaTutorialController::Done(const char* key) { return SavedInt(key, 0, 0, 1).Get() == 1; }

// Switches plane, hint objects and finger off before the flags decide what may appear again. With
// the tutorial complete, or without a manager or spawn controller, it returns with no handler
// added; a missing drag or merge controller costs just its own handler. The emoji stock is raised,
// never lowered: with the default of 7, a stock of 3 becomes 7 and one of 12 stays 12.
void MetaTutorialController::ActivateTutor() {
    if (_tutorialBlackPlane) _tutorialBlackPlane->gameObject()->SetActive(false);
    ShowTutorialObjects(false);
    ShowFinger(false);
    _dragController = gameObject()->GetComponent<DragController>();
    _mergeController = gameObject()->GetComponent<MergeController>();
    _spawnController = gameObject()->GetComponent<SpawnController>();
    _uiController = gameObject()->GetComponent<UIController>();
    _manager = gameObject()->GetComponent<MetaGameManager>();
    _isTutorialComplete = Done(kIsTutorialCompleted);
    Log::Info(JoinText("_isTutorialComplete = ", _isTutorialComplete ? "True" : "False"));
    if (_isTutorialComplete || !_manager || !_spawnController) return;
    // Emojis won before the first visit are kept: the tutorial only makes sure of enough.
    PlayerPrefs::SetInt(kEmojiInventory, std::max(_spawnController->GetCollectedEmojiAmount(), _tutorialInventory));
    MetaGameManager& m = *_manager;
    if (!Done(kIsFirstPartComplete)) {
        m.onMetaGameOpen.Add(this, "ShowFirstTutorialPart", [](MetaTutorialController& t) { t.ShowFirstTutorialPart(); });
        m.onBallSpawn.Add(this, "HideFirstTutorialPart", [](MetaTutorialController& t) { t.HideFirstTutorialPart(); });
    }
    // After a restart with part one done, part two still waits for a spawn before it appears.
    if (!Done(kIsSecondPartComplete)) {
        m.onBallSpawn.Add(this, "ShowSecondTutorialPart", [](MetaTutorialController& t) { t.ShowSecondTutorialPart(); });
        if (_dragController)
            _dragController->onBallPickUp.Add(this, "HideSecondTutorialPartUI",
                                              [](MetaTutorialController& t) { t.HideSecondTutorialPartUI(); });
        if (_mergeController)
            _mergeController->onBallsMerge.Add(this, "HideSecondTutorialPartPlane",
                                               [](MetaTutorialController& t) { t.HideSecondTutorialPartPlane(); });
    }
    // The close handler depends on the saved flag, not on the third hint having been shown, so
    // closing the board during part one or two completes the tutorial as well.
    if (!Done(kIsThirdPartComplete)) {
        m.onMergeLimit.Add(this, "ShowThirdTutorialPart", [](MetaTutorialController& t) { t.ShowThirdTutorialPart(); });
        m.onMetaGameClose.Add(this, "HideThirdTutorialPart", [](MetaTutorialController& t) { t.HideThirdTutorialPart(); });
    }
}

void MetaTutorialController::ShowFirstTutorialPart() {
    if (_manager) _manager->AddEmoji(_extraEggsAmount);
    if (_spawnController) _spawnController->SpawnStartTutorialEmoji();
    if (_manager) _manager->onMetaGameOpen.Remove({this, "ShowFirstTutorialPart"});
    if (_uiController) _uiController->ShowTutorialFirstPart();
}

void MetaTutorialController::HideFirstTutorialPart() {
    if (_manager) _manager->onBallSpawn.Remove({this, "HideFirstTutorialPart"});
    if (_uiController) _uiController->HideTutorialFirstPart();
    PlayerPrefs::SetInt(kIsFirstPartComplete, 1);
}

void MetaTutorialController::ShowSecondTutorialPart() {
    ShowTutorialObjects(true);
    if (_manager) _manager->onBallSpawn.Remove({this, "ShowSecondTutorialPart"});
    if (_tutorialBlackPlane) _tutorialBlackPlane->gameObject()->SetActive(true);
    // The flags are set as a pair so that a fade-in replaces a fade-out; Update tests the visible
    // one first.
    _needToChangeAlphaVisible = true;
    _needToChangeAlphaInvisible = false;
    if (_uiController) _uiController->ShowTutorialSecondPart();
    ShowFinger(true);
}

// A pick-up ends the hint but leaves the plane and the saved flag alone, since the piece may be
// put down without merging. An active plane is the sign that part two is on screen; at other times
// a pick-up changes nothing.
void MetaTutorialController::HideSecondTutorialPartUI() {
    if (!_tutorialBlackPlane || !_tutorialBlackPlane->gameObject()->activeSelf()) return;
    if (_uiController) _uiController->HideTutorialSecondPart();
    ShowFinger(false);
}

void MetaTutorialController::HideSecondTutorialPartPlane() {
    if (!_tutorialBlackPlane || !_tutorialBlackPlane->gameObject()->activeSelf()) return;
    if (_uiController) _uiController->HideTutorialSecondPart();
    ShowFinger(false);
    ShowTutorialObjects(false);
    // Removed at once because the plane stays active until its fade ends: another merge during the
    // fade would pass the check above and place a second cup.
    if (_mergeController) _mergeController->onBallsMerge.Remove({this, "HideSecondTutorialPartPlane"});
    _needToChangeAlphaVisible = false;
    _needToChangeAlphaInvisible = true;
    PlayerPrefs::SetInt(kIsSecondPartComplete, 1);
    if (_spawnController) _spawnController->SpawnCup(true);
    Log::Info("meta tutorial: first merge done, the first cup placed");
}

void MetaTutorialController::ShowThirdTutorialPart() {
    if (_manager) _manager->onMergeLimit.Remove({this, "ShowThirdTutorialPart"});
    if (_uiController) _uiController->ShowTutorialThirdPart();
}

// Clears whatever part is on screen, reached or not. The second part's flag is not written here:
// ActivateTutor returns on the completed flag before it reads the flags of the parts.
void MetaTutorialController::HideThirdTutorialPart() {
    ShowTutorialObjects(false);
    PlayerPrefs::SetInt(kIsTutorialCompleted, 1);
    PlayerPrefs::SetInt(kIsThirdPartComplete, 1);
    _isTutorialComplete = Done(kIsTutorialCompleted);
    if (_uiController) _uiController->HideTutorialThirdPart();
    HideFirstTutorialPart();
    // Has to come before the plane is switched off below, as it does nothing once the plane is
    // inactive.
    HideSecondTutorialPartUI();
    UnSubscribeAll();
    // The board closes under the plane: it goes with it rather than wait for a fade no one sees.
    _needToChangeAlphaVisible = _needToChangeAlphaInvisible = false;
    // Switched off directly because Update returns early once the tutorial is complete, so no fade
    // would run.
    if (_tutorialBlackPlane) _tutorialBlackPlane->gameObject()->SetActive(false);
    ShowFinger(false);
    Log::Info("meta tutorial completed");
}

// A handler is found by its owner and name, so these strings must match the ones given to Add in
// ActivateTutor.
void MetaTutorialController::UnSubscribeAll() {
    if (_manager) {
        _manager->onMetaGameOpen.Remove({this, "ShowFirstTutorialPart"});
        _manager->onBallSpawn.Remove({this, "HideFirstTutorialPart"});
        _manager->onBallSpawn.Remove({this, "ShowSecondTutorialPart"});
        _manager->onMergeLimit.Remove({this, "ShowThirdTutorialPart"});
        _manager->onMetaGameClose.Remove({this, "HideThirdTutorialPart"});
    }
    if (_dragController) _dragController->onBallPickUp.Remove({this, "HideSecondTutorialPartUI"});
    if (_mergeController) _mergeController->onBallsMerge.Remove({this, "HideSecondTutorialPartPlane"});
}

void MetaTutorialController::Update() {
    if (_isTutorialComplete) return;
    if (_needToChangeAlphaVisible)
        ChangePlaneAlpha(_planeGoalAlpha);
    else if (_needToChangeAlphaInvisible)
        ChangePlaneAlpha(0);
}

// Moves the alpha one frame's step towards the goal and clamps it there, so a long frame cannot
// overshoot. At the default speed of 1.6, going from 0 to 0.62 takes about 0.39 seconds.
void MetaTutorialController::ChangePlaneAlpha(float goalAlpha) {
    if (!_tutorialBlackPlane) return;
    Color c = _tutorialBlackPlane->color;
    const float step = Time::deltaTime() * _colorChangeSpeed;
    if (goalAlpha > c.a) {
        c.a += step;
        if (c.a >= goalAlpha) {
            c.a = goalAlpha;
            _needToChangeAlphaVisible = false;
        }
    } else {
        c.a -= step;
        if (c.a <= goalAlpha) {
            c.a = goalAlpha;
            // The end of the fade-out also makes the plane inactive, which is what the second
            // part's Hide methods test.
            _tutorialBlackPlane->gameObject()->SetActive(false);
            _needToChangeAlphaInvisible = false;
        }
    }
    _tutorialBlackPlane->color = c;
}

void MetaTutorialController::ShowTutorialObjects(bool shown) {
    for (auto& object : _tutorialObjects)
        if (object) object->SetActive(shown);
}

// The finger drags from the first tutorial emoji onto the second, over and over.
void MetaTutorialController::ShowFinger(bool shown) {
    GameObject* finger = _tutorialFingerAnimator.get();
    if (!finger) return;
    Transform* t = finger->transform();
    // Ends the endless drag of an earlier call, which would otherwise keep moving the finger.
    DOTween::Kill(*t);
    finger->SetActive(shown);
    // With fewer than two spawn places the finger is shown but stands still.
    if (!shown || !_spawnController || _spawnController->_tutorialSpawnPlaces.size() < 2) return;
    const SinglePlace* from = _spawnController->_tutorialSpawnPlaces[0].get();
    const SinglePlace* to = _spawnController->_tutorialSpawnPlaces[1].get();
    if (!from || !to) return;
    t->SetPosition(from->GetSpawnPosition());
    // One round lasts 0.3 + 1.1 + 0.4 = 1.8 seconds and repeats without end until the Kill above.
    DOTween::Sequence(t)
        .AppendInterval(0.3f)
        .Append(t->DOMove(to->GetSpawnPosition(), kFingerDragSeconds))
        .AppendInterval(0.4f)
        .SetLoops(-1);
}

}  // namespace smile::ZindleMetaGame
