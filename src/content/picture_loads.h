#pragma once
// Draw pictures read ahead on two threads, soon after the levels file is parsed: each one
// rasterizes its regions and traces their outlines, the dearest part of loading. Nobody
// waits at start: the level that names a picture takes a PendingPicture, which draws it or
// waits for it only when the level is built. The loads live as long as any of those; then
// each running one stops at its next region and the rest are dropped. A thread still holding
// off then is let go rather than waited for: it touches nothing of the loads when it wakes.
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
    // What a thread holding off shares with the loads; it outlives them.
    struct Gate {
        std::mutex lock;
        std::condition_variable wake;
        bool stop = false;
        std::vector<bool> working;  // per thread: past its hold-off
    };
    // Draws the job unless another thread has begun it.
    void Run(Job& job);
    // Waits out the hold-off; true when the thread is to work.
    static bool PassHoldOff(Gate& gate, std::size_t thread);
    void Work();

    std::vector<std::unique_ptr<Job>> jobs_;
    std::map<std::string, Job*> byFile_;
    std::vector<std::thread> workers_;
    std::atomic<bool> stop_{false};
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

}  // namespace smile
