#pragma once
// A fresh world with a 1080×1920 screen (one pixel per canvas unit), a canvas and an event
// system, plus pointer helpers that speak canvas units and run a frame per action.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine::Input::Reset();
        engine::Screen::SetSize(1080, 1920);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    ~UiFixture() override {
        engine::Screen::SetSize(540, 960);
        engine::Input::Reset();
    }

    // A centred-anchored image at `pos` (canvas units) of `size`.
    engine::GameObject* Box(const std::string& name, engine::Vector2 pos, engine::Vector2 size = {100, 100},
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* g = engine::GameObject::Create(name, parent ? parent : canvas->gameObject());
        g->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, size, pos);
        g->AddComponent<engine::Image>();
        return g;
    }

    engine::Vector2 ScreenOf(engine::Vector2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }
    void Frame() { world.Step(1 / 60.f); }
    void Down(engine::Vector2 p) { engine::Input::PointerDown(0, ScreenOf(p)); Frame(); }
    void MoveTo(engine::Vector2 p) { engine::Input::PointerMove(0, ScreenOf(p)); Frame(); }
    void Up(engine::Vector2 p) { engine::Input::PointerUp(0, ScreenOf(p)); Frame(); }
    void Tap(engine::Vector2 p) { Down(p); Up(p); }

    engine::World world;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};
