#pragma once
// Feature branch values set for QA from the command line (--branch NAME=VALUE). Game code
// reads a branch by name with the value it uses when nobody opened it, so normal play
// never depends on this registry being filled.
#include <map>
#include <string>

namespace engine {

class Branches {
public:
    static void Set(const std::string& name, int value) { values()[name] = value; }
    static bool Has(const std::string& name) { return values().contains(name); }
    static int Get(const std::string& name, int defaultValue) {
        auto it = values().find(name);
        return it == values().end() ? defaultValue : it->second;
    }
    static void Clear() { values().clear(); }

private:
    static std::map<std::string, int>& values();
};

}  // namespace engine
