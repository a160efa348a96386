/*
 * Runs the win screen from its opening to the next level. ActivateWinScreen animates the panel in,
 * then sets the goals that Count approaches from Update. This first count is only for show. The
 * Multiplier event or NoThanks starts a second one with _isTake set, and when it arrives the stars
 * fly; their Next event calls NextLevel, which pays the stars and emoji, closes the screen and
 * moves on.
 */
#include "game_flow/win_screen.h"

#include <algorithm>
#include <string>

#include "ads/video_script.h"
#include "game_flow/main_manager.h"
#include "game_flow/multiplier_emoji.h"
#include "game_flow/pool_stars_ui.h"
#include "game_flow/star_count.h"
#include "game_flow/status.h"
#include "meta_game/main_game_meta_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/join_text.h"
#include "platform/core/transform.h"
#include "platform/time/time.h"
#include "platform/tween/shortcuts.h"

namespace smile {
namespace {
constexpr Color kDim{0.25f, 0.24f, 0.24f, 0.8f};
constexpr Color kDimClear{0.25f, 0.24f, 0.24f, 0};
constexpr Color kClaimReady{0.55f, 0.8f, 0, 1}, kClaimGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kNoThanksHidden{1, 1, 1, 0};  // fades in white: grey on the dimmer was hard to read
constexpr float kClaimY = -422, kClaimHiddenY = -1100;

Text* LabelOf(Button* button) { return button->gameObject()->GetComponentInChildren<Text>(true); }
}  // namespace

void WinScreen::Start() {
    multiplierEmoji->Multiplier.Add(this, "Multiplier", [](WinScreen& w, int value) { w.Multiplier(value); });
    multiplierEmoji->DeactivateButton.Add(this, "DeactivateButtons", [](WinScreen& w) { w.DeactivateButtons(); });
}

void WinScreen::ActivateWinScreen(int stars, int emoji, int iq) {
    textLevel->SetText(JoinText("LEVEL ", std::to_string(kSaveLevel.Get())));
    for (Text* t : {textStars.get(), textEmoji.get(), textIQ.get()}) t->SetText("0");
    multiplierObj->SetLocalScale(Vector3::one() * 1.1f);
    multiplierObj->gameObject()->SetActive(true);
    multiplierEmoji->gameObject()->SetActive(true);
    multiplierEmoji->Reset();

    background->gameObject()->SetActive(true);
    background->color = Color::clear();
    DOColor(*background, kDim, 0.5f);
    flash->SetLocalScale(Vector3::zero());
    flash->DOScale(1.f, 0.2f);

    // Kept before the panel is shrunk to zero. DeactivateWinScreen puts it back once the panel has
    // closed, so the next opening reads the full size here, not 0.
    _statusStartScale = statusPanel->localScale();
    statusPanel->SetLocalScale(Vector3::zero());
    // The panel overshoots by 0.1 and settles. The goals are set only after that, so the counters
    // stand at 0 for the first half second.
    statusPanel->DOScale(_statusStartScale + Vector3{0.1f, 0.1f, 0.1f}, 0.3f).OnComplete(this, [this, stars, emoji, iq] {
        statusPanel->DOScale(_statusStartScale, 0.2f).OnComplete(this, [this, stars, emoji, iq] {
            _starsTemp = stars;
            _emojiTemp = emoji;
            _iqTemp = iq;
            _stars = _emoji = _iq = 0;
            _isSetReward = true;
            _time = 0.0001f;
        });
    });
    status->ShowStatus();
    BringButtons();
}

void WinScreen::BringButtons() {
    // Read once, so the button's colour and its later enabling agree even if availability changes
    // during the slide.
    const bool video = videoScript->isRevardedAvailable;
    buttonClaim->interactable = false;
    buttonClaim->gameObject()->GetComponent<Image>()->color = video ? kClaimReady : kClaimGrey;
    buttonClaim->transform()->SetLocalPosition({0, kClaimHiddenY, 0});
    buttonClaim->transform()->DOLocalMoveY(kClaimY, 0.4f).OnComplete(this, [this, video] {
        if (video) buttonClaim->interactable = true;
    });

    buttonNoThanks->interactable = false;
    Text* label = LabelOf(buttonNoThanks);
    label->color = kNoThanksHidden;
    // Not once the reward is being paid: a claim may come before the words are in.
    DOFade(*label, 1, 0.4f).SetDelay(2).OnComplete(this, [this] {
        buttonNoThanks->interactable = !multiplierEmoji->IsAd && !_isTake;
    });
}

void WinScreen::Update() {
    if (_isSetReward) Count();
}

// Each frame closes the share min(1, 10 × frame time) of what is left to count.
void WinScreen::Count() {
    // At 60 frames a second the share is about 0.17: a counter going to 60 shows 10, then 18. A
    // frame of 0.1 s or longer lands on the goal at once.
    _time += Time::deltaTime() * 10;
    const float t = std::clamp(_time, 0.f, 1.f);
    _stars += t * (static_cast<float>(_starsTemp) - _stars);
    _emoji += t * (static_cast<float>(_emojiTemp) - _emoji);
    _iq += t * (static_cast<float>(_iqTemp) - _iq);
    ShowCounters();
    _time = 0;
    // The steps shrink as the goal nears and may not hit it exactly, so within half a unit counts
    // as arrived. What is paid comes from the goals, not from these running values.
    const bool arrived = _stars >= static_cast<float>(_starsTemp) - 0.5f &&
                         _emoji >= static_cast<float>(_emojiTemp) - 0.5f && _iq >= static_cast<float>(_iqTemp) - 0.5f;
    if (!arrived) return;
    // False on the opening count, which then simply stops and waits for the player's choice.
    if (_isTake) {
        ActivatePoolStars();
        _isTake = false;
    }
    _isSetReward = false;
}

void WinScreen::ShowCounters() {
    textStars->SetText(std::to_string(RoundToInt(_stars)));
    textEmoji->SetText(std::to_string(RoundToInt(_emoji)));
    textIQ->SetText(std::to_string(RoundToInt(_iq)));
}

// Scales the goals in place and counts again from 0: 20 stars with a value of 3 count up to 60,
// and 60 are paid. A second call would multiply the result again.
void WinScreen::Multiplier(int value) {
    buttonNoThanks->interactable = false;
    _stars = _emoji = _iq = 0;
    _starsTemp *= value;
    _emojiTemp *= value;
    _iqTemp *= value;
    _time = 0.0001f;
    _isSetReward = true;
    _isTake = true;
}

void WinScreen::NoThanks() {
    DeactivateButtons();
    // A factor of 1 keeps the reward as it is but sends it through the same count and payment as a
    // multiplied one.
    Multiplier(1);
}

void WinScreen::DeactivateButtons() {
    buttonClaim->interactable = false;
    buttonNoThanks->interactable = false;
}

void WinScreen::ActivatePoolStars() {
    DeactivateButtons();
    // The IQ points are added as the stars set off; stars and emoji are paid only in NextLevel.
    status->AddStatus(_iqTemp);
    poolStarsUI->CreateParticle();
    poolStarsUI->Next.Add(this, "NextLevel", [](WinScreen& w) { w.NextLevel(); });
}

void WinScreen::NextLevel() {
    // ActivatePoolStars adds this listener for each payout, so it is taken off before paying; left
    // on, it could answer a later flight as well.
    poolStarsUI->Next.Remove({this, "NextLevel"});
    StarCount::_instance()->AddStars(_starsTemp, false);
    mainGameMetaController->AddEmojiToInventory(_emojiTemp);
    DeactivateWinScreen();
    // The claim's video comes as the screen closes: no interstitial between the levels in
    // front of it, which would leave the video nowhere to show.
    if (multiplierEmoji->IsAd) videoScript->lastInterstitial = VideoScript::GetTimestamp();
    mainManager->NextLevel();
}

void WinScreen::DeactivateWinScreen() {
    // Runs half a second later, when NextLevel has already asked mainManager for the next level.
    // By then the shorter shrink of the panel is over, so its scale can be restored unseen.
    DOColor(*background, kDimClear, 0.5f).OnComplete(this, [this] {
        background->gameObject()->SetActive(false);
        statusPanel->SetLocalScale(_statusStartScale);
        if (!multiplierEmoji->IsAd) return;
        videoScript->revardType = 3;
        videoScript->lastInterstitial = videoScript->lastInterstitialTouch = VideoScript::GetTimestamp();
        videoScript->ShowRewarded();
    });
    flash->DOScale(0.f, 0.2f);
    statusPanel->DOScale(0.f, 0.3f);
    multiplierObj->DOScale(0.f, 0.3f);
    buttonClaim->transform()->DOLocalMoveY(kClaimHiddenY, 0.4f);
    DOFade(*LabelOf(buttonNoThanks), 0, 0.4f);
}

}  // namespace smile
