#pragma once
// The branch values QA picked in the debug panel for the next launches: a small text file of
// NAME=VALUE lines in the data folder, apart from the player's save, so a save wipe keeps
// them and a player's build never reads a key of theirs.
#include <map>
#include <string>

namespace engine {

class BranchOverrides {
public:
    static constexpr const char* kFileName = "qa_branches.txt";

    static std::string PathIn(const std::string& dataDir);
    // No file is no override. A line that is not NAME=INTEGER is left out with a log line.
    static std::map<std::string, int> Load(const std::string& path);
    // Replaces the file whole (written aside, then renamed); nothing to keep removes it.
    static bool Save(const std::string& path, const std::map<std::string, int>& values);
};

}  // namespace engine
