#pragma once
// The thirty IQ titles, lowest first. The win panel shows them as written, the meta win
// and fail screens in capitals.
#include <array>
#include <string>
#include <vector>

#include "game_flow/saved_int.h"

namespace smile {

inline constexpr std::array<const char*, 30> kStatusTitles{
    "Baby",      "Newbie",   "Thinker", "Student", "Detective", "Smart",     "Cool",  "Brain",
    "Rock",      "King",     "Superstar", "Lion",  "Robot",     "Happy",     "Crazy", "Fun",
    "Amazing",   "Fantastic", "Lover",  "Strong",  "Brilliant", "Alien",     "Rich",  "Cowboy",
    "Cheater",   "Hungry",   "Super",   "Clap",    "Fire",      "Smiling"};

inline std::vector<std::string> StatusTitles(bool capitals) {
    std::vector<std::string> out;
    for (const char* t : kStatusTitles) {
        std::string s = t;
        if (capitals)
            for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        out.push_back(s);
    }
    return out;
}

// Saved keys shared by both status displays: the title reached and the percentage towards
// the next (the older display stores a full bar as 100).
inline constexpr SavedInt kNumStatus{"numStatus", 0, 0, static_cast<int>(kStatusTitles.size()) - 1};
inline constexpr SavedInt kPerCurStatus{"perCurStatus", 0, 0, 100};

}  // namespace smile
