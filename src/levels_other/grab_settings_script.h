#pragma once
// The minigame's start panel: a dark background and a start button, with a video icon when
// this game costs a rewarded video.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class GrabSettingsScript : public ComponentOf<GrabSettingsScript, Behaviour> {
public:
    ENGINE_COMPONENT(GrabSettingsScript)

    ObjectRef<GameObject> black;
    ObjectRef<GameObject> button;  // its child 0 holds the video icon as child 0

    void OnEnable() override;
    void LetsGoClick();
    void Close();
    // Whether the next start asks for a video.
    static bool CostsVideo();

private:
    GameObject* VideoIcon() const;
};

}  // namespace smile
