#pragma once
// A headless 200×200 frame seen by an orthographic camera at z = -10 with size 5, so one
// world unit is 20 pixels and the world origin is the frame's centre.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"

namespace engine::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kSize = 200;

    void SetUp() override {
        device = RenderDevice::CreateHeadless(kSize, kSize);
        ASSERT_TRUE(device);
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetLocalPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->backgroundColor = Color::black();
    }
    void TearDown() override {
        world.Clear();
        device.reset();
        Screen::SetSize(540, 960);
    }

    void Render() {
        system.DrawWorld(*device, world);
        device->Present();
        ASSERT_TRUE(device->ReadPixels(pixels));
    }
    // Pixel of the last rendered frame, top-left origin.
    Rgba At(int x, int y) const {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    bool IsBackground(int x, int y) const { return At(x, y) == Rgba{0, 0, 0, 255}; }

    World world;
    std::unique_ptr<RenderDevice> device;
    Camera* camera = nullptr;
    RenderSystem system;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine::test
