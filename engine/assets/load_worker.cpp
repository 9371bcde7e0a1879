/*
 * Runs queued jobs one at a time on a single thread, with mutex_ guarding the queue and both
 * flags.
 */
#include "engine/assets/load_worker.h"

namespace lumora::engine {

LoadWorker::LoadWorker() : thread_([this] { Run(); }) {}

LoadWorker::~LoadWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void LoadWorker::Submit(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void LoadWorker::WaitIdle() {
  std::unique_lock lock(mutex_);
  // A running job has already left jobs_, hence the test of busy_.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void LoadWorker::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    // Stop is tested before the queue, so jobs still waiting at destruction do not run, while one
    // already running finishes before join returns.
    if (stop_) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    job();
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace lumora::engine
