#include "game_flow/fon_colors_script.h"

#include <string>

#include "platform/core/log.h"

namespace smile {

ObjectRef<FonColorsScript> FonColorsScript::_instance;

void FonColorsScript::Awake() {
    if (!_instance) _instance = this;
}

Color FonColorsScript::GetColor(int level) const {
    const int k = (level / 5) % static_cast<int>(colors.size());
    Log::Info("COlOR NUMBER " + std::to_string(k));
    return colors[k];
}

}  // namespace smile
