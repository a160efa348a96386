#pragma once
// Draw pictures read ahead, a few threads at a time, while the levels file is read: each one
// rasterizes its regions and traces their outlines, the dearest part of the start. The level
// that names a picture takes it (or its ContentError) where it would have read it itself, so
// the checks and their order stay as they were. Loads nobody took are waited for on
// destruction, and those not begun by then are dropped.
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/draw_picture.h"

namespace smile {

class PictureLoads {
public:
    using Picture = std::shared_ptr<const DrawPicture>;

    PictureLoads() = default;
    PictureLoads(const PictureLoads&) = delete;
    PictureLoads& operator=(const PictureLoads&) = delete;
    ~PictureLoads();

    // Queues DrawPictureReader::Load(file, key); a file queued twice is read once.
    void Add(const std::string& file, const std::string& key);
    void Start();
    // The picture read ahead for `file`, waiting for it if needed (its error rethrown);
    // null when none was queued.
    Picture Take(const std::string& file);

private:
    struct Job {
        std::string file, key;
        std::promise<Picture> result;
        std::future<Picture> taken;
    };
    void Work();

    std::vector<std::unique_ptr<Job>> jobs_;
    std::map<std::string, Job*> byFile_;
    std::vector<std::thread> workers_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stop_{false};
};

}  // namespace smile
