#pragma once
// Collects the log lines written while it lives, for tests of the exact texts.
//
//   LogCapture log;
//   ... ;
//   EXPECT_TRUE(log.Has("OnReadyEvent"));
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"

class LogCapture {
public:
    // One file a process: CTest runs many test processes side by side.
    LogCapture() : path_(testing::TempDir() + "smile_log_capture_" + std::to_string(::getpid()) + ".log") {
        std::remove(path_.c_str());
        engine::Log::SetFile(path_);
    }
    ~LogCapture() {
        engine::Log::SetFile("");
        std::remove(path_.c_str());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages so far, without their "[info] " prefix.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) {
            const std::size_t cut = line.find("] ");
            out.push_back(cut == std::string::npos ? line : line.substr(cut + 2));
        }
        return out;
    }
    bool Has(const std::string& message) const {
        for (const std::string& line : Lines())
            if (line == message) return true;
        return false;
    }
    // Where `message` first appears, or -1.
    int IndexOf(const std::string& message) const {
        const std::vector<std::string> lines = Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == message) return static_cast<int>(i);
        return -1;
    }

private:
    std::string path_;
};
