#pragma once
// One place every log line goes through: "[level] message" to the terminal (stderr) and,
// once the program has set one, to a log file. Safe to call from any thread.
#include <cstdio>
#include <string>

namespace engine {

class Log {
public:
    static void Info(const std::string& message);
    static void Warn(const std::string& message);
    static void Error(const std::string& message);

    // Appends every later line to `path` as well; an empty path stops the file sink.
    // Returns false (and logs why) when the file cannot be opened.
    static bool SetFile(const std::string& path);
    // Whether info lines reach the terminal too (warnings and errors always do); on unless
    // the program turns it off.
    static void SetVerbose(bool on);
    // Where terminal lines go: stderr unless set (nullptr: back to stderr).
    static void SetTerminal(std::FILE* terminal);

private:
    static void Write(const char* level, const std::string& message);
};

}  // namespace engine
