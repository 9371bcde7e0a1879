/*
 * Keeps its own copy of the action in the coroutine across the wait; an empty action is skipped.
 */
#include "app/shell/delayed.h"

namespace lumora {

engine::Routine Delayed(double seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  if (action) action();
}

}  // namespace lumora
