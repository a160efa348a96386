#pragma once
// Debug key: "s" saves the screen as Screenshot1.png, Screenshot2.png … in the data folder,
// for store pictures and bug reports.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class ScreenShotMaker : public ComponentOf<ScreenShotMaker, Behaviour> {
public:
    ENGINE_COMPONENT(ScreenShotMaker)

    int i = 0;  // screenshots taken

    void Update() override;

private:
    bool pending_ = false;  // screenshot i waits for its frame
};

}  // namespace smile
