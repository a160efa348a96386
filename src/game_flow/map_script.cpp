/*
 * Lays out one page of the level map for the current full number, then lights it up stop by stop.
 * OnEnable writes the labels and pictures, hides and shrinks what is to appear, and settles the
 * reward flag before it starts Reveal, which pops the prepared objects in for that same number.
 */
#include "game_flow/map_script.h"

#include <string>

#include "game_flow/main_manager.h"
#include "game_flow/map_emojis.h"
#include "platform/core/game_object.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"
#include "platform/tween/tween.h"

namespace smile {

// Counting from fullNumber - 1 keeps a page's last level on its page: 140 gives page 0, where stop
// 27 is 5 + 5 * 27 = 140, while 141 gives page 1, whose stop 0 is 145.
int MapScript::StopLevel(int fullNumber, int stop) {
    const int page = (fullNumber - 1) / kLevelsPerPage;
    return kLevelsPerPage * page + kLevelsPerStop + kLevelsPerStop * stop;
}

void MapScript::OnEnable() {
    MainManager* main = MainManager::_instance;
    const int f = main->GetFullNumer();
    if (main->progressBar) main->progressBar->SetActive(false);
    doRewardStart = false;
    if (nextButton) nextButton->SetActive(true);

    GameObject* self = gameObject();
    for (int s = 0; s < kStops; ++s) {
        const int level = StopLevel(f, s);
        // Each stop has a coming and a passed object; both are prepared here, because Reveal
        // decides which one to show.
        for (int child : {kFirstComingChild + s, kFirstPassedChild + s}) {
            GameObject* stop = self->GetChild(child);
            if (auto* label = stop->GetChild(0)->GetComponent<Text>()) label->text = std::to_string(level);
            stop->SetActive(false);
            stop->transform()->SetLocalScale({0.1f, 0.1f, 1});
        }
        if (level == f) {
            GameObject* marker = self->GetChild(kMarkerChild);
            marker->transform()->SetLocalPosition(self->GetChild(kFirstPassedChild + s)->transform()->localPosition());
            marker->transform()->SetLocalScale({0.1f, 0.1f, 1});
            marker->SetActive(false);
        }
    }
    const int page = (f - 1) / kLevelsPerPage;
    for (int k = 0; k < emojis->childCount(); ++k) {
        GameObject* e = emojis->GetChild(k);
        e->SetActive(false);
        e->transform()->SetLocalScale({0.1f, 0.1f, 1});
        const auto& sprites = MapEmojis::_instance->emojis;
        // The sets repeat every three pages: page 4 uses set 1, so k = 2 takes sprite 9.
        const std::size_t pick = static_cast<std::size_t>(k + 7 * (page % 3));
        if (k < 7 && pick < sprites.size())
            if (auto* image = e->GetComponent<Image>()) image->sprite = sprites[pick];
    }
    // Must follow the loop above, since the star copies a picture assigned there.
    MarkReward(f);
    StartCoroutine(Reveal(f));
}

// Known from the start, not when the reveal reaches the stop: a player who goes on before the
// path has lit up still gets the star arrow.
void MapScript::MarkReward(int f) {
    for (std::size_t e = 0; e < kEmojiStops.size(); ++e) {
        const int stop = kEmojiStops[e];
        // Only an emoji at the very next stop counts: f = 15 matches stop 3, level 20. Without the
        // bounds check, entry 28 would match at f = 140, as it works out to 145.
        if (stop >= kStops || StopLevel(f, stop) != f + kLevelsPerStop) continue;
        doRewardStart = true;
        if (emojiStar)
            if (auto* star = emojiStar->GetComponent<Image>())
                if (auto* picture = emojis->GetChild(static_cast<int>(e))->GetComponent<Image>()) star->sprite = picture->sprite;
    }
}

void MapScript::OnDisable() {
    if (nextButton) nextButton->SetActive(false);
}

void MapScript::Pop(GameObject* g, float scale) {
    g->SetActive(true);
    g->transform()->DOScale(scale, 0.8f);
}

Coroutine MapScript::Reveal(int f) {
    GameObject* self = gameObject();
    std::size_t e = 0;
    for (int s = 0; s < kStops; ++s) {
        const int level = StopLevel(f, s);
        if (e < kEmojiStops.size() && kEmojiStops[e] == s) {
            GameObject* emoji = emojis->GetChild(static_cast<int>(e));
            Pop(emoji, 1.3f);
            ++e;
            co_await WaitForSeconds(kStepSeconds);
        }
        GameObject* stop = self->GetChild((level > f ? kFirstComingChild : kFirstPassedChild) + s);
        if (level == f) Pop(self->GetChild(kMarkerChild), 1);
        Pop(stop, 1);
        co_await WaitForSeconds(kStepSeconds);
    }
    // Entry 28 is one past the loop's last stop, so the seventh emoji is still left to pop here.
    if (e < kEmojiStops.size()) Pop(emojis->GetChild(static_cast<int>(e)), 1.3f);
}

}  // namespace smile
