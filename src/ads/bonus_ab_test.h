#pragma once
// The special-levels branch: 3 plays a new-style bonus level in every fifth slot and offers
// the old style after it; 0 offers the old style every fifth level.
#include <string>

#include "game_flow/saved_int.h"
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

// The branch the publisher sent last time: 1, or anything else for 0.
inline constexpr SavedInt kSpecialLevelsAB{"Special-lvls-AB", 1};

class BonusABTest : public ComponentOf<BonusABTest, Behaviour> {
public:
    ENGINE_COMPONENT(BonusABTest)

    std::string abTestName = kSpecialLevelsAB;
    int abDefaultBranch = 1;

    // 0 until ABStart has read the branch.
    int SetMeta() const { return _setMeta; }
    static int GetAB(int input) { return input == 1 ? 3 : 0; }
    // At readiness: the remote branch, defaulting to the one saved last time.
    void ABStart();

private:
    int _setMeta = 0;
};

}  // namespace smile
