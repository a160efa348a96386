/*
 * Starts the minigame, either at once or by way of a rewarded video. Enabling the panel prepares
 * the emoji pictures and sets the video icon by CostsVideo, the same test LetsGoClick makes again
 * at the click. Either way the click ends in Close.
 */
#include "levels_other/grab_settings_script.h"

#include "ads/video_script.h"
#include "levels_other/bonus_level_time.h"
#include "levels_other/emoji_fall.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"

namespace smile {

// In mode 2 each start costs a video. In other modes a start is free while cntToday is 0 and costs
// one from 1 on; without a BonusLevelTime only the mode decides.
bool GrabSettingsScript::CostsVideo() {
    const BonusLevelTime* game = BonusLevelTime::_instance;
    return BonusLevelTime::Mode() == 2 || (game && game->cntToday > 0);
}

GameObject* GrabSettingsScript::VideoIcon() const {
    if (!button || button->childCount() == 0) return nullptr;
    GameObject* holder = button->GetChild(0);
    return holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
}

void GrabSettingsScript::OnEnable() {
    // The emojis are made while the panel shows rather than one by one as they first fall.
    const BonusLevelTime* game = BonusLevelTime::_instance;
    const auto* fall = game && game->bonuslLevel ? game->bonuslLevel->GetComponent<EmojiFall>() : nullptr;
    const Camera* camera = Camera::main();
    if (RenderDevice* device = RenderDevice::current(); fall && device && camera)
        fall->PrepareAhead(*device, camera->view().pixelsPerUnit());
    if (black) black->SetActive(true);
    if (GameObject* icon = VideoIcon()) icon->SetActive(CostsVideo());
    if (button) button->SetActive(true);
}

void GrabSettingsScript::LetsGoClick() {
    VideoScript* ad = VideoScript::_instance;
    // Both times are set before the choice below, so a free start moves them too.
    if (ad) ad->lastInterstitial = ad->lastInterstitialTouch = VideoScript::GetTimestamp();
    if (!CostsVideo()) {
        if (BonusLevelTime::_instance) BonusLevelTime::_instance->GrubMiniGameActive();
    } else if (ad) {
        ad->revardType = 7;
        ad->ShowRewarded();
    }
    Close();
}

// The background and button are switched one by one, matching OnEnable, which turns each of them
// on.
void GrabSettingsScript::Close() {
    gameObject()->SetActive(false);
    if (black) black->SetActive(false);
    if (button) button->SetActive(false);
}

}  // namespace smile
