#pragma once
// Parses the program's flags. A bad flag is an error with a message; the caller prints it
// with the usage and exits 2.
#include <string>
#include <vector>

#include "app/app_options.h"

namespace smile {

class CommandLine {
public:
    struct Result {
        AppOptions options;
        std::string error;  // empty on success
    };
    static Result Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace smile
