#pragma once
// Prefabs of the settings and sound set and of the living decorations: the settings panel
// and its ⚙️ button, the Sounds object, the speaker of the sound hint, and the garland.
// Positions are in canvas units (1080×1920 reference).
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace smile {

class Garland;
class SettingScript;
class Sounds;

// The settings panel and its dimmer under `canvas`, both inactive; returns the panel's
// SettingScript. Build it after the main screen, so it draws on top.
SettingScript* BuildSettingsPanel(engine::GameObject* canvas);
// The round ⚙️ button at the top left, level with the star counter; it opens `settings`.
engine::GameObject* BuildSettingsButton(engine::GameObject* canvas, SettingScript* settings);
// "Sounds": an audio source and the win and fail clips of the bank.
Sounds* BuildSounds(engine::GameObject* parent);
// "SoundSymbol", inactive: a breathing white bubble whose child 0 is the speaker that
// bounces with each sound (MainManager::SoundSymbol). By default at the bottom between the
// hint and skip buttons, in their band: the left column up top is the buttons' own.
engine::GameObject* BuildSoundSymbol(engine::GameObject* parent, engine::Vector2 pos = {0, 245},
                                     engine::Vector2 anchor = {0.5f, 0});
// A string of `bulbs` coloured bulbs hanging in a gentle curve `width` wide, its centre
// `pos` from `anchor` (the top edge by default). Nothing in it takes taps.
Garland* BuildGarland(engine::GameObject* parent, int bulbs = 9, float width = 1000, engine::Vector2 pos = {0, -70},
                      engine::Vector2 anchor = {0.5f, 1});

}  // namespace smile
