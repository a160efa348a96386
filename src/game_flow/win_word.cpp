#include "game_flow/win_word.h"

#include "platform/core/game_object.h"
#include "platform/render/ui/text.h"
#include "platform/time/random.h"

namespace smile {

void WinWord::OnEnable() {
    auto* text = gameObject()->GetComponent<Text>();
    const int n = static_cast<int>(words.size());
    if (!text || n == 0) return;
    // One of the others: a step of 1 to n - 1 past the last word.
    const int next = last_ < 0 || n == 1 ? Random::Range(0, n) : (last_ + Random::Range(1, n)) % n;
    last_ = next;
    text->SetText(words[static_cast<std::size_t>(next)]);
}

}  // namespace smile
