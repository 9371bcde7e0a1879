/*
 * Keeps reset callbacks and runs them in registration order; the list is a function-local static,
 * so it exists before its first use.
 */
#include "engine/core/test_hooks.h"

#include <vector>

namespace lumora::engine {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void TestHooks::RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void TestHooks::ResetAll() {
  for (auto& r : Resets()) r();
}

}  // namespace lumora::engine
