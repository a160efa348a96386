#pragma once
// Feature branch values set for QA from the command line (--branch NAME=VALUE). Game code
// reads a branch by name with the value it uses when nobody opened it, so normal play
// never depends on this registry being filled. Values QA stored with the debug panel are set
// first; a value from the command line then replaces them.
#include <map>
#include <set>
#include <string>

namespace engine {

class Branches {
public:
    static void Set(const std::string& name, int value) {
        values()[name] = value;
        stored().erase(name);
    }
    // A value read back from the debug panel's file rather than given on the command line.
    static void SetStored(const std::string& name, int value) {
        values()[name] = value;
        stored().insert(name);
    }
    // Given on the command line: the debug panel can't change it.
    static bool FromCommandLine(const std::string& name) { return Has(name) && !stored().contains(name); }
    static bool Has(const std::string& name) { return values().contains(name); }
    static int Get(const std::string& name, int defaultValue) {
        auto it = values().find(name);
        return it == values().end() ? defaultValue : it->second;
    }
    static void Clear() {
        values().clear();
        stored().clear();
    }

private:
    static std::map<std::string, int>& values();
    static std::set<std::string>& stored();
};

}  // namespace engine
