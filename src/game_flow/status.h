#pragma once
// The IQ status of the meta win and fail screens: every widget of the win screen has a copy
// on the fail screen, and the bar fills by points up to maxExperiens.
#include <string>
#include <vector>

#include "game_flow/saved_int.h"
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class Status : public ComponentOf<Status, Behaviour> {
public:
    ENGINE_COMPONENT(Status)

    Status();

    ObjectRef<Image> _curImageStatus, _curImageStatusFail;
    ObjectRef<Text> _curTextStatus, _curTextStatusFail;
    ObjectRef<Text> _curPerStatus, _curPerStatusFail;
    ObjectRef<Image> _curFillInd, _curFillIndFail;
    int maxExperiens = 100;
    std::vector<Sprite> _emojiStatus;
    std::vector<std::string> _textStatus;
    SavedInt _numStatus;
    SavedInt _perCurStatus;

    void AddStatus(int addProcents);
    void ShowStatus();

private:
    void Show(int title, int percent);
};

}  // namespace smile
