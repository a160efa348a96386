#pragma once
// Holds back what the audio and video back-ends print to stderr while they start (ALSA's
// missing cards, "XDG_RUNTIME_DIR is invalid"): a start that works shows none of it, one
// that fails shows all of it after the game's own message. The game's log lines keep the
// terminal meanwhile.
#include <cstdio>

namespace smile {

class BackendNoise {
public:
    BackendNoise();
    ~BackendNoise();
    BackendNoise(const BackendNoise&) = delete;
    BackendNoise& operator=(const BackendNoise&) = delete;

    // Gives stderr back; with `show`, first prints what was held back.
    void Release(bool show);

private:
    int savedFd_ = -1;      // the real stderr while held
    std::FILE* terminal_ = nullptr;
    std::FILE* held_ = nullptr;
};

}  // namespace smile
