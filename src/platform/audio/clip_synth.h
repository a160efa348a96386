#pragma once
// Makes the game's sounds from oscillators, so there are no sound files to ship. Every clip
// is shorter than 0.6 s, peaks below 0.9 and fades out at the end so it never clicks.
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

class ClipSynth {
public:
    enum class Wave { Saw, Square };

    // A rising arpeggio of bell tones (quick attack, exponential decay), one per note.
    static AudioClip Chime(std::string name, const std::vector<float>& notesHz);
    // A soft low buzz: two detuned oscillators, low-passed, sliding down in pitch.
    static AudioClip Buzz(std::string name, float fromHz, float toHz, Wave wave);
    // A short bubbly pop sweeping up from `hz`.
    static AudioClip Pop(std::string name, float hz);
    // A tiny click for taps on buttons and slots.
    static AudioClip Tap(std::string name, float hz);
    // A whoosh up into a bright bell: two things joined into one.
    static AudioClip Merge(std::string name);
    // A two-note coin sparkle for stars and coins.
    static AudioClip Star(std::string name);

    // The game's set: win_0..2, fail_0..2, pop_0..2, tap_0..2, merge, star.
    static std::vector<AudioClip> StandardClips();
    // One clip of the set by name; nothing for a name outside it.
    static std::optional<AudioClip> StandardClip(const std::string& name);
};

}  // namespace engine
