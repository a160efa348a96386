#pragma once
// Background colour by level: a new colour every five levels, cycling through the list.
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

    std::vector<Color> colors;
    int idx = 0;

    void Awake() override;
    void Start() override { idx = 0; }
    Color GetColor(int level) const;
};

}  // namespace smile
