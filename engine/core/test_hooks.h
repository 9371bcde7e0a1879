#pragma once

#include <functional>

namespace lumora::engine {

// Class-wide state (answer flags, shared generators) registers a reset here so that one test
// cannot leak into the next. Only test harnesses call ResetAll; the app never does.
class TestHooks {
 public:
  static void RegisterReset(std::function<void()> reset);
  static void ResetAll();
};

}  // namespace lumora::engine
