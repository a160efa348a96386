#pragma once
// The meta-game's user interface: so far the inventory count on the spawn button, whose
// action is a spawn while emojis wait and a video for more emojis when none is left.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/text.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class MetaGameManager;

class UIController : public ComponentOf<UIController, Behaviour> {
public:
    ENGINE_COMPONENT(UIController)

    ObjectRef<Button> spawnButton;
    ObjectRef<Text> emojiAmountText;
    ObjectRef<GameObject> countBadge;
    ObjectRef<GameObject> RewardedMoreBallsButton;
    ObjectRef<Text> levelText;

    void ActivateUI();
    void UpdateEmojiAmount(int num);
    void ShowLevel(int level);

private:
    void Bind(bool spawn);
};

}  // namespace smile::ZindleMetaGame
