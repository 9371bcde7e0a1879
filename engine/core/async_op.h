#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lumora::engine {

// An operation that completes on a later frame (scene load, asset load, label resolution,
// web request). Routines await it; handlers registered with OnCompleted run whatever the
// status.
class AsyncOp {
 public:
  virtual ~AsyncOp() = default;

  bool done() const { return done_; }
  bool succeeded() const { return done_ && ok_; }
  float progress() const { return done_ ? 1.0f : progress_; }
  const std::string& error() const { return error_; }

  void SetProgress(float p) { progress_ = p; }
  // Marks the operation done and runs its handlers, once.
  void Complete(bool ok, std::string error = {}) {
    if (done_) return;
    done_ = true;
    ok_ = ok;
    error_ = std::move(error);
    auto handlers = std::move(handlers_);
    for (auto& h : handlers) h(*this);
  }
  void OnCompleted(std::function<void(AsyncOp&)> h) {
    if (done_) {
      h(*this);
    } else {
      handlers_.push_back(std::move(h));
    }
  }

 private:
  bool done_ = false;
  bool ok_ = false;
  float progress_ = 0;
  std::string error_;
  std::vector<std::function<void(AsyncOp&)>> handlers_;
};

// An operation with a result value.
template <class T>
class AsyncResult : public AsyncOp {
 public:
  T value{};
};

template <class T>
using AsyncPtr = std::shared_ptr<AsyncResult<T>>;

}  // namespace lumora::engine
