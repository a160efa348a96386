#pragma once
// Opens and closes the merge meta-game: swaps the game's canvas and field for the meta
// canvas and camera, and starts or stops the meta parts in a fixed order.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class SLTimer;

namespace ZindleMetaGame {
class SpawnController;
class MetaGameManager;
class LevelUpController;
class UIController;
class DragController;
class MergeController;
class MetaTutorialController;
}  // namespace ZindleMetaGame

class ActivatorMeta : public ComponentOf<ActivatorMeta, Behaviour> {
public:
    ENGINE_COMPONENT(ActivatorMeta)

    ObjectRef<GameObject> fields;
    ObjectRef<GameObject> canvasGame;
    ObjectRef<GameObject> canvasMeta;
    ObjectRef<GameObject> cameraMeta;
    ObjectRef<ZindleMetaGame::SpawnController> spawnController;
    ObjectRef<ZindleMetaGame::MetaGameManager> metaGameManager;
    ObjectRef<ZindleMetaGame::LevelUpController> levelUpController;
    ObjectRef<ZindleMetaGame::UIController> uiController;
    ObjectRef<ZindleMetaGame::DragController> dragController;
    ObjectRef<ZindleMetaGame::MergeController> mergeController;
    ObjectRef<SLTimer> slTimer;  // a hard level's countdown waits while the board is open
    ObjectRef<ZindleMetaGame::MetaTutorialController> metaTutorialController;
    bool IsMeta = false;  // true while the meta-game is open

    void ActivateMeta();
    void DeactivateMeta();

private:
    void Show(ObjectRef<GameObject>& object, bool state);
};

}  // namespace smile
