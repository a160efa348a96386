#pragma once
// The meta-game's user interface: the inventory count on the spawn button (a spawn while
// emojis wait, a video for more when none is left), the level bar, the fortune wheel's panel
// with its free and second-chance spins, the prize offers of the wheel and of chests, the
// offline-income panel and the tutorial's hints.
#include <array>
#include <functional>

#include "meta_game/offer_type.h"
#include "shop/element.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/core/transform.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"

namespace smile {
class Shop;
}  // namespace smile

namespace smile::ZindleMetaGame {
using namespace engine;

class BestEmojiRewardedButton;
class LevelUpController;
class PrizeOfferPanel;
class SpawnController;
class SpinWheel;

class UIController : public ComponentOf<UIController, Behaviour> {
public:
    ENGINE_COMPONENT(UIController)

    // Spawn button and inventory.
    ObjectRef<Button> spawnButton;
    ObjectRef<Text> emojiAmountText;
    ObjectRef<GameObject> countBadge;
    ObjectRef<GameObject> RewardedMoreBallsButton;
    ObjectRef<GameObject> MetaBallSpawnPanelNoRewarded;
    // Greys the 🎬 badge, which stands out of the button's own cover.
    ObjectRef<GameObject> MoreBallsNoRewarded;
    // Level bar.
    ObjectRef<Image> LevelUpSlider;
    ObjectRef<Transform> LevelUpSliderAnimator;
    ObjectRef<Text> LevelText, GoalLevelText;
    int LevelNumber = 1;
    // Wheel prize; skin prize.
    ObjectRef<PrizeOfferPanel> _offer;
    ObjectRef<GameObject> _offerAnimatorNewSkin;
    ObjectRef<Image> _offerImageNewSkin;
    ObjectRef<Button> _offerAcceptButtonNewSkin;
    // Wheel panel.
    ObjectRef<GameObject> LuckWheelAnimator;
    ObjectRef<Transform> WheelPart;
    ObjectRef<Text> WheelPanelHeader;
    ObjectRef<GameObject> SpinButtonText, SpinButtonForRvText, SpinNoRewarded;
    ObjectRef<Button> NoSpinButton;
    ObjectRef<SpinWheel> spinWheel;
    // Chest reward; offline income.
    ObjectRef<PrizeOfferPanel> _chestOffer;
    ObjectRef<GameObject> OfflineMetaIncomeAnimator;
    ObjectRef<Text> OfflineMetaIncomeText;
    ObjectRef<Button> OfflineMetaInvomeGetButton;
    // The tutorial's three hints.
    std::array<ObjectRef<GameObject>, 3> _tutorialHints;
    ObjectRef<Shop> shop;

    void Start() override;
    void Update() override;

    void ActivateUI();
    void UpdateEmojiAmount(int num);
    void LevelUp(int levelNum);
    void SetLevelNumber() { SetLevelNumber(LevelNumber); }
    void SetLevelNumber(int num);
    void SetLevelSliderAmount(float amount);

    bool IsShownWheel() const { return _isShownWheel; }
    bool SpinRewarded() const { return _hasRewardedSpin; }
    void ShowWheel();
    void HideWheel();
    void RequestRewardedSpin();
    void ReopenOwedWheel();
    // Once every skin is owned a skin sector offers stars of a skin's price instead.
    static constexpr float kStarsForOwnedSkins = 100;
    void ShowOffer(OfferType type, float rewardAmount);
    // The wheel prize on offer, as its panel shows it.
    OfferType OfferedType() const { return _offeredType; }
    float OfferedAmount() const { return _offeredAmount; }
    // A wheel prize waits on its panel to be taken.
    bool IsPrizeOffered() const;
    void HideOfferPanel();
    void HideOfferPanelNewSkin();
    Element* ElementShop() const { return _element.get(); }
    // False, and nothing shown, for a kind the chest panel cannot offer.
    bool ShowChestOffer(OfferType type, float rewardAmount);
    void HideChestOfferPanel();
    // The collect button runs `call`, then hides the panel.
    void ShowOfflineMetaIncome(int moneyAmount, std::function<void()> call);
    void HideMetaIncomeUI();

    void ShowTutorialFirstPart() { ShowHint(0, true); }
    void HideTutorialFirstPart() { ShowHint(0, false); }
    void ShowTutorialSecondPart() { ShowHint(1, true); }
    void HideTutorialSecondPart() { ShowHint(1, false); }
    void ShowTutorialThirdPart() { ShowHint(2, true); }
    void HideTutorialThirdPart() { ShowHint(2, false); }

private:
    void Bind(bool spawn);
    void ShowHint(int part, bool shown);
    void ResetWheel();

    ObjectRef<LevelUpController> _levelUpController;
    ObjectRef<SpawnController> _spawnController;
    ObjectRef<BestEmojiRewardedButton> _bestEmojiRewardedButton;
    ObjectRef<Element> _element;
    OfferType _offeredType = OfferType::Emoji;
    float _offeredAmount = 0;
    bool _hasRewardedSpin = false;
    bool _isShownWheel = false;
};

}  // namespace smile::ZindleMetaGame
