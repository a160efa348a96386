/*
 * Reads the sticker album's state and picks the next button for the bot, leaving the tap itself to
 * the caller. Icon serves while the album is closed; once Open returns it, NextTap chooses a
 * button and TapsSleeper applies during the opening that follows. The tap-or-wait choice and the
 * video count carry over between calls.
 */
#include "app/album_player.h"

#include "app/screen_point.h"
#include "game_flow/albom_script.h"
#include "game_flow/main_manager.h"
#include "platform/input/event_system.h"
#include "platform/render/ui/button.h"

namespace smile {
using namespace engine;

namespace {

bool Shown(const GameObject* g) { return g && g->activeInHierarchy(); }

bool Tappable(const GameObject* g) {
    if (!Shown(g)) return false;
    const auto* button = g->GetComponent<Button>();
    return button && button->IsInteractable();
}

bool Chance(std::mt19937& rng, double p) { return std::bernoulli_distribution(p)(rng); }

}  // namespace

AlbomScript* AlbumPlayer::Open() {
    AlbomScript* albom = AlbomScript::_instance.get();
    return albom && Shown(albom->gameObject()) ? albom : nullptr;
}

// A panel drawn over the icon (the win panel, a lives panel, an offer) takes the tap there.
GameObject* AlbumPlayer::Icon(const MainManager& mm) {
    GameObject* icon = mm.shop && mm.shop->childCount() > 0 ? mm.shop->GetChild(0) : nullptr;
    if (!Tappable(icon)) return nullptr;
    const EventSystem* events = EventSystem::current();
    const auto at = ScreenPoint::Of(*icon);
    if (!events || !at) return nullptr;
    // The front hit must be the icon itself, so a hit on anything else there yields null.
    const auto hits = events->RaycastAll(*at);
    return !hits.empty() && hits.front() == icon ? icon : nullptr;
}

bool AlbumPlayer::Opening(const AlbomScript& albom) { return Shown(albom.blackP2->gameObject()); }

bool AlbumPlayer::TapsSleeper(const AlbomScript& albom) const { return albom.hitTime && tapsSleeper_; }

GameObject* AlbumPlayer::NextTap(const AlbomScript& albom, std::mt19937& rng) {
    if (Tappable(albom.openButton)) {
        // Drawn once per opening, so TapsSleeper answers alike in every frame of it.
        tapsSleeper_ = Chance(rng, kTapSleeperChance);
        return albom.openButton;
    }
    // Chance comes last, so the generator is drawn on only when a video can be taken. Counts 0, 1
    // and 2 pass; at 3 the visit ends.
    if (videos_ < kVideosPerVisit && Tappable(albom.buttonShow) && Chance(rng, kVideoChance)) {
        ++videos_;
        return albom.buttonShow;
    }
    videos_ = 0;
    return albom.gameObject()->FindChild("closeButton");
}

}  // namespace smile
