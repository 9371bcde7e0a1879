/*
 * Drives coroutines from their start to the destruction of their frames. Start runs a routine at
 * once up to its first wait; after that ResumeDue, called each frame, asks Due and passes what is
 * ready to Run. A stopped routine is destroyed on the spot, or, if it is the one executing, only
 * marked cancelled and finished by Run once control returns. Finished entries stay in the list
 * until Sweep, so loops may index it while routines start and stop others.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace lumora::engine {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

void RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  auto entry = std::make_unique<RoutineEntry>();
  entry->sequence = nextSequence_++;
  entry->owner = owner;
  entry->clock = &time_;
  entry->root = h;
  entry->leaf = h;
  h.promise().entry = entry.get();
  if (owner) owner->routineCount_++;
  // Taken before the pointer is moved; the entry itself stays put when the vector grows.
  RoutineEntry& e = *entry;
  entries_.push_back(std::move(entry));
  Run(e);
}

void RoutineScheduler::Run(RoutineEntry& e) {
  e.running = true;
  e.wait = {};
  e.leaf.resume();
  e.running = false;
  if (e.finished || e.cancelled) Finish(e);
}

void RoutineScheduler::Finish(RoutineEntry& e) {
  e.finished = true;
  if (e.owner) {
    e.owner->routineCount_--;
    e.owner = nullptr;
  }
  e.wait = {};
  // The root is cleared before it is destroyed, so a frame's destructors that stop routines again
  // find this entry already finished.
  if (Routine::Handle root = std::exchange(e.root, {})) {
    e.leaf = {};
    root.destroy();
  }
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  if (!owner || owner->routineCount_ == 0) return;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.owner != owner || e.finished) continue;
    if (e.running) {
      e.cancelled = true;
    } else {
      Finish(e);
    }
  }
}

void RoutineScheduler::StopAll() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.finished) continue;
    if (e.running) {
      e.cancelled = true;
    } else {
      Finish(e);
    }
  }
  if (!resuming_) Sweep();
}

bool RoutineScheduler::Due(const RoutineEntry& e) const {
  if (e.finished || e.cancelled || e.running) return false;
  // A wait begun in frame 10 is due in frame 11 at the earliest; only an operation may end within
  // the same frame.
  const bool laterFrame = time_.frameCount > e.waitFrame;
  switch (e.wait.kind) {
    case Wait::Kind::kSeconds:
      return laterFrame && time_.time + kTimeEpsilon >= e.wait.dueTime;
    case Wait::Kind::kNextFrame:
    case Wait::Kind::kNone:
      return laterFrame;
    case Wait::Kind::kUntil:
      return laterFrame && (!e.wait.until || e.wait.until());
    case Wait::Kind::kOperation:
      return !e.wait.op || e.wait.op->done();
  }
  return false;
}

void RoutineScheduler::ResumeDue() {
  resuming_ = true;
  // Routines started during this pass are appended past count and have already run once in Start.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *entries_[i];
    if (Due(e)) Run(e);
  }
  resuming_ = false;
  Sweep();
}

void RoutineScheduler::Sweep() {
  std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& e) { return e->finished; });
}

std::size_t RoutineScheduler::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

}  // namespace lumora::engine
