#pragma once
// The star arrow after the level map: an arrow sweeps over zones worth ×2 ×3 ×5 ×3 ×2, the
// button shows the stars of the zone under it, a press stops it and plays a video, and the
// stars it paid fly to the counter.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class ArrowScript : public ComponentOf<ArrowScript, Behaviour> {
public:
    ENGINE_COMPONENT(ArrowScript)

    static inline ObjectRef<ArrowScript> _instance;
    static inline int startCount = 0;

    ObjectRef<GameObject> arrow;  // carries ArrowMove
    ObjectRef<GameObject> bar, smile, button, noThanks;
    ObjectRef<GameObject> starText;  // the amount's copy on its way to the counter
    ObjectRef<Text> buttonText;
    ObjectRef<Transform> compliteText;
    bool buttonColorGreen = true;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ButtonClick();
    void NoThanksClick();
    // The reward of the arrow's video.
    void GetStarsRevarded();

private:
    void SwitchColorAdButton(bool ok);
};

}  // namespace smile
