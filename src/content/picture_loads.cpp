#include "content/picture_loads.h"

#include <algorithm>

#include "content/draw_picture_reader.h"

namespace smile {

namespace {

// Each thread's allocator arena keeps some of what its loads freed, pinned by the pictures'
// own small blocks: ten threads left 15 MB behind, four about 6 MB, for some 5 ms more start.
constexpr unsigned kMaxThreads = 4;

}  // namespace

PictureLoads::~PictureLoads() {
    stop_ = true;
    for (std::thread& worker : workers_) worker.join();
}

void PictureLoads::Add(const std::string& file, const std::string& key) {
    if (byFile_.count(file) || !workers_.empty()) return;
    auto job = std::make_unique<Job>();
    job->file = file, job->key = key;
    job->taken = job->result.get_future().share();
    byFile_[file] = job.get();
    jobs_.push_back(std::move(job));
}

void PictureLoads::Start() {
    if (jobs_.empty() || !workers_.empty()) return;
    const std::size_t threads = std::min<std::size_t>(jobs_.size(), std::min(kMaxThreads, std::max(1u, std::thread::hardware_concurrency())));
    for (std::size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

std::shared_ptr<const PendingPicture> PictureLoads::Take(const std::string& file) {
    const auto it = byFile_.find(file);
    if (workers_.empty() || it == byFile_.end()) return nullptr;
    return std::make_shared<const PendingPicture>(it->second->taken, shared_from_this());
}

void PictureLoads::Work() {
    for (std::size_t i = next_++; i < jobs_.size() && !stop_; i = next_++) {
        Job& job = *jobs_[i];
        try {
            job.result.set_value(DrawPictureReader::Load(job.file, job.key));
        } catch (...) {
            job.result.set_exception(std::current_exception());
        }
    }
}

}  // namespace smile
