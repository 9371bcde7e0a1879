/*
 * Passes control between nested coroutines and records what a suspended one waits for. The frames
 * of one started routine share a RoutineState, whose leaf is the frame to resume: awaiting a
 * routine moves it to the child, and finishing moves it back to the caller. When the outermost
 * frame ends, finished is set instead.
 */
#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace lumora::engine {

namespace detail {
void SetWait(Routine::Handle h, Wait wait) {
  RoutineState* e = h.promise().entry;
  if (!e || !e->clock) return;
  const Time& t = *e->clock;
  // Seconds come in relative: a wait of 2 begun at time 10 is due at 12.
  if (wait.kind == Wait::Kind::kSeconds) wait.dueTime += t.time;
  e->wait = std::move(wait);
  e->waitFrame = t.frameCount;
}
}  // namespace detail

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // The continuation is stored without its type; await_suspend only puts Routine handles there,
    // so it can be rebuilt from the address.
    if (p.entry) p.entry->leaf = Handle::from_address(p.continuation.address());
    return p.continuation;
  }
  if (p.entry) p.entry->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // An awaited routine hands it to its caller, which fails in turn.
  if (continuation) {
    exception = std::current_exception();
    return;
  }
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed with an unknown exception");
  }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  // Shares the caller's entry, so that waits inside the child reach the same record.
  child.entry = parent.promise().entry;
  child.continuation = parent;
  if (child.entry) child.entry->leaf = handle_;
  return handle_;
}

void Seconds::await_suspend(Routine::Handle h) {
  detail::SetWait(h, {.kind = Wait::Kind::kSeconds, .dueTime = seconds});
}

}  // namespace lumora::engine
