#pragma once
// While alive, stderr goes to /dev/null: the game logs a line for every join and scene
// start, which would bury the benchmark table. The timed frames of the benchmarks log
// nothing, so the figures are the same either way.
#include <fcntl.h>
#include <unistd.h>

class QuietStderr {
public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};
