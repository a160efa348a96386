#include "app/encircle_player.h"

#include <cmath>

#include "app/line_level_player.h"
#include "levels_line/level_manager_painting_encircle.h"

namespace smile {

using namespace engine;

namespace {

// Narrow enough that a diagonal loop (top row to bottom row) keeps clear of the middle row's
// plates, which stand about 1.25 units from its line.
constexpr float kLoopRadius = 0.35f;
constexpr int kArcCorners = 6;
constexpr float kPi = 3.14159265f;

}  // namespace

std::optional<std::vector<Vector3>> EncirclePlayer::NextLoop(const LevelManagerPaintingEncircle& level, bool mistake,
                                                            std::mt19937& rng) {
    if (!level.paint || level.ended || !level.currentField) return std::nullopt;
    std::vector<std::pair<GameObject*, GameObject*>> right, wrong;
    for (const auto& f : level.currentField->children())
        for (const auto& s : level.currentField->children()) {
            if (LineLevel::Column(f.get()) != 'f' || LineLevel::Column(s.get()) != 's') continue;
            if (!f->activeSelf() || !s->activeSelf()) continue;
            const bool isRight = LineLevelPlayer::PairValue(level, f.get()) == LineLevelPlayer::PairValue(level, s.get());
            (isRight ? right : wrong).emplace_back(f.get(), s.get());
        }
    auto& pool = (mistake && !wrong.empty()) || right.empty() ? wrong : right;
    if (pool.empty()) return std::nullopt;
    auto [a, b] = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
    if (std::bernoulli_distribution(0.5)(rng)) std::swap(a, b);
    return LoopRound(a->transform()->position(), b->transform()->position(), kLoopRadius);
}

std::vector<Vector3> EncirclePlayer::LoopRound(Vector3 a, Vector3 b, float radius) {
    const float heading = std::atan2(b.y - a.y, b.x - a.x);
    std::vector<Vector3> loop;
    // Half a circle round b, then half a circle round a, back to the start.
    for (const auto& [centre, from] : {std::pair{b, heading - kPi / 2}, std::pair{a, heading + kPi / 2}})
        for (int i = 0; i <= kArcCorners; ++i) {
            const float angle = from + kPi * static_cast<float>(i) / kArcCorners;
            loop.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 0});
        }
    loop.push_back(loop.front());
    return loop;
}

}  // namespace smile
