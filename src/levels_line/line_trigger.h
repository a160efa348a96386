#pragma once
// Sits on a drawn line and lists the emojis the line runs through, in the order it met them.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/physics/i_trigger_handler_2d.h"

namespace smile {
using namespace engine;

class LineTrigger : public ComponentOf<LineTrigger, Behaviour>, public ITriggerHandler2D {
public:
    ENGINE_COMPONENT(LineTrigger)

    std::vector<ObjectRef<GameObject>> _currentSmiles;

    // Emoji slots only ("f…", "s…"); one that comes in twice is listed twice.
    void OnTriggerEnter2D(Collider2D& other) override;
    // The list itself, which keeps growing as the line meets more emojis.
    std::vector<ObjectRef<GameObject>>& Smiles() { return _currentSmiles; }
};

}  // namespace smile
