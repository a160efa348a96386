#pragma once
// One feature branch as the debug panel shows it: the values it steps through and the
// value the game takes when nobody picked one.
#include <string>
#include <vector>

namespace smile {

struct DebugBranch {
    std::string name;
    int defaultValue = 0;
    std::vector<int> values;
};

}  // namespace smile
