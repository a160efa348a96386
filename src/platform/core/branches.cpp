#include "platform/core/branches.h"

#include "platform/core/statics.h"

namespace engine {

std::map<std::string, int>& Branches::values() {
    static std::map<std::string, int> v;
    // A test starts as a fresh launch with no branch opened.
    static const bool registered = Statics::OnReset([] { v.clear(); });
    (void)registered;
    return v;
}

}  // namespace engine
