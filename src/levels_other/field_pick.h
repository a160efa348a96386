#pragma once
// What a tap this frame landed on in a field of emojis: the piece tagged "Smile" that the
// main camera's ray through the pointer meets, when it belongs to that field.
#include "platform/core/game_object.h"

namespace smile {

class FieldPick {
public:
    static engine::GameObject* UnderPointer(const engine::GameObject* field);
};

}  // namespace smile
