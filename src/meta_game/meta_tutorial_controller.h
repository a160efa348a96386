#pragma once
// The first visit to the board, guided in three parts: emojis given and a hint at the spawn
// button; at the first spawn the board darkens round the two tutorial emojis and a finger
// shows the drag that merges them, and the first merge brings the first cup; once the player
// runs out of emojis and merges, a hint to go and win more. Leaving the board completes it; a restart resumes the part not yet done.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/render/sprite_renderer.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class DragController;
class MergeController;
class MetaGameManager;
class SpawnController;
class UIController;

inline constexpr const char* kIsTutorialCompleted = "isTutorialCompleted";
inline constexpr const char* kIsFirstPartComplete = "isFirstPartComplete";
inline constexpr const char* kIsSecondPartComplete = "isSecondPartComplete";
inline constexpr const char* kIsThirdPartComplete = "isThirdPartComplete";

class MetaTutorialController : public ComponentOf<MetaTutorialController, Behaviour> {
public:
    ENGINE_COMPONENT(MetaTutorialController)

    ObjectRef<SpriteRenderer> _tutorialBlackPlane;
    float _planeGoalAlpha = 0.62f;
    float _colorChangeSpeed = 1.6f;  // opacity per second
    std::vector<ObjectRef<GameObject>> _tutorialObjects;
    int _extraEggsAmount = 0;  // the tutorial's seven are the gift: more would gain a second level at once
    ObjectRef<GameObject> _tutorialFingerAnimator;
    int _tutorialInventory = 7;

    void Update() override;

    // At every opening, before the board is rebuilt and the opening announced.
    void ActivateTutor();
    bool IsTutorialComplete() const { return _isTutorialComplete; }

    void ShowFirstTutorialPart();
    void HideFirstTutorialPart();
    void ShowSecondTutorialPart();
    void HideSecondTutorialPartUI();
    void HideSecondTutorialPartPlane();
    void ShowThirdTutorialPart();
    void HideThirdTutorialPart();
    void UnSubscribeAll();
    void ChangePlaneAlpha(float goalAlpha);

private:
    static bool Done(const char* key);
    void ShowTutorialObjects(bool shown);
    void ShowFinger(bool shown);

    ObjectRef<DragController> _dragController;
    ObjectRef<MergeController> _mergeController;
    ObjectRef<SpawnController> _spawnController;
    ObjectRef<UIController> _uiController;
    ObjectRef<MetaGameManager> _manager;
    bool _isTutorialComplete = false;
    bool _needToChangeAlphaVisible = false, _needToChangeAlphaInvisible = false;
};

}  // namespace smile::ZindleMetaGame
