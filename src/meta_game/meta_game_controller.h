#pragma once
// A stand-alone entry widget that would open the merge board as a scene of its own. This
// game keeps the board in its one scene (ActivatorMeta opens it), so the scene load is only
// logged; the widget's own count of emojis, "ballInventory", works.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/text.h"

namespace smile::ZindleMetaGame {
using namespace engine;

inline constexpr const char* kBallInventory = "ballInventory";

class MetaGameController : public ComponentOf<MetaGameController, Behaviour> {
public:
    ENGINE_COMPONENT(MetaGameController)

    ObjectRef<Text> BallsAmountTextInMetaGame;
    std::string _metaGame = "MetaGameScene";
    ObjectRef<Button> _metaGameButton;
    ObjectRef<GameObject> _hasBallsImage;
    std::string _ballInventory = kBallInventory;

    void Awake() override;
    void Start() override;

    void OpenMetaGame();
    void AddBalls(int num);
    void AddBallToInventory(int amount);
    int GetCollectedBallsAmount() const;
    virtual void UpdateBallsAmount();
};

}  // namespace smile::ZindleMetaGame
