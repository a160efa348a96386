/*
 * Collects a star rating, then hands the player back to MainManager for the next level. Enabling
 * the panel turns the rate button off until Tap, which stores the rating that RateMe branches on.
 */
#include "game_flow/tap_star.h"

#include "game_flow/main_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/ui/button.h"
#include "platform/services/application.h"
#include "platform/store/player_prefs.h"

namespace smile {

void TapStar::OnEnable() { SetRateInteractable(false); }

void TapStar::SetRateInteractable(bool on) {
    if (auto* button = RateButton->GetComponent<Button>()) button->interactable = on;
}

void TapStar::ShowFilled(int star, bool on) { stars[static_cast<std::size_t>(star)]->GetChild(0)->SetActive(on); }

// idx is the number of stars chosen: Tap(3) fills stars 0 to 2 and clears 3 and 4.
void TapStar::Tap(int idx) {
    SetStar = idx;
    for (int i = 0; i < idx && i < 5; ++i) ShowFilled(i, true);
    if (idx == 5) {
        SetRateInteractable(true);
        return;
    }
    for (int i = idx < 0 ? 0 : idx; i < 5; ++i) ShowFilled(i, false);
    SetRateInteractable(true);
}

void TapStar::RateMe() {
    // Recorded in memory and in the saved prefs whatever the rating; Close records neither.
    MainManager::_instance->haveRate = true;
    PlayerPrefs::SetInt(kHaveRate, 1);
    gameObject()->SetActive(false);
    if (SetStar > 3) {
        Application::OpenURL(kStoreUrl);
        MainManager::_instance->GetSimpleLevel();
    } else {
        thanksYou->SetActive(true);  // its close button leads on to the next level
    }
}

void TapStar::Close() {
    MainManager::_instance->GetSimpleLevel();
    gameObject()->SetActive(false);
}

}  // namespace smile
