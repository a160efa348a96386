#pragma once
// Bad game content: says which file, where in it, and what is wrong.
#include <stdexcept>
#include <string>

namespace smile {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string jsonPath, std::string reason)
        : std::runtime_error(file + ": " + (jsonPath.empty() ? "" : jsonPath + ": ") + reason),
          file_(std::move(file)), jsonPath_(std::move(jsonPath)), reason_(std::move(reason)) {}

    const std::string& file() const { return file_; }
    // Where in the document, e.g. levels[12].columns[1][3]; empty for the whole file.
    const std::string& jsonPath() const { return jsonPath_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_, jsonPath_, reason_;
};

}  // namespace smile
