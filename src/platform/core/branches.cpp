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

std::set<std::string>& Branches::stored() {
    static std::set<std::string> s;
    static const bool registered = Statics::OnReset([] { s.clear(); });
    (void)registered;
    return s;
}

}  // namespace engine
