#pragma once
// Gives the line levels the chosen material: every line they draw takes the game flow's
// LineMaterial when it is made.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class MainManager;

class SwitchLineMaterial : public ComponentOf<SwitchLineMaterial, Behaviour> {
public:
    ENGINE_COMPONENT(SwitchLineMaterial)

    std::vector<std::string> materials;  // names given to LineRenderer::DefineMaterial
    ObjectRef<MainManager> mainManager;
    std::string defMat;

    void SwitchMat(int num);
    void ChoseDefMat();
};

}  // namespace smile
