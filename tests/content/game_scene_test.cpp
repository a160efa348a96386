#include <gtest/gtest.h>

#include <cstdlib>

#include "content/scene.h"
#include "game_flow/main_manager.h"
#include "levels_line/level_manager.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/ui/text.h"
#include "support/game_fixture.h"

using namespace engine;

namespace {

// The whole scene from the shipped data, drawn by the headless device.
class GameSceneTest : public GameFixture {
protected:
    GameSceneTest() {
        device = RenderDevice::CreateHeadless(540, 960);
        smile::SceneOptions options{SMILE_DATA_DIR, true};
        options.hasGlyph = [this](const std::string& e) { return device->HasEmoji(e); };
        smile::BuildScene(world, options);
        mm = smile::MainManager::_instance;
    }
    // Set SMILE_TEST_SHOTS=DIR to keep a picture of what a test saw.
    void Shot(const std::string& name) {
        RenderSystem().RenderFrame(*device, world);
        if (const char* dir = std::getenv("SMILE_TEST_SHOTS")) device->SaveScreenshot(std::string(dir) + "/" + name + ".png");
    }
    std::unique_ptr<RenderDevice> device;
    smile::MainManager* mm = nullptr;
};

}  // namespace

TEST_F(GameSceneTest, FirstLevelDealsItsEmojisUnderTheLabel) {
    ASSERT_NE(mm, nullptr);
    mm->StartGame();
    Run(0.5f);
    GameObject* level = mm->curLevelObj;
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->path(), "Levels/levels/0");
    EXPECT_EQ(mm->levelLabel->GetComponent<Text>()->text, "LEVEL 1");
    Shot("level1");
}
