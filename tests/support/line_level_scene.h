#pragma once
// A small scene for the line levels on a fresh launch (GameFixture): camera, event system,
// the game flow object with its field sets, pencil and buttons, and one level object.
// Pointer helpers press, move and lift at slots (one frame each), the way a finger would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "ads/video_script.h"
#include "content/field_sets.h"
#include "game_flow/main_manager.h"
#include "levels_line/finger_go.h"
#include "levels_line/finger_line.h"
#include "levels_line/free_join_level.h"
#include "levels_line/level_manager.h"
#include "meta_game/activator_meta.h"
#include "meta_game/has_meta.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/player_prefs.h"
#include "support/game_fixture.h"

class LineLevelScene : public GameFixture {
protected:
    using Columns = std::vector<std::vector<std::string>>;

    LineLevelScene() { BuildScene(); }

    // Sets what the scene would set on a level object before it is first shown.
    using SetUp = std::function<void(smile::LevelManager&)>;

    // Starts a level with these emoji columns (aligned by pair) and runs its first frame.
    smile::LevelManager* StartLevel(const Columns& columns, const SetUp& setUp = {}) {
        return StartAs<smile::LevelManager>(columns, setUp);
    }
    // The same for any line level type; circle and painting levels get the walking finger.
    template <class Level>
    Level* StartAs(const Columns& columns, const std::function<void(Level&)>& setUp = {}) {
        using engine::GameObject;
        if (level_) level_->gameObject()->SetActive(false);  // one level plays at a time
        mm->CancelInvoke();  // the game flow's follow-up of an earlier outcome is not tested here
        GameObject* level = GameObject::Create("0", GameObject::Create("levels", flow));
        level->SetActive(false);
        auto* manager = level->AddComponent<Level>();
        manager->emojies1 = Sprites(columns, 0);
        manager->emojies2 = Sprites(columns, 1);
        manager->emojies3 = Sprites(columns, 2);
        if constexpr (std::is_base_of_v<smile::FreeJoinLevel, Level>) manager->fingerLine = fingerLine;
        if (setUp) setUp(*manager);
        level_ = manager;
        mm->curLevelObj = level;
        level->SetActive(true);
        Frame();
        return manager;
    }
    smile::LevelManager* StartPairs(int pairs, const SetUp& setUp = {}) {
        const Columns all = {{"🐶", "🐝", "🔑", "🐱", "🐰"}, {"🦴", "🍯", "🔒", "🐟", "🥕"}};
        return StartLevel(Take(all, pairs), setUp);
    }
    smile::LevelManager* StartTriples(int triples, const SetUp& setUp = {}) {
        const Columns all = {{"🐄", "🐔", "🌾", "🌱", "🐑"}, {"🥛", "🥚", "🍞", "🌳", "🧶"},
                             {"🧀", "🍳", "🥪", "🍎", "🧣"}};
        return StartLevel(Take(all, triples), setUp);
    }

    // Past the first level, with the three-column tutorial already learnt: no tutorial shows.
    void Experienced() {
        mm->levelNumer = 7;
        engine::PlayerPrefs::SetInt(smile::kTutor3, 2);
    }

    // ---- slots ----
    engine::GameObject* Slot(const std::string& name) const { return level_->currentField->FindChild(name); }
    // The slot of `column` ('f', 's', 't') that shows pair value v.
    engine::GameObject* SlotOf(char column, int v) const {
        const std::vector<int>& perm = column == 'f' ? level_->perm1 : column == 's' ? level_->perm2 : level_->perm3;
        for (std::size_t i = 0; i < perm.size(); ++i)
            if (perm[i] == v) return Slot(smile::LineLevel::SlotName(column, static_cast<int>(i)));
        return nullptr;
    }
    // A slot of `column` that does not show pair value v.
    engine::GameObject* WrongSlotOf(char column, int v) const { return SlotOf(column, (v + 1) % Pairs()); }
    int Pairs() const { return static_cast<int>(level_->emojies1.size()); }
    static bool MarkerShown(const engine::GameObject* slot) { return slot->GetChild(0)->activeSelf(); }

    // ---- pointer ----
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector2 ScreenOf(const engine::GameObject* slot) const { return ScreenOf(slot->transform()->position()); }
    // A point between the columns, well away from every slot.
    engine::Vector2 Empty() const { return ScreenOf(engine::Vector3{-1.1f, 7.f, 0}); }
    void Down(engine::Vector2 p) { engine::Input::PointerDown(0, p); Frame(); }
    void MoveTo(engine::Vector2 p) { engine::Input::PointerMove(0, p); Frame(); }
    void Up(engine::Vector2 p) { engine::Input::PointerUp(0, p); Frame(); }
    void Tap(const engine::GameObject* slot) { Down(ScreenOf(slot)); Up(ScreenOf(slot)); }
    void Drag(const engine::GameObject* from, const engine::GameObject* to) {
        Down(ScreenOf(from));
        MoveTo((ScreenOf(from) + ScreenOf(to)) / 2);
        MoveTo(ScreenOf(to));
        Up(ScreenOf(to));
    }

    // ---- outcome ----
    bool Won() const { return level_->ended && engine::PlayerPrefs::HasKey(smile::kSaveLevel); }
    bool Failed() const { return level_->ended && !engine::PlayerPrefs::HasKey(smile::kSaveLevel); }
    static bool IsRed(const engine::GameObject* line) {
        return line->GetComponent<engine::LineRenderer>()->startColor == engine::Color{0.8784f, 0.0862f, 0.0392f, 1};
    }

    smile::MainManager* mm = nullptr;
    engine::GameObject* flow = nullptr;
    smile::FingerLine* fingerLine = nullptr;  // the circle and painting levels' walking finger

private:
    static Columns Take(const Columns& all, int n) {
        Columns out;
        for (const auto& c : all) out.emplace_back(c.begin(), c.begin() + n);
        return out;
    }
    static std::vector<engine::Sprite> Sprites(const Columns& columns, std::size_t c) {
        std::vector<engine::Sprite> out;
        if (c < columns.size())
            for (const auto& e : columns[c]) out.push_back(engine::Sprite::Emoji(e));
        return out;
    }

    void BuildScene() {
        using engine::GameObject;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 8;
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        GameObject::Create("VideoScript")->AddComponent<smile::VideoScript>();

        flow = GameObject::Create("MainManager");
        mm = flow->AddComponent<smile::MainManager>();
        mm->SetEnabled(false);  // only its outcome calls take part here, not its frame
        mm->hasMeta = flow->AddComponent<smile::HasMeta>();
        mm->_activatorMeta = flow->AddComponent<smile::ActivatorMeta>();
        mm->LineMaterial = "Default";
        mm->TutorLineMaterial = "Tutor";
        GameObject* fields = GameObject::Create("fields", flow);
        smile::BuildFieldSets(fields);
        mm->fields = fields;
        GameObject* pencil = GameObject::Create("pencil", flow);
        mm->pencil = pencil->AddComponent<engine::SpriteRenderer>();
        pencil->SetActive(false);
        mm->hintButton = GameObject::Create("hintButton", flow);
        mm->skipButton = GameObject::Create("skipButton", flow);
        GameObject* finger = GameObject::Create("fingerOneLevel", flow);
        finger->AddComponent<smile::FingerGo>();
        finger->SetActive(false);
        mm->fingerOneLevel = finger;
        GameObject* hintFinger = GameObject::Create("finger", flow);
        hintFinger->AddComponent<smile::FingerGo>();
        hintFinger->SetActive(false);
        mm->finger = hintFinger;
        GameObject* walking = GameObject::Create("fingerLine", flow);
        fingerLine = walking->AddComponent<smile::FingerLine>();
        walking->SetActive(false);
        GameObject* fier = GameObject::Create("fier", flow);
        GameObject::Create("0", fier);
        GameObject::Create("1", fier);
        mm->fier = fier;
    }

    smile::LineLevel* level_ = nullptr;
};
