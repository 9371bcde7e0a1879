#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/async_op.h"
#include "engine/core/time.h"

namespace lumora::engine {

struct RoutineState;

// A timed step routine: a C++20 coroutine run by the frame loop. It is started through
// Component::StartRoutine, runs at once up to its first wait and is resumed by the frame
// loop when the wait is over. A routine may await another routine, which then runs inline;
// an exception that leaves the awaited routine is thrown again in its caller, and one that
// leaves the outermost routine is logged as an error and ends it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    RoutineState* entry = nullptr;
    std::coroutine_handle<> continuation;
    // What the routine threw, for its caller to throw again.
    std::exception_ptr exception;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it inside the caller until it finishes.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : handle_(h) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

// What a suspended routine waits for.
struct Wait {
  enum class Kind { kNone, kSeconds, kNextFrame, kUntil, kOperation };
  Kind kind = Kind::kNone;
  double dueTime = 0;
  std::function<bool()> until;
  std::shared_ptr<AsyncOp> op;
};

// What the coroutine frames of one started routine share with the scheduler that runs it:
// the frame to resume, what it waits for, and whether it has finished.
struct RoutineState {
  const Time* clock = nullptr;  // the running scheduler's frame clock
  Routine::Handle leaf;         // the innermost frame, resumed when the wait is over
  Wait wait;
  uint64_t waitFrame = 0;  // frame in which the current wait began
  bool finished = false;
};

namespace detail {
// Registers the wait on the routine that is suspending.
void SetWait(Routine::Handle h, Wait wait);
}  // namespace detail

// co_await Seconds(t): resumes on the first frame at which t seconds have passed; never in
// the frame in which it started, so Seconds(0) is the next frame.
struct Seconds {
  double seconds;
  explicit Seconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SetWait(h, {.kind = Wait::Kind::kNextFrame}); }
  void await_resume() const noexcept {}
};

// co_await Until(pred): resumes on the first later frame at which pred() is true.
struct Until {
  std::function<bool()> pred;
  explicit Until(std::function<bool()> p) : pred(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::SetWait(h, {.kind = Wait::Kind::kUntil, .until = std::move(pred)});
  }
  void await_resume() const noexcept {}
};

// co_await Await(op): resumes once the operation is done (at once when it already is).
template <class Op>
struct AwaitOp {
  std::shared_ptr<Op> op;
  bool await_ready() const noexcept { return !op || op->done(); }
  void await_suspend(Routine::Handle h) {
    detail::SetWait(h, {.kind = Wait::Kind::kOperation, .op = op});
  }
  Op& await_resume() const noexcept { return *op; }
};

template <class Op>
AwaitOp<Op> Await(std::shared_ptr<Op> op) {
  return {std::move(op)};
}

}  // namespace lumora::engine
