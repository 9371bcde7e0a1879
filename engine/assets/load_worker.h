#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace lumora::engine {

// One background thread that runs file reads and decodes in the order they are given, so
// the frame loop never waits for a disk or a PNG decoder. Jobs hand their results back
// through state they share with the caller; the caller polls it on the main thread.
class LoadWorker {
 public:
  LoadWorker();
  ~LoadWorker();
  LoadWorker(const LoadWorker&) = delete;
  LoadWorker& operator=(const LoadWorker&) = delete;

  // Queues a job for the worker thread.
  void Submit(std::function<void()> job);
  // Blocks until every job submitted so far has run (the headless engine uses it so that a
  // load always completes on the next frame).
  void WaitIdle();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace lumora::engine
