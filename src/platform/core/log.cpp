/*
 * Formats each message as one "[level] message" line and sends it to the terminal and, when one is
 * open, to a log file. Info, Warn and Error all go through Write, which holds the one mutex
 * guarding the globals below, so lines from different threads do not mix.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex g_mutex;
std::FILE* g_file = nullptr;
std::FILE* g_terminal = nullptr;  // nullptr: stderr
bool g_verbose = true;

}  // namespace

void Log::Info(const std::string& message) { Write("info", message); }
void Log::Warn(const std::string& message) { Write("warn", message); }
void Log::Error(const std::string& message) { Write("error", message); }

bool Log::SetFile(const std::string& path) {
    std::FILE* opened = nullptr;
    // Opened before the lock is taken: Error locks g_mutex itself, and a std::mutex cannot be
    // locked twice by one thread.
    if (!path.empty() && !(opened = std::fopen(path.c_str(), "a"))) {
        Error("cannot open log file " + path + "; logging to stderr only");
        return false;
    }
    std::lock_guard lock(g_mutex);
    if (g_file) std::fclose(g_file);
    g_file = opened;
    return true;
}

void Log::SetVerbose(bool on) {
    std::lock_guard lock(g_mutex);
    g_verbose = on;
}

void Log::SetTerminal(std::FILE* terminal) {
    std::lock_guard lock(g_mutex);
    g_terminal = terminal;
}

void Log::Write(const char* level, const std::string& message) {
    std::lock_guard lock(g_mutex);
    // The first letter tells info from the other levels. Verbosity only mutes the terminal; the
    // file below still gets the line.
    if (g_verbose || level[0] != 'i') {
        std::FILE* out = g_terminal ? g_terminal : stderr;
        std::fprintf(out, "[%s] %s\n", level, message.c_str());
        std::fflush(out);
    }
    if (g_file) {
        std::fprintf(g_file, "[%s] %s\n", level, message.c_str());
        // Flushed per line so the file is complete even if the program is killed.
        std::fflush(g_file);
    }
}

}  // namespace engine
