#pragma once
// A light tap of the phone's vibration. Uses an SDL haptic device when one exists; every
// tap made while enabled is counted either way, which is what tests and headless runs see.

namespace engine {

class Haptics {
public:
    // The player's setting: while off, taps do nothing.
    static inline bool enabled = true;

    // Opens the first haptic device unless headless; headless (the default) only counts.
    static void Init(bool headless);
    static void LightTap();
    // Taps made while enabled since launch.
    static int tapCount();
};

}  // namespace engine
