#pragma once
// A saved int the game reads back, with the range the game can work with. A save edited by
// hand, left by another version or damaged on disk may hold anything there: a value out of
// range is clamped, one of another kind is replaced by what an absent key stands for; either
// is logged, naming the key, what was found and what is used, and written back, so the save
// is sound again and the line comes once. Where a key is wanted (writes, HasKey) it reads as
// its key.
#include <climits>
#include <string>

namespace smile {

class SavedInt {
public:
    constexpr SavedInt(const char* key, int absent, int min = INT_MIN, int max = INT_MAX)
        : key_(key), absent_(absent), min_(min), max_(max) {}

    operator std::string() const { return key_; }

    // The stored value, within range; `absent` when the key is not there.
    int Get() const;
    // Stores `value` within range: a count that play keeps raising stops at the top instead of
    // being clamped, and logged, at every read after.
    void Set(int value) const;

private:
    int Repair(const std::string& problem, int used) const;

    const char* key_;
    int absent_, min_, max_;
};

}  // namespace smile
