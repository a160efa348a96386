/*
 * Watches for the "s" key and has the current render device save a numbered PNG under the
 * persistent data path.
 */
#include "game_flow/screen_shot_maker.h"

#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/render_device.h"
#include "platform/services/application.h"

namespace smile {

void ScreenShotMaker::Update() {
    if (!Input::GetKeyDown("s")) return;
    // Raised before use, so the first file is number 1. The count is not saved here, and a new
    // component starts again from there.
    i += 1;
    const std::string file = "Screenshot" + std::to_string(i) + ".png";
    const std::filesystem::path path = std::filesystem::path(Application::persistentDataPath) / file;
    if (RenderDevice* device = RenderDevice::current()) device->SaveScreenshot(path.string());
    Log::Info("ScreenShotDone");
}

}  // namespace smile
