/*
 * Each press of the key does one thing: it closes the first open panel in a fixed order, or, if
 * none is open and the level is uncovered, brings up the quit question. Quitting itself happens
 * only through Quit.
 */
#include "game_flow/back_key.h"

#include "game_flow/albom_script.h"
#include "game_flow/main_manager.h"
#include "game_flow/setting_script.h"
#include "game_flow/tap_star.h"
#include "game_flow/thank_you.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/services/application.h"

namespace smile {

namespace {
// A missing object counts as closed, and so does one hidden by an inactive parent.
bool Open(const GameObject* g) { return g && g->activeInHierarchy(); }
}  // namespace

void BackKey::Update() {
    if (!Input::GetKeyDown("escape")) return;
    if (ClosePanel()) return;
    // A second press finds this panel open, and ClosePanel takes it as Stay, not as a yes.
    if (OnPlainLevel() && quitPanel) quitPanel->SetActive(true);
}

bool BackKey::ClosePanel() {
    // Topmost first, as they are drawn.
    if (Open(quitPanel.get())) {
        Stay();
        return true;
    }
    if (SettingScript* s = settings.get(); s && Open(s->gameObject())) {
        s->CloseSettings();
        return true;
    }
    if (ThankYou* t = thanks.get(); t && Open(t->gameObject())) {
        t->RatingClose();
        return true;
    }
    if (TapStar* r = rating.get(); r && Open(r->gameObject())) {
        r->Close();  // leads on to the next level, as its close button does
        return true;
    }
    if (AlbomScript* a = albom.get(); a && Open(a->gameObject())) {
        a->CloseAlbom();
        return true;
    }
    if (Open(skinShop.get())) {
        skinShop->SetActive(false);
        return true;
    }
    return false;
}

bool BackKey::OnPlainLevel() const {
    const MainManager* mm = MainManager::_instance.get();
    if (!mm || !Open(mm->curLevelObj.get())) return false;
    // The win, fail and map layers are not closed by the key; while one shows, the press does
    // nothing.
    for (const GameObject* g : {mm->darkPanel.get(), mm->map.get(), mm->blackPanel.get(), mm->ratingPanel.get()})
        if (Open(g)) return false;
    return true;
}

void BackKey::Quit() {
    Log::Info("Quit from the back key");
    Application::Quit();
}

void BackKey::Stay() {
    if (quitPanel) quitPanel->SetActive(false);
}

}  // namespace smile
