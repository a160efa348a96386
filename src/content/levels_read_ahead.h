#pragma once
// The levels file read and parsed on a thread of its own while the program opens its
// services and drawing device, so the scene build finds it ready. Only the JSON is read
// ahead; every check of its content stays with ContentLoader.
#include <string>

#include <nlohmann/json.hpp>

namespace smile {

class LevelsReadAhead {
public:
    // Starts reading `file`, in place of any read started before.
    static void Start(const std::string& file);
    // The document of `file`: the one read ahead (waited for if needed, taken once), or
    // read now. Throws ContentError when it cannot open, the parser's error when it is not
    // JSON.
    static nlohmann::json Take(const std::string& file);
};

}  // namespace smile
