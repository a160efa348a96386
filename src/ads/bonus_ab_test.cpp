/*
 * Settles the special-levels branch for the run from the remote value, with the saved one as
 * fallback.
 */
#include "ads/bonus_ab_test.h"

#include "platform/sdk/sdks.h"
#include "platform/store/player_prefs.h"

namespace smile {

void BonusABTest::ABStart() {
    if (PlayerPrefs::HasKey(kSpecialLevelsAB)) abDefaultBranch = kSpecialLevelsAB.Get();
    const int value = Sdks::Publisher().GetRemoteInt(abTestName, abDefaultBranch);
    _setMeta = GetAB(value);
    // Saves the raw value, not GetAB's 3 or 0, because it is the next default.
    PlayerPrefs::SetInt(kSpecialLevelsAB, value);
}

}  // namespace smile
