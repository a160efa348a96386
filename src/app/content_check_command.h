#pragma once
// smilelink --check-content [DIR]: the content checks for level designers, with the game's
// own emoji font; prints the faults and a short report.
#include <string>

namespace smile {

class ContentCheckCommand {
public:
    // 0 when the content is clean, 1 when it has a fault.
    static int Run(const std::string& dir);
};

}  // namespace smile
