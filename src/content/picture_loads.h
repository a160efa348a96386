#pragma once
// Draw pictures read ahead on two threads, soon after the levels file is parsed: each one
// rasterizes its regions and traces their outlines, the dearest part of loading. Nobody
// waits at start: the level that names a picture takes a PendingPicture, which draws it or
// waits for it only when the level is built. The loads live as long as any of those; then
// each running one stops at its next region and the rest are dropped.
#include <atomic>
#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/pending_picture.h"

namespace smile {

class PictureLoads : public std::enable_shared_from_this<PictureLoads> {
public:
    using Picture = PendingPicture::Picture;

    PictureLoads() = default;
    PictureLoads(const PictureLoads&) = delete;
    PictureLoads& operator=(const PictureLoads&) = delete;
    ~PictureLoads();

    // Queues DrawPictureReader::Load(file, key); a file queued twice is read once.
    void Add(const std::string& file, const std::string& key);
    void Start();
    // The picture being read for `file`; null when none was queued. Needs the loads held
    // by a shared_ptr.
    std::shared_ptr<const PendingPicture> Take(const std::string& file);

private:
    struct Job {
        std::string file, key;
        std::promise<Picture> result;
        std::shared_future<Picture> taken;
        std::atomic<bool> claimed{false};  // by the first thread to run it
    };
    // Draws the job unless another thread has begun it.
    void Run(Job& job);
    void Work();

    std::vector<std::unique_ptr<Job>> jobs_;
    std::map<std::string, Job*> byFile_;
    std::vector<std::thread> workers_;
    std::atomic<bool> stop_{false};
    std::mutex lock_;  // with wake_, ends the threads' hold-off early
    std::condition_variable wake_;
};

}  // namespace smile
