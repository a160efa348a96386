#pragma once
// Brings back at launch the branch values QA stored with the debug panel, before the command
// line's, which replace them.
#include <string>

namespace smile {

class StoredBranches {
public:
    // Sets every stored value this build plays; any other is logged and dropped from the file.
    static void Apply(const std::string& path);
};

}  // namespace smile
