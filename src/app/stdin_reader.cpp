/*
 * A detached thread fills a queue that Poll empties from the front, one line per call, with one
 * mutex guarding both sides.
 */
#include "app/stdin_reader.h"

#include <iostream>
#include <thread>

namespace smile {

StdinReader::StdinReader() : shared_(std::make_shared<Shared>()) {
    std::thread([shared = shared_] {
        std::string line;
        while (std::getline(std::cin, line)) {
            // Locked only after getline returns, so a blocked read never holds up Poll.
            const std::lock_guard lock(shared->mutex);
            shared->lines.push_back(std::move(line));
        }
        const std::lock_guard lock(shared->mutex);
        shared->closed = true;
    }).detach();
}

std::optional<std::string> StdinReader::Poll() {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->lines.empty()) return std::nullopt;
    std::string line = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    return line;
}

bool StdinReader::closed() const {
    const std::lock_guard lock(shared_->mutex);
    // Lines read before the input ended still count as open until Poll has taken them.
    return shared_->closed && shared_->lines.empty();
}

}  // namespace smile
