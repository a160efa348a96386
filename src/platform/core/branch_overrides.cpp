/*
 * Stores named integers as NAME=VALUE lines in a text file. Load skips malformed lines with a
 * warning and yields an empty map when the file cannot be opened, while Save replaces the whole
 * file. Names need to be letters, digits or underscores for Load to take back what Save wrote.
 */
#include "platform/core/branch_overrides.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "platform/core/join_text.h"
#include "platform/core/log.h"

namespace engine {
namespace {

bool IsName(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool ParseLine(const std::string& line, std::string& name, int& value) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    name = line.substr(0, eq);
    const char* first = line.data() + eq + 1;
    const char* last = line.data() + line.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    // The number must fill the rest of the line: "A=-3" passes, while "A=1=2", "A= 3" and "A="
    // fail.
    return IsName(name) && ec == std::errc() && ptr == last && first != last;
}

}  // namespace

std::string BranchOverrides::PathIn(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / kFileName).string();
}

std::map<std::string, int> BranchOverrides::Load(const std::string& path) {
    std::map<std::string, int> values;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Binary mode keeps the carriage return of Windows line endings, which would fail the
        // number check.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::string name;
        int value = 0;
        if (ParseLine(line, name, value))
            values[name] = value;
        else
            Log::Warn(JoinText("branch override ignored: line ", std::to_string(number), " of ", path, " is not NAME=VALUE"));
    }
    return values;
}

bool BranchOverrides::Save(const std::string& path, const std::map<std::string, int>& values) {
    std::error_code ec;
    if (values.empty()) {
        std::filesystem::remove(path, ec);
        // Removing a file that does not exist sets no error, so this still reports success.
        return !ec;
    }
    const std::string aside = path + ".new";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        for (const auto& [name, value] : values) out << name << '=' << value << '\n';
        // A failed write returns before the rename, leaving the previous file as it was.
        if (!out.flush()) return false;
    }
    std::filesystem::rename(aside, path, ec);
    return !ec;
}

}  // namespace engine
