#pragma once
// Describes scene objects as JSON for the automation port: path, name, tag, activity,
// world and screen position, what it shows (sprite, colour, text), whether its button is
// interactable, its component types, line points and its children.
#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"

namespace smile {

class ObjectDump {
public:
    // `pixelRatio`: drawable pixels per window pixel (2 on a high-DPI screen), so screen
    // points come out in window pixels as tools see them.
    explicit ObjectDump(float pixelRatio) : pixelRatio_(pixelRatio) {}

    // With `includeInactive` false, inactive children are left out (dump); with true the
    // whole subtree is described (get).
    nlohmann::json Describe(const engine::GameObject& object, bool includeInactive) const;

private:
    void AddLooks(const engine::GameObject& object, nlohmann::json& out) const;
    float pixelRatio_;
};

}  // namespace smile
