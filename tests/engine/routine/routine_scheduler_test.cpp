/*
 * Starts coroutines on a component, moves a test engine's clock frame by frame and checks when
 * each part of them runs. Routines write to the owner's log or to variables of the test, which are
 * compared after Frame, Step or LongFrame. The tests cover waits, resume order, nesting and
 * exceptions, and how routines end with their owner.
 */
#include "engine/routine/routine_scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// Records the steps of routines it runs.
class Stepper : public Component {
 public:
  std::vector<std::string> log;
};

// The order of the members matters: each is built from the one before it, and the engine, declared
// first, goes last.
struct Fixture {
  testing::TestEngine t;
  Scene& scene = t.scenes().CreateScene("S");
  GameObject& go = scene.CreateObject("Owner");
  Stepper& owner = go.Add<Stepper>();
};

// The tag is taken by value, so the coroutine keeps its own copy across the wait; the stepper is a
// reference and must outlive the routine.
Routine WaitThenLog(Stepper& s, std::string tag, double seconds) {
  s.log.push_back(tag + " start");
  co_await Seconds(seconds);
  s.log.push_back(tag + " end");
}

TEST(Routines, RunAtOnceUpToTheFirstWait) {
  Fixture f;
  f.owner.StartRoutine(WaitThenLog(f.owner, "a", 1));
  EXPECT_EQ(f.owner.log, (std::vector<std::string>{"a start"}));
}

// A wait of zero still suspends: the log holds one entry until the next frame.
TEST(Routines, WaitOfZeroResumesOnTheNextFrame) {
  Fixture f;
  f.owner.StartRoutine(WaitThenLog(f.owner, "a", 0));
  EXPECT_EQ(f.owner.log.size(), 1u);
  f.t.Frame();
  EXPECT_EQ(f.owner.log.back(), "a end");
}

TEST(Routines, WaitResumesOnTheFirstFrameAtWhichItsTimeHasPassed) {
  Fixture f;
  f.owner.StartRoutine(WaitThenLog(f.owner, "a", 0.5));
  // Stops one frame short of the wait's end, to show that it does not resume early.
  f.t.Step(29.0 / 60);
  EXPECT_EQ(f.owner.log.size(), 1u);
  f.t.Frame();  // the 30th frame: 0.5 s
  EXPECT_EQ(f.owner.log.back(), "a end");
}

Routine TickEverySecond(int& ticks) {
  for (;;) {
    co_await Seconds(1);
    ++ticks;
  }
}

// The wait due at 1 s resumes at 3 s, and the next second counts from there. So one more frame
// adds nothing, and the step to just past 4 s brings the second tick.
TEST(Routines, ALongFrameResumesAWaitOnceNeverSeveralTimes) {
  Fixture f;
  int ticks = 0;
  f.owner.StartRoutine(TickEverySecond(ticks));
  f.t.LongFrame(3.0);
  EXPECT_EQ(ticks, 1);
  f.t.Frame();
  EXPECT_EQ(ticks, 1);
  f.t.Step(1.0);
  EXPECT_EQ(ticks, 2);
}

// The waits end at 0.5, 0.1 and 0.3 s, all inside the one long frame; the order of starting
// decides, not the earlier due time.
TEST(Routines, DueInTheSameFrameResumeInStartOrder) {
  Fixture f;
  f.owner.StartRoutine(WaitThenLog(f.owner, "first", 0.5));
  f.owner.StartRoutine(WaitThenLog(f.owner, "second", 0.1));
  f.owner.StartRoutine(WaitThenLog(f.owner, "third", 0.3));
  f.t.LongFrame(1.0);
  EXPECT_EQ(f.owner.log, (std::vector<std::string>{"first start", "second start", "third start",
                                                   "first end", "second end", "third end"}));
}

// Lives in the coroutine's frame, so its flag tells when that frame is destroyed, whether the
// routine finished or was ended midway.
struct Guard {
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

Routine GuardedWait(bool& destroyed, bool& finished) {
  Guard g{&destroyed};
  co_await Seconds(1);
  finished = true;
}

TEST(Routines, OwnerDeactivatedMidWaitEndsTheRoutineAndRunsItsDestructors) {
  Fixture f;
  bool destroyed = false, finished = false;
  f.owner.StartRoutine(GuardedWait(destroyed, finished));
  f.t.Step(0.5);
  // Ends the routine at once, without waiting for a frame. Switching the object on again does not
  // revive it: 1.5 s pass in total, more than its wait of 1 s, and finished stays false.
  f.go.SetActive(false);
  EXPECT_TRUE(destroyed);
  f.go.SetActive(true);
  f.t.Step(1.0);
  EXPECT_FALSE(finished);
  EXPECT_EQ(f.t.engine().routines().runningCount(), 0u);
}

// Only the parent is switched off; the child's routine must end because the child is no longer
// active in the scene.
TEST(Routines, ParentDeactivatedEndsRoutinesOfChildren) {
  Fixture f;
  GameObject& child = f.scene.CreateObject("Child", &f.go);
  Stepper& s = child.Add<Stepper>();
  bool destroyed = false, finished = false;
  s.StartRoutine(GuardedWait(destroyed, finished));
  f.go.SetActive(false);
  EXPECT_TRUE(destroyed);
}

// Covers two ways to go: A is destroyed on its own, B goes with its scene.
TEST(Routines, DestroyAndSceneUnloadEndTheirRoutines) {
  testing::TestEngine t;
  Scene& scene = t.scenes().CreateScene("S");
  GameObject& a = scene.CreateObject("A");
  bool destroyedA = false, destroyedB = false, finished = false;
  a.Add<Stepper>().StartRoutine(GuardedWait(destroyedA, finished));
  scene.CreateObject("B").Add<Stepper>().StartRoutine(GuardedWait(destroyedB, finished));
  scene.Destroy(a);
  EXPECT_FALSE(destroyedA);  // destruction waits for the end of the frame
  t.Frame();
  EXPECT_TRUE(destroyedA);
  t.scenes().Unload("S");
  t.Frame();
  EXPECT_TRUE(destroyedB);
  EXPECT_FALSE(finished);
}

// Not even the part before the first wait runs, so the log stays empty.
TEST(Routines, StartingOnAnInactiveObjectDoesNothing) {
  Fixture f;
  f.go.SetActive(false);
  f.owner.StartRoutine(WaitThenLog(f.owner, "a", 0));
  f.t.Frame();
  EXPECT_TRUE(f.owner.log.empty());
}

Routine Inner(Stepper& s) {
  s.log.push_back("inner start");
  co_await NextFrame();
  s.log.push_back("inner end");
}

Routine Outer(Stepper& s) {
  s.log.push_back("outer start");
  co_await Inner(s);
  s.log.push_back("outer after inner");
  co_await Seconds(0.25);
  s.log.push_back("outer end");
}

// Inner starts within the StartRoutine call, without a frame in between. When it ends on the next
// frame, Outer goes on in that same frame, so the last entry is already Outer's.
TEST(Routines, AnAwaitedRoutineRunsInsideItsCaller) {
  Fixture f;
  f.owner.StartRoutine(Outer(f.owner));
  EXPECT_EQ(f.owner.log, (std::vector<std::string>{"outer start", "inner start"}));
  f.t.Frame();
  EXPECT_EQ(f.owner.log.back(), "outer after inner");
  f.t.Step(0.25);
  EXPECT_EQ(f.owner.log.back(), "outer end");
}

// The shared pointer is held by value, which keeps the result alive while the routine waits and
// while r refers into it. A failed operation gives -1.
Routine WaitForOp(std::shared_ptr<AsyncResult<int>> op, int& got) {
  AsyncResult<int>& r = co_await Await(op);
  got = r.succeeded() ? r.value : -1;
}

// Flag and time are references, so both are read as they stand when the routine is checked and
// resumed, not as they were at the start.
Routine WaitUntil(const bool& flag, int& resumedAtFrame, const Time& time) {
  co_await Until([&flag] { return flag; });
  resumedAtFrame = static_cast<int>(time.frameCount);
}

TEST(Routines, AwaitOperationsAndConditions) {
  Fixture f;
  auto op = std::make_shared<AsyncResult<int>>();
  int got = 0;
  f.owner.StartRoutine(WaitForOp(op, got));
  f.t.Step(0.5);
  EXPECT_EQ(got, 0);
  // Set before Complete, because the routine reads the value once it sees the operation done.
  op->value = 7;
  op->Complete(true);
  f.t.Frame();
  EXPECT_EQ(got, 7);

  // The condition holds from the outset, yet the routine still waits for the next frame.
  bool flag = true;
  int frame = -1;
  const int startFrame = static_cast<int>(f.t.engine().time().frameCount);
  f.owner.StartRoutine(WaitUntil(flag, frame, f.t.engine().time()));
  EXPECT_EQ(frame, -1);  // never in the frame it began
  f.t.Frame();
  EXPECT_EQ(frame, startFrame + 1);
}

// The flag picks where the exception arises: inside the StartRoutine call, or in a later frame
// while the scheduler resumes the routine.
Routine Throws(Stepper& s, bool afterAWait) {
  s.log.push_back("thrower start");
  if (afterAWait) co_await Seconds(0.25);
  throw std::runtime_error("the reply is not a record");
}

// The exception comes out of the co_await, so the log line after it must not be reached; the same
// goes for Top.
Routine Middle(Stepper& s, bool afterAWait) {
  co_await Throws(s, afterAWait);
  s.log.push_back("middle went on");
}

Routine Top(Stepper& s, bool afterAWait) {
  co_await Middle(s, afterAWait);
  s.log.push_back("top went on");
}

class RoutineThrows : public ::testing::TestWithParam<bool> {};

// Neither "went on" line may appear, and the exception must not reach the test itself. The second
// routine runs to its end, so one failure leaves the others alone.
TEST_P(RoutineThrows, EveryRoutineAwaitingItFailsAndTheOutermostIsLoggedAndEnded) {
  Fixture f;
  testing::LogCapture logs;
  f.owner.StartRoutine(Top(f.owner, GetParam()));
  f.owner.StartRoutine(WaitThenLog(f.owner, "other", 0.5));
  f.t.Step(1);
  EXPECT_EQ(f.owner.log, (std::vector<std::string>{"thrower start", "other start", "other end"}));
  EXPECT_TRUE(logs.Contains("routine failed: the reply is not a record"));
  EXPECT_EQ(f.t.engine().routines().runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AtOnceOrAfterAWait, RoutineThrows, ::testing::Bool());

}  // namespace
}  // namespace lumora::engine
