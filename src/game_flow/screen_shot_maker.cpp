#include "game_flow/screen_shot_maker.h"

#include <filesystem>
#include <string>

#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/render_device.h"
#include "platform/services/application.h"

namespace smile {

// The key asks for the next frame to be kept; the frame after it saves that one (a window's
// frame is gone once presented).
void ScreenShotMaker::Update() {
    RenderDevice* device = RenderDevice::current();
    if (pending_ && device) {
        const std::string file = JoinText("Screenshot", std::to_string(i), ".png");
        device->SaveScreenshot((std::filesystem::path(Application::persistentDataPath) / file).string());
        Log::Info("ScreenShotDone");
    }
    pending_ = false;
    if (!Input::GetKeyDown("s")) return;
    i += 1;
    pending_ = true;
    if (device) device->KeepNextFrame();
}

}  // namespace smile
