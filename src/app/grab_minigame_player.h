#pragma once
// Plays the daily grab-emoji minigame for the autoplay bot: opens it from its button when
// asked to, starts it, taps falling emojis while they are on screen and collects the result.
#include <optional>
#include <random>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace engine {
class World;
}

namespace smile {

class GrabMinigamePlayer {
public:
    // The button to tap next: collect, start, or (when `wantsToPlay`) the main-screen button;
    // null when none of them is on screen.
    static engine::GameObject* Button(engine::World& world, bool wantsToPlay);
    // The screen point of a falling emoji in view, when the minigame runs and one is.
    static std::optional<engine::Vector2> Emoji(std::mt19937& rng);
    // Whether the emojis are falling.
    static bool Playing();
};

}  // namespace smile
