#pragma once
// The choice before a special level: an easy one, or a hard one against the countdown.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/ui/image.h"

namespace smile {
using namespace engine;

class MainManager;
class SLTimer;

class SLDifficultySelection : public ComponentOf<SLDifficultySelection, Behaviour> {
public:
    ENGINE_COMPONENT(SLDifficultySelection)

    static constexpr Color kDimmed = Color(0.25f, 0.24f, 0.24f, 0.8f);

    ObjectRef<Image> background;
    ObjectRef<GameObject> panelEasy, panelHard;
    ObjectRef<MainManager> mainManager;
    ObjectRef<SLTimer> slTimer;

    void OnEnable() override;
    void Show();
    void Hide();
    // Bound to the two panels' buttons.
    void ClickEasy();
    void ClickHard();

private:
    // One level per opening: a second tap while the panel closes would start another.
    bool Choose();
    static void PopIn(GameObject* choice);

    bool _chosen = false;
};

}  // namespace smile
