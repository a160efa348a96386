/*
 * Decides when the album icon appears. TurnOn requires a next sticker, enough stars for it and a
 * closed album. TurnOnExp then shows the icon only if popUpClosed is set; otherwise EnableTutor
 * may open the pop-up, whose OnDisable sets that flag and calls TurnOnExp again.
 */
#include "game_flow/shop_script.h"

#include "game_flow/albom_script.h"
#include "game_flow/main_manager.h"
#include "game_flow/star_count.h"
#include "platform/core/statics.h"
#include "platform/core/transform.h"
#include "platform/store/player_prefs.h"
#include "platform/tween/tween.h"

namespace smile {

ObjectRef<ShopScript> ShopScript::_instance;
bool ShopScript::needTutor = false;
bool ShopScript::popUpClosed = false;

namespace {
[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] {
    ShopScript::needTutor = false;
    ShopScript::popUpClosed = false;
});
}

void ShopScript::TurnOn() {
    const int next = AlbomScript::currentSkin;
    if (next > AlbomScript::kStickers - 1) return;
    if (kStars.Get() < AlbomScript::costs[static_cast<std::size_t>(next)] || albom->activeSelf()) return;
    TurnOnExp();
    if (needTutor) EnableTutor();
}

void ShopScript::TurnOnExp() {
    if (Icon()->activeSelf() || !popUpClosed) return;
    Icon()->SetActive(true);
    jumping = true;
    Pulse();
}

void ShopScript::Pulse() {
    Transform* icon = Icon()->transform();
    // Drops a pulse still running, so a restart leaves one chain of tweens on the icon, not two.
    icon->DOKill();
    icon->DOScale(1.2f, 0.5f).OnComplete(this, [this] {
        Icon()->transform()->DOScale(1.f, 0.5f).OnComplete(this, [this] {
            if (jumping) Pulse();
        });
    });
}

// The pop-up first: hiding it shows the icon again, which must then be hidden.
void ShopScript::TurnOff() {
    jumping = false;
    DisableTutor();
    Icon()->SetActive(false);
    // The tutorial is saved as seen only if the pop-up was shown; otherwise needTutor keeps its
    // value for a later TurnOn.
    if (!isTutorOn) return;
    needTutor = false;
    PlayerPrefs::SetInt(kStikerTutor, 1);
    isTutorOn = false;
}

void ShopScript::EnableTutor() {
    if (popUpClosed) return;
    stickerPopUpPanel->SetActive(true);
    isTutorOn = true;
}

void ShopScript::DisableTutor() { stickerPopUpPanel->SetActive(false); }

}  // namespace smile
