#pragma once
// A saved float the game reads back, with the range the game can work with. Unlike a count, a
// float far out of range (or not a number at all) says nothing about what was meant, so it is
// not clamped: it, or a value of another kind, reads as what an absent key stands for, logged
// and written back, so the line comes once.
#include <string>

namespace smile {

class SavedFloat {
public:
    constexpr SavedFloat(const char* key, float absent, float min, float max)
        : key_(key), absent_(absent), min_(min), max_(max) {}

    operator std::string() const { return key_; }

    float Get() const;
    void Set(float value) const;

private:
    float Repair(const std::string& problem) const;

    const char* key_;
    float absent_, min_, max_;
};

}  // namespace smile
