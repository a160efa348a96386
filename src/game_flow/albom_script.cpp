/*
 * Holds the album's static state, zeroes currentSkin on a statics reset, and passes the video
 * reward on to the star counter.
 */
#include "game_flow/albom_script.h"

#include "game_flow/star_count.h"
#include "platform/core/statics.h"

namespace smile {

ObjectRef<AlbomScript> AlbomScript::_instance;
int AlbomScript::currentSkin = 0;

namespace {
[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] { AlbomScript::currentSkin = 0; });
}

void AlbomScript::GetStarsRevarded() {
    StarCount::_instance()->AddRevard();
    ActiveButtons();
}

}  // namespace smile
