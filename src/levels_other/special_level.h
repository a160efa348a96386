#pragma once
// The special-level offer panel. So far only what the game flow calls; its opening and
// closing animations and the loading overlay come with the special levels.
#include "platform/core/behaviour.h"
#include "platform/render/ui/button.h"

namespace smile {
using namespace engine;

class SpecialLevel : public ComponentOf<SpecialLevel, Behaviour> {
public:
    ENGINE_COMPONENT(SpecialLevel)

    ObjectRef<Button> buttonPlay;
    ObjectRef<Button> buttonNoThanks;
    ObjectRef<Button> button;  // plain play button of the non-reward variant; may be empty
    bool clicked = false;

    void SwitchButton(bool isReward);
    void Hide();
    // Bound to the play button: the first press asks for the offer's video.
    void Clicked();

    bool isReward() const { return _isReward; }
    void RemapReferences(const CloneMap& m) override;

private:
    bool _isReward = false;
};

}  // namespace smile
