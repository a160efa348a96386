#pragma once
// The whole game scene built from the shipped data/ on a fresh launch, drawn by the headless
// device and played through real touches. Shot(name) keeps a picture of the screen when
// SMILE_TEST_SHOTS=DIR is set (`make screenshots` makes docs/screenshots this way).
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/content_loader.h"
#include "content/scene.h"
#include "game_flow/main_manager.h"
#include "levels_line/level_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"
#include "support/game_fixture.h"

class ShippedScene : public GameFixture {
protected:
    // The SDKs are the fixture's scripted ones unless the test has put others in place.
    void BuildScene(const std::string& contentDir = SMILE_DATA_DIR) {
        device = engine::RenderDevice::CreateHeadless(540, 960);
        smile::SceneOptions options{contentDir, true};
        options.hasGlyph = [this](const std::string& e) { return device->HasEmoji(e); };
        smile::BuildScene(world, options);
        mm = smile::MainManager::_instance;
    }
    void Shot(const std::string& name) {
        engine::RenderSystem().RenderFrame(*device, world);
        if (const char* dir = std::getenv("SMILE_TEST_SHOTS")) device->SaveScreenshot(std::string(dir) + "/" + name + ".png");
    }
    smile::LevelManager* Level() const { return mm->curLevelObj->GetComponent<smile::LevelManager>(); }
    // The first pair level of the shipped list with that shape that a fresh save starting at
    // its index plays as a simple level (every fifth slot is a bonus level); -1 when none.
    static int FirstShippedLevel(std::size_t columns, std::size_t pairs) {
        const auto lists = smile::ContentLoader::LoadLevels(SMILE_DATA_DIR "/levels.json", [](const std::string&) { return true; });
        const auto& levels = lists.at("levels");
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (i % 5 != 4 && levels[i].type == "LevelManager" && levels[i].columns.size() == columns &&
                levels[i].columns[0].size() == pairs)
                return static_cast<int>(i);
        return -1;
    }

    // ---- touches ----
    engine::Vector2 ScreenOf(const engine::GameObject* g) const {
        if (auto* rt = g->GetComponent<engine::RectTransform>()) {
            engine::Vector3 c[4];
            rt->GetWorldCorners(c);
            return engine::Canvas::RootOf(*g)->CanvasToScreen((engine::Vector2(c[0]) + engine::Vector2(c[2])) / 2);
        }
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(g->transform()->position());
        return {s.x, s.y};
    }
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::PointerDown(0, from);
        Frame();
        for (int i = 1; i <= 12; ++i) {
            engine::Input::PointerMove(0, from + (to - from) * (static_cast<float>(i) / 12));
            Frame();
        }
        engine::Input::PointerUp(0, to);
        Run(0.1f);
    }
    void Tap(const engine::GameObject* g) {
        engine::Input::PointerDown(0, ScreenOf(g));
        Frame();
        engine::Input::PointerUp(0, ScreenOf(g));
        Run(0.1f);
    }
    // The slot of `column` ('f', 's' or 't') showing pair value v in the current deal.
    engine::GameObject* SlotOf(char column, int v) const {
        smile::LevelManager* lm = Level();
        const std::vector<int>& perm = column == 'f' ? lm->perm1 : column == 's' ? lm->perm2 : lm->perm3;
        for (std::size_t i = 0; i < perm.size(); ++i)
            if (perm[i] == v) return lm->currentField->FindChild(smile::LineLevel::SlotName(column, static_cast<int>(i)));
        return nullptr;
    }
    void Join(char a, int va, char b, int vb) { Drag(ScreenOf(SlotOf(a, va)), ScreenOf(SlotOf(b, vb))); }

    std::unique_ptr<engine::RenderDevice> device;
    smile::MainManager* mm = nullptr;
};
