/*
 * Picks the background colour by integer division of the level number, and keeps the first
 * instance that awakens as the shared one.
 */
#include "game_flow/fon_colors_script.h"

#include <string>

#include "platform/core/log.h"

namespace smile {

ObjectRef<FonColorsScript> FonColorsScript::_instance;

void FonColorsScript::Awake() {
    if (!_instance) _instance = this;
}

std::vector<Color> FonColorsScript::PastelColors() {
    return {
        Color::FromBytes(255, 236, 214),  // peach cream
        Color::FromBytes(214, 238, 255),  // sky
        Color::FromBytes(214, 246, 228),  // mint
        Color::FromBytes(234, 226, 255),  // lavender
        Color::FromBytes(255, 226, 236),  // blush
        Color::FromBytes(255, 246, 204),  // lemon
        Color::FromBytes(208, 242, 242),  // aqua
        Color::FromBytes(246, 226, 250),  // lilac
        Color::FromBytes(232, 246, 208),  // pistachio
        Color::FromBytes(255, 224, 204),  // apricot
    };
}

Color FonColorsScript::GetColor(int level) const {
    // Levels 0 to 4 give index 0 and level 27 gives 5; with the ten default colours level 50 is
    // back at 0. The list must not be empty, or the modulo divides by zero.
    const int k = (level / 5) % static_cast<int>(colors.size());
    Log::Info("COlOR NUMBER " + std::to_string(k));
    return colors[k];
}

}  // namespace smile
