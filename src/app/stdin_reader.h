#pragma once
// Reads stdin lines on a thread of its own, so the window's frame loop never waits for
// input; the main thread takes the queued lines once per frame.
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace smile {

class StdinReader {
public:
    StdinReader();
    // The oldest unread line, if one has arrived.
    std::optional<std::string> Poll();
    bool closed() const;

private:
    struct Shared {
        std::mutex mutex;
        std::deque<std::string> lines;
        bool closed = false;
    };
    // Shared with the reader thread, which may outlive this object while blocked in a read.
    std::shared_ptr<Shared> shared_;
};

}  // namespace smile
