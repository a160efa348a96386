#pragma once
// The shipped scene with the merge board reachable: cells saved and read by number, the
// board opened, and pieces held and released over cells through real touches.
#include <initializer_list>
#include <string>

#include "meta_game/activator_meta.h"
#include "meta_game/single_place.h"
#include "platform/core/branches.h"
#include "platform/core/join_text.h"
#include "platform/core/world.h"
#include "platform/store/player_prefs.h"
#include "support/shipped_scene.h"

class MetaBoardScene : public ShippedScene {
protected:
    void Start(int meta) {
        engine::Branches::Set("meta", meta);
        engine::PlayerPrefs::SetInt("isTutorialCompleted", 1);  // a board seen before: no tutorial emojis
        BuildScene();
        publisher->Fire(publisher->onReadyEvent);
        Run(0.5f);
    }
    // A piece of `kind` (0 emoji, 1 cup, 2 chest) saved on a cell.
    void Save(int cell, int level, int kind = 0) {
        engine::PlayerPrefs::SetInt(engine::JoinText("placeSaveplace", std::to_string(cell)), level);
        engine::PlayerPrefs::SetInt(engine::JoinText("placeSaveTypeplace", std::to_string(cell)), kind);
    }
    int Saved(int cell) const { return engine::PlayerPrefs::GetInt(engine::JoinText("placeSaveplace", std::to_string(cell)), 0); }
    int SavedKind(int cell) const { return engine::PlayerPrefs::GetInt(engine::JoinText("placeSaveTypeplace", std::to_string(cell)), 0); }
    smile::ZindleMetaGame::SinglePlace* Cell(int i) const {
        return world.Find(engine::JoinText("MetaGame/cells/place", std::to_string(i)))->GetComponent<smile::ZindleMetaGame::SinglePlace>();
    }
    engine::Vector2 At(int cell) const {
        const engine::Camera* camera = mm->_activatorMeta->cameraMeta->GetComponent<engine::Camera>();
        const engine::Vector3 s = camera->WorldToScreenPoint(Cell(cell)->transform()->position());
        return {s.x, s.y};
    }
    void Open() {
        mm->_activatorMeta->ActivateMeta();
        Run(1);
    }
    void Close() {
        mm->_activatorMeta->DeactivateMeta();
        Run(0.1f);
    }
    // Press on one cell, pass over the others in turn, and stay held over the last.
    void Hold(std::initializer_list<int> cells) {
        const int* c = cells.begin();
        engine::Input::PointerDown(0, At(*c));
        Frame();
        for (; c != cells.end(); ++c)
            for (int i = 0; i < 6; ++i) {
                engine::Input::PointerMove(0, At(*c));
                Frame();
            }
    }
    void Release(int cell) {
        engine::Input::PointerUp(0, At(cell));
        Run(1.5f);
    }
    void Press(int cell) {
        Hold({cell});
        Release(cell);
    }
};
