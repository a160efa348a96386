#pragma once
// The special-level offer: a dimmed background, a panel that pops in with a preview of the
// coming bonus level, a play button that costs a rewarded video (or a plain one) and a
// decline button whose text fades in after a pause.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"

namespace smile {
using namespace engine;

class VideoScript;

class SpecialLevel : public ComponentOf<SpecialLevel, Behaviour> {
public:
    ENGINE_COMPONENT(SpecialLevel)

    static constexpr Color kDimmed = Color(0.25f, 0.24f, 0.24f, 0.8f);
    // The panel is built at its shown size: it pops past it, then settles at 1.
    static constexpr float kPopScale = 1.14f;

    ObjectRef<Image> background;
    ObjectRef<Image> panel;
    ObjectRef<Button> buttonPlay;
    ObjectRef<Button> buttonNoThanks;
    std::vector<ObjectRef<GameObject>> LevelPanels;
    ObjectRef<Button> button;  // plain play button of the non-reward variant; may be empty
    ObjectRef<VideoScript> videoScript;
    ObjectRef<Image> panelLoading, dackgroundButton;  // may be empty
    bool clicked = false;

    void OnEnable() override;
    void FixedUpdate() override;
    void Show();
    void Hide();
    void SetPanel(int num);
    void SwitchButton(bool isReward);
    // Bound to the play button: the first press asks for the offer's video.
    void Clicked();
    void EnableButtons();

    bool isReward() const { return _isReward; }

private:
    bool RewardedAvailable() const;
    void SetLoading(bool on);
    void FadeInNoThanks();

    bool _isReward = false;
    bool _isEnabled = false;
    bool _isAnimateEnd = false;
};

}  // namespace smile
