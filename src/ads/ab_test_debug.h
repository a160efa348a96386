#pragma once
// QA's debug panel: switches the special-levels branch on a clean save, and steps the
// feature branches, kept in a file of their own for the next launches (a branch given on
// the command line stays as given). QA opens and closes it with F9, a key no phone has.
#include <map>
#include <string>
#include <vector>

#include "ads/debug_branch.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class ABTestDebug : public ComponentOf<ABTestDebug, Behaviour> {
public:
    ENGINE_COMPONENT(ABTestDebug)

    ObjectRef<GameObject> panel;
    ObjectRef<GameObject> dim;  // behind the panel: the level showed through round it
    ObjectRef<Text> text;
    // A row per branch and its line, set by the prefab.
    std::vector<DebugBranch> branches;
    std::vector<ObjectRef<Text>> branchTexts;
    std::string overridesFile;

    static constexpr const char* kToggleKey = "f9";

    void Awake() override;
    void Update() override;
    void ActivatorPanel(bool isActivator);
    // Starts the game over: every saved key goes, then the branch is saved.
    void SwitchABTest(int num);
    // The row's next playable value, for the next launch; a branch from the command line stays.
    void StepBranch(int row);

private:
    std::map<std::string, int> next_;

    int NextStart(const DebugBranch& b) const;
    void ShowBranch(int row);
};

}  // namespace smile
