#pragma once
// The meta-game's user interface: the inventory count on the spawn button, whose action is a
// spawn while emojis wait and a video for more emojis when none is left; the offline-income
// panel and the chest reward panel.
#include <functional>

#include "meta_game/offer_type.h"
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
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

    ObjectRef<GameObject> OfflineMetaIncomeAnimator;  // the offline-income panel
    ObjectRef<Text> OfflineMetaIncomeText;
    ObjectRef<Button> OfflineMetaInvomeGetButton;

    ObjectRef<GameObject> ChestPrizeAnimator;  // the chest reward panel
    ObjectRef<GameObject> ChestPrizeNoRewarded;
    ObjectRef<Button> _chestOfferAcceptButton, _chestDoubleOfferAcceptButton;
    ObjectRef<Image> _chestOfferImage;
    ObjectRef<Text> _chestOfferText;
    Sprite _ballsOfferSprite, _accuaracyOfferSprite, _slowMoOfferSprite;

    void ActivateUI();
    void UpdateEmojiAmount(int num);
    void ShowLevel(int level);

    // The collect button runs `call`, then hides the panel.
    void ShowOfflineMetaIncome(int moneyAmount, std::function<void()> call);
    void HideMetaIncomeUI();
    void ShowChestOffer(OfferType type, float rewardAmount);
    void HideChestOfferPanel();
    static std::string ChestOfferText(OfferType type, float rewardAmount);

private:
    void Bind(bool spawn);
};

}  // namespace smile::ZindleMetaGame
