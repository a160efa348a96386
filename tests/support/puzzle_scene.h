#pragma once
// The whole scene with a small content file whose first simple levels are a shadow, a half,
// a memo and a constructor level, then pair levels; started as a fresh launch at a saved level.
#include <string>

#include "support/shipped_scene.h"

class PuzzleScene : public ShippedScene {
protected:
    static constexpr int kShadow = 0, kHalf = 1, kMemo = 2, kConstructor = 3, kPairs = 4;

    PuzzleScene() { BuildScene(ContentDir()); }

    static std::string ContentDir() {
        std::string dir = SMILE_TEST_DIR;
        dir += "/levels_other/puzzle_content";
        return dir;
    }
    // The publisher reports ready and the game starts at simple level `savedLevel`.
    template <class Manager>
    Manager* StartAt(int savedLevel) {
        if (savedLevel > 0) engine::PlayerPrefs::SetInt("SAVELEVEL", savedLevel);
        publisher->Fire(publisher->onReadyEvent);
        Run(0.5f);
        return mm->curLevelObj->GetComponent<Manager>();
    }
};
