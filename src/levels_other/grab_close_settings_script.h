#pragma once
// The minigame's result panel: the stars collected and the button that goes back to the
// levels, on to the next one.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class GrabCloseSettingsScript : public ComponentOf<GrabCloseSettingsScript, Behaviour> {
public:
    ENGINE_COMPONENT(GrabCloseSettingsScript)

    ObjectRef<Text> textCollected;
    ObjectRef<GameObject> black;
    ObjectRef<GameObject> button;

    void OnEnable() override;
    void CollectClick();
    void Close();
};

}  // namespace smile
