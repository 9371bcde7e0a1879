#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace lumora::engine {

class Component;

// One started routine: its owner and outermost coroutine frame, beside what its frames share.
struct RoutineEntry : RoutineState {
  uint64_t sequence = 0;
  Component* owner = nullptr;
  Routine::Handle root;
  bool running = false;
  bool cancelled = false;
};

// Runs the routines of all components: resumes those whose wait is over, in the order in which
// they were started, once per frame.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();

  // Starts a routine owned by a component (nullptr: owned by the engine).
  void Start(Component* owner, Routine routine);
  // Ends every routine of the owner; their frames are destroyed, running their destructors.
  void StopOwnedBy(const Component* owner);
  void StopAll();
  // Resumes the routines that are due this frame.
  void ResumeDue();

  std::size_t runningCount() const;
  const Time& time() const { return time_; }

 private:
  void Run(RoutineEntry& e);
  void Finish(RoutineEntry& e);
  bool Due(const RoutineEntry& e) const;
  void Sweep();

  const Time& time_;
  uint64_t nextSequence_ = 1;
  bool resuming_ = false;
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
};

}  // namespace lumora::engine
