// Arbitrary bytes as lines for the automation port, against a small scene with a button:
// every line gets exactly one reply (at once or when its frames have run), and nothing a tool can send brings the game
// down. The port decodes and runs a command in one step, so the fuzzer drives the port
// itself; a command still running after kMaxFrames is dropped with its port.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/control_port.h"
#include "platform/core/world.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/store/player_prefs.h"
#include "platform/time/wall_clock.h"
#include "expect.h"

using namespace engine;

namespace {

constexpr int kMaxFrames = 600;

World& SceneWorld() {
    static World* world = [] {
        auto* w = new World;
        const World::BuildScope scope(*w);
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform()->SetLocalPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        GameObject::Create("Board")->transform()->SetLocalPosition({1, 2, 0});
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* button = GameObject::Create("nextButton", canvas);
        button->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {200, 100}, {200, -300});
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        GameObject::Create("hidden", canvas)->SetActive(false);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        PlayerPrefs::SetInt("Level", 3);
        PlayerPrefs::SetFloat("Volume", 0.1f);
        PlayerPrefs::SetString("Name", "🐶");
        return w;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& world = SceneWorld();
    Input::Reset();
    ManualClock clock;
    bool quit = false;
    int replies = 0;
    smile::ControlPort port(world, clock,
                            {[&replies](const std::string&) { ++replies; },
                             [](const std::string&) { return false; }, [&quit] { quit = true; }});
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && !quit) {
        const std::size_t end = rest.find('\n');
        const int before = replies;
        port.Handle(std::string(rest.substr(0, end)));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        for (int frame = 0; port.busy(); ++frame) {
            if (frame == kMaxFrames) return 0;
            port.BeforeFrame();
            world.Step(1.f / 60);
            port.AfterFrame();
        }
        Expect(replies == before + 1, "a line did not get exactly one reply");
    }
    return 0;
}
