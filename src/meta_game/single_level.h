#pragma once
// One row of the experience table.

namespace smile::ZindleMetaGame {

struct SingleLevel {
    float RequiredEXP = 100;  // experience that completes the level
};

}  // namespace smile::ZindleMetaGame
