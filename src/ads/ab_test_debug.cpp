#include "ads/ab_test_debug.h"

#include <string>

#include "ads/bonus_ab_test.h"
#include "platform/input/input.h"
#include "platform/store/player_prefs.h"

namespace smile {

void ABTestDebug::Awake() {
    const int branch = PlayerPrefs::HasKey(kSpecialLevelsAB) ? kSpecialLevelsAB.Get() : 0;
    text->SetText("ABTest-" + std::to_string(branch));
}

void ABTestDebug::Update() {
    if (Input::GetKeyDown(kToggleKey)) ActivatorPanel(!panel->activeSelf());
}

void ABTestDebug::ActivatorPanel(bool isActivator) {
    panel->SetActive(isActivator);
    if (dim) dim->SetActive(isActivator);
}

void ABTestDebug::SwitchABTest(int num) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(kSpecialLevelsAB, num);
    text->SetText("Special-lvls-AB-" + std::to_string(num));
}

}  // namespace smile
