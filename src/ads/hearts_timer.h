#pragma once
// The countdown to the next heart, "mm:ss"; adds the hearts that are due.
#include <cstdint>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class HeartsTimer : public ComponentOf<HeartsTimer, Behaviour> {
public:
    ENGINE_COMPONENT(HeartsTimer)

    ObjectRef<Text> timerText;

    void Update() override;
    // Every interval that has passed since the next heart was due gives one heart.
    static void TimerLeft();
    static std::string Countdown(std::int64_t millisLeft);
};

}  // namespace smile
