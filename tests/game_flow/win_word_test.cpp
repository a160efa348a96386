/*
 * Switches a word object off and on forty times and checks that each activation puts a word from
 * the list on its Text, never the same one twice running.
 */
#include <gtest/gtest.h>

#include <set>

#include "game_flow/win_word.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "support/game_fixture.h"

using namespace engine;

class WinWordTest : public GameFixture {};

TEST_F(WinWordTest, EachWinCheersWithAnotherWord) {
    GameObject* word = GameObject::Create("word");
    word->AddComponent<RectTransform>();
    auto* text = word->AddComponent<Text>();
    auto* cheer = word->AddComponent<smile::WinWord>();
    const std::set<std::string> known(cheer->words.begin(), cheer->words.end());
    std::set<std::string> seen;
    std::string last = text->text;
    for (int win = 0; win < 40; ++win) {
        word->SetActive(false);
        word->SetActive(true);
        EXPECT_TRUE(known.contains(text->text)) << text->text;
        EXPECT_NE(text->text, last) << "win " << win;
        last = text->text;
        seen.insert(last);
    }
    // Two words taking turns would satisfy the check against the last one, so more than half the
    // list has to turn up.
    EXPECT_GT(seen.size(), known.size() / 2) << "the words vary, not just two in turn";
}
