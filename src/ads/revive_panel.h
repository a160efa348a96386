#pragma once
// The lives panels: the revive panel after a fail, the hearts panel and the small heart
// counter. The lives branch decides whether they play and how fast hearts come back; the ad
// front sets it to Control (lives off) at every start.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class HeartsTimer;

enum class ABReviveTest { Control = 0, Revive3Min = 1, Revive5Min = 2, Revive15Min = 3 };

inline constexpr const char* kABRevive = "ABRevive";

class RevivePanel : public ComponentOf<RevivePanel, Behaviour> {
public:
    ENGINE_COMPONENT(RevivePanel)

    static ObjectRef<RevivePanel> instance;
    static ABReviveTest branch;

    ObjectRef<Text> reviveDebug;
    ObjectRef<GameObject> backGround;
    int costForOneHeart = 30;
    ObjectRef<GameObject> smallPanel;
    ObjectRef<Text> heartCount;
    ObjectRef<GameObject> failPanel;
    ObjectRef<Text> levelText;
    ObjectRef<GameObject> rvRestartButton, freeRestartButton;
    ObjectRef<Text> restartCostText;
    ObjectRef<GameObject> exitCross;
    ObjectRef<GameObject> heartsPanel;
    ObjectRef<GameObject> fullHeartsObject, notFullHeartsObject;
    std::vector<ObjectRef<GameObject>> heartsImage;
    ObjectRef<HeartsTimer> timer;
    ObjectRef<Text> headerText;
    ObjectRef<Text> plusHeartsCount;
    ObjectRef<Text> costForAllHearts;
    ObjectRef<GameObject> adText, costText;
    int cost = 0;

    static RevivePanel* Instance() { return instance.get(); }
    static ABReviveTest Branch() { return branch; }
    static const char* BranchName(ABReviveTest b);
    static void SetBranch(ABReviveTest newValue);
    void SetTestBranch(int branchNumber);

    void Awake() override;
    void Update() override;

    void OpenFailPanel();
    void CloseFailPanel();
    void TryAgainButton();
    void RestartLevelForRV();
    void RestartLevelForStars();
    void OpenHeartsPanel();
    void CloseHeartPanel();
    void BuyHearts();
    void GetHeartsForRV();
    void HeartsForRVGet();
    static void AddHeartByTimer(int count, std::int64_t newTime);
    void ShowHeartsPanelElements(bool full);
    void UpdateHearts();
    void UpdateSmallPanel();

private:
    void UpdateBranch();
    void ApplyBranch();
    void ClosePanel(GameObject* panel);
    bool FailPanelClosing() const;
    static int Stars();

    int branchFrames_ = 0;  // frames left before a branch change takes effect
};

}  // namespace smile
