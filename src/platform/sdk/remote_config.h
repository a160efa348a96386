#pragma once
// The remote configuration the simulated publisher serves: a JSON object of integer
// values, e.g. {"SkipRV": 2, "LevelBar": 1}. A file that cannot be read or is not such an
// object gives no values at all; a bad entry is left out, so its key takes the game's
// default; an integer beyond the int range is clamped. Each problem is logged as one line
// naming the file, the JSON path and the reason.
#include <map>
#include <string>
#include <vector>

namespace engine {

class RemoteConfig {
public:
    static RemoteConfig Load(const std::string& path);
    // `sourceName` names the text in messages (normally its file).
    static RemoteConfig Parse(const std::string& text, const std::string& sourceName);

    int GetInt(const std::string& key, int defaultValue) const;
    // The logged problems, by key.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void Problem(const std::string& source, const std::string& path, const std::string& reason);

    std::map<std::string, int> values_;
    std::vector<std::string> problems_;
};

}  // namespace engine
