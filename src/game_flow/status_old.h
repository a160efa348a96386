#pragma once
// The IQ status of the win and fail panels: a title, its picture and a bar that fills to
// 100 %, after which the next title is taken and the bar starts again.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class StatusOld : public ComponentOf<StatusOld, Behaviour> {
public:
    ENGINE_COMPONENT(StatusOld)

    StatusOld();

    bool newStatus = false;
    static bool morethan100;  // the last rise reached 100 %

    ObjectRef<Image> _curImageStatus;
    ObjectRef<Text> _curTextStatus;
    ObjectRef<Text> _curPerStatus;
    ObjectRef<Image> _curFillInd;
    std::vector<Sprite> _emojiStatus;
    std::vector<std::string> _textStatus;

    // Without `revard` the rise depends on the title, not on addProcents.
    void AddStatus(int addProcents, bool revard);
    void ShowStatus();
    void NewStatus();

    void Update() override;

private:
    void ShowTitle(int title);
    void Show(int title, int percent);
};

}  // namespace smile
