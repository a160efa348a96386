#pragma once
// Background colour by level: a new colour every five levels, cycling through the list.
// The colours are light pastels, so the emojis, the white slots and the dark lines and
// numbers stay easy to read on every one of them.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/math.h"

namespace smile {
using namespace engine;

class FonColorsScript : public ComponentOf<FonColorsScript, Behaviour> {
public:
    ENGINE_COMPONENT(FonColorsScript)

    static ObjectRef<FonColorsScript> _instance;

    std::vector<Color> colors = PastelColors();
    int idx = 0;

    void Awake() override;
    void Start() override { idx = 0; }
    Color GetColor(int level) const;

    // The game's own backgrounds, used unless the scene sets others.
    static std::vector<Color> PastelColors();
};

}  // namespace smile
