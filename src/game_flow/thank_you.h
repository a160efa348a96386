#pragma once
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

// The thank-you note after a modest rating. Closing it starts the next level, so the
// player is never left without one.
class ThankYou : public ComponentOf<ThankYou, Behaviour> {
public:
    ENGINE_COMPONENT(ThankYou)

    void RatingClose();
};

}  // namespace smile
