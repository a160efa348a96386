/*
 * Runs the star arrow's panel from its entrance to its payment. Enabling it starts the pops,
 * schedules the refusal button and paints the claim button by whether a video is available, which
 * Update then keeps current. ButtonClick freezes the pointer, lifts it and asks for the video;
 * GetStarsRevarded pays what the button shows. Both the payment and the refusal lead to the next
 * level and switch the panel off.
 */
#include "game_flow/arrow_script.h"

#include <string>

#include "ads/video_script.h"
#include "game_flow/arrow_move.h"
#include "game_flow/color_utility.h"
#include "game_flow/main_manager.h"
#include "game_flow/star_count.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/tween/dotween.h"
#include "platform/tween/tween.h"

namespace smile {
namespace {
void Paint(Graphic* graphic, const char* html) {
    Color c;
    if (graphic && ColorUtility::TryParseHtmlString(html, c)) graphic->color = c;
}
}  // namespace

void ArrowScript::Awake() {
    if (!_instance) _instance = this;
}

void ArrowScript::Start() { buttonText = button->GetChild(0)->GetComponent<Text>(); }

void ArrowScript::Update() {
    if (VideoScript::_instance) SwitchColorAdButton(VideoScript::_instance->isRevardedAvailable);
}

void ArrowScript::SwitchColorAdButton(bool ok) {
    // Called each frame, so it repaints only when availability changes.
    if (ok == buttonColorGreen) return;
    buttonColorGreen = ok;
    Paint(button->GetComponent<Image>(), ok ? "#17C333" : "#6F6F6F");
    Paint(button->GetChild(0)->GetComponent<Text>(), ok ? "#FFFFFF" : "#A2A2A2");
    if (auto* b = button->GetComponent<Button>()) b->interactable = ok;
}

void ArrowScript::OnEnable() {
    Transform* s = smile->transform();
    s->SetLocalScale(Vector3::one() * 0.6f);
    s->DOScale(1.1f, 0.7f).OnComplete(this, [this] {
        // This loop has no end of its own; OnDisable has to kill it.
        smile->transform()->DOScale(1.f, 0.6f).SetLoops(-1, LoopType::Yoyo);
    });
    if (StarCount* counter = StarCount::_instance()) counter->DoColorWhite();
    Transform* b = button->transform();
    b->DOScale(1.1f, 0.2f).OnComplete(this, [this] { button->transform()->DOScale(1.f, 0.1f); });
    compliteText->SetLocalScale(Vector3::one() * 0.6f);
    compliteText->DOScale(1.1f, 0.7f).OnComplete(this, [this] { compliteText->DOScale(1.f, 0.3f); });
    Invoke("ShowNoThanks", 1.5f, [this] {
        if (gameObject()->activeInHierarchy()) noThanks->SetActive(true);
    });
    // The button may have been switched off by the last payment: painted afresh whatever it
    // shows (flipping the flag left a green button green with no video to show).
    const bool ok = VideoScript::_instance && VideoScript::_instance->isRevardedAvailable;
    // Set to the opposite of `ok` so that the call below cannot return early.
    buttonColorGreen = !ok;
    SwitchColorAdButton(ok);
}

void ArrowScript::OnDisable() {
    DOTween::Kill(*smile->transform());
    CancelInvoke("ShowNoThanks");
    noThanks->SetActive(false);
}

void ArrowScript::ButtonClick() {
    ArrowMove* move = arrow->GetComponent<ArrowMove>();
    // Also freezes the amount on the button, which GetStarsRevarded later reads back as the
    // payment.
    move->stop = true;
    Transform* a = arrow->transform();
    const float stoppedY = a->localPosition().y;
    // From a height of -119.5 the arrow rises to -59.5 and settles at -74.5 before the video is
    // requested. ArrowMove puts the height back when it is next enabled.
    a->DOLocalMoveY(stoppedY + 60, 0.5f).OnComplete(this, [this, stoppedY] {
        arrow->transform()->DOLocalMoveY(stoppedY + 45, 0.2f).OnComplete(this, [] {
            VideoScript& ad = *VideoScript::_instance;
            ad.revardType = 6;
            ad.ShowRewarded();
        });
    });
}

void ArrowScript::NoThanksClick() {
    MainManager::_instance->NextLevelAfterStarGame();
    gameObject()->SetActive(false);
}

// Paid once: a second video's reward while the stars fly, or after the panel closed, is not.
void ArrowScript::GetStarsRevarded() {
    if (starText || !gameObject()->activeInHierarchy()) return;
    Log::Info("GetStarsRevarded");
    noThanks->SetActive(false);
    if (auto* b = button->GetComponent<Button>()) b->interactable = false;
    GameObject* amount = button->GetChild(0);
    GameObject* copy = GameObject::Instantiate(*amount, gameObject());
    copy->name = "starText222222222";
    copy->transform()->SetPosition(amount->transform()->position());
    Text* text = copy->GetComponent<Text>();
    text->SetText(JoinText("+", text->text));
    // With "50" on the button the copy reads "+50", and stoi accepts the plus and gives 50. The
    // text has to be a number, or stoi throws.
    startCount = std::stoi(text->text);
    starText = copy;
    const Vector3 target = StarCount::_instance()->transform()->position();
    // The stars are added only when the copy reaches the counter, and the panel stays active until
    // then.
    copy->transform()->DOMove(target, 0.8f).OnComplete(this, [this] {
        GameObject::Destroy(starText.get());
        StarCount::_instance()->AddStars(startCount, true);
        MainManager::_instance->NextLevelAfterStarGame();
        gameObject()->SetActive(false);
    });
}

}  // namespace smile
