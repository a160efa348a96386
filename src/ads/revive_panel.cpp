#include "ads/revive_panel.h"

namespace smile {

ObjectRef<RevivePanel> RevivePanel::instance;

}  // namespace smile
