#pragma once
// The win screen of the meta branch: the level's reward counted up (stars, emojis for the
// meta-game's inventory, IQ points), and the swinging emoji that multiplies it on a claim.
// The claim is paid at once and its video asked for once the screen has closed.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class MainGameMetaController;
class MainManager;
class MultiplierEmoji;
class PoolStarsUI;
class Status;
class VideoScript;

class WinScreen : public ComponentOf<WinScreen, Behaviour> {
public:
    ENGINE_COMPONENT(WinScreen)

    ObjectRef<Transform> flash;
    ObjectRef<Image> background;  // the screen is up while it shows
    ObjectRef<Status> status;
    ObjectRef<Transform> statusPanel;
    ObjectRef<Button> buttonClaim, buttonNoThanks;
    ObjectRef<Text> textLevel, textStars, textEmoji, textIQ;
    ObjectRef<MultiplierEmoji> multiplierEmoji;
    ObjectRef<PoolStarsUI> poolStarsUI;
    ObjectRef<MainGameMetaController> mainGameMetaController;
    ObjectRef<MainManager> mainManager;
    ObjectRef<Transform> multiplierObj;
    ObjectRef<VideoScript> videoScript;

    Vector3 _statusStartScale{1, 1, 1};
    float _stars = 0, _emoji = 0, _iq = 0;
    int _starsTemp = 0, _emojiTemp = 0, _iqTemp = 0;
    float _time = 0;
    bool _isSetReward = false;
    bool _isTake = false;

    void Start() override;
    void Update() override;

    void ActivateWinScreen(int stars, int emoji, int iq);
    void Multiplier(int value);
    // The no-thanks button: the reward as it stands, without a claim and its video.
    void NoThanks();
    void DeactivateButtons();
    void ActivatePoolStars();
    void NextLevel();
    void DeactivateWinScreen();

private:
    void Count();
    void ShowCounters();
    void BringButtons();
};

}  // namespace smile
