#include "content/picture_loads.h"

#include <algorithm>
#include <chrono>

#include "content/draw_picture_reader.h"

namespace smile {

namespace {

// Nobody waits for them at start, so few threads: fewer allocator arenas left holding freed
// memory, and less contention with the main thread.
constexpr unsigned kMaxThreads = 2;
// The threads hold off while the scene is built and its first frames are made: a level
// needs its picture minutes later, and one wanted sooner is drawn where it is wanted.
constexpr std::chrono::milliseconds kHoldOff{300};

}  // namespace

PictureLoads::~PictureLoads() {
    {
        const std::lock_guard<std::mutex> hold(gate_->lock);
        gate_->stop = true;
        stop_ = true;
    }
    gate_->wake.notify_all();
    // Past the stop nobody passes the gate: a quit does not wait for a thread to wake.
    for (std::size_t i = 0; i < workers_.size(); ++i)
        if (gate_->working[i])
            workers_[i].join();
        else
            workers_[i].detach();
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
    gate_->working.assign(threads, false);
    for (std::size_t i = 0; i < threads; ++i)
        workers_.emplace_back([this, gate = gate_, i] {
            if (PassHoldOff(*gate, i)) Work();
        });
}

std::shared_ptr<const PendingPicture> PictureLoads::Take(const std::string& file) {
    const auto it = byFile_.find(file);
    if (workers_.empty() || it == byFile_.end()) return nullptr;
    Job* job = it->second;
    std::shared_ptr<PictureLoads> self = shared_from_this();
    // A level wanting its picture before a thread got to it draws it itself.
    return std::make_shared<const PendingPicture>(job->taken, [self, job] { self->Run(*job); });
}

void PictureLoads::Run(Job& job) {
    if (job.claimed.exchange(true)) return;
    try {
        job.result.set_value(DrawPictureReader::Load(job.file, job.key, &stop_));
    } catch (...) {
        job.result.set_exception(std::current_exception());
    }
}

bool PictureLoads::PassHoldOff(Gate& gate, std::size_t thread) {
    std::unique_lock<std::mutex> hold(gate.lock);
    if (gate.wake.wait_for(hold, kHoldOff, [&] { return gate.stop; })) return false;
    gate.working[thread] = true;
    return true;
}

void PictureLoads::Work() {
    for (const auto& job : jobs_) {
        if (stop_) return;
        Run(*job);
    }
}

}  // namespace smile
