/*
 * Points file descriptor 2 at an unnamed temporary file, which catches output from any library in
 * the process, until Release points it back.
 */
#include "app/backend_noise.h"

#include <unistd.h>

#include "platform/core/log.h"

namespace smile {

BackendNoise::BackendNoise() {
    std::fflush(stderr);
    held_ = std::tmpfile();
    savedFd_ = held_ ? ::dup(STDERR_FILENO) : -1;
    terminal_ = savedFd_ >= 0 ? ::fdopen(::dup(savedFd_), "w") : nullptr;
    if (!terminal_ || ::dup2(::fileno(held_), STDERR_FILENO) < 0) {
        Release(false);  // nothing held: the noise stays on the terminal
        return;
    }
    engine::Log::SetTerminal(terminal_);
}

BackendNoise::~BackendNoise() { Release(false); }

void BackendNoise::Release(bool show) {
    if (savedFd_ >= 0) {
        std::fflush(stderr);
        ::dup2(savedFd_, STDERR_FILENO);
        ::close(savedFd_);
        // The destructor calls Release again, and -1 keeps it from restoring twice.
        savedFd_ = -1;
    }
    // The log must let go of terminal_ before it is closed.
    engine::Log::SetTerminal(nullptr);
    if (terminal_) std::fclose(terminal_);
    terminal_ = nullptr;
    if (!held_) return;
    if (show) {
        // stderr is restored by now, so the copy cannot land in the file being read.
        std::rewind(held_);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, held_)) > 0;) std::fwrite(buffer, 1, n, stderr);
    }
    std::fclose(held_);
    held_ = nullptr;
}

}  // namespace smile
