// Every routine wait, time scale 0, and routines stopped with their component.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Starts routines on a component and reads its step counter after a known number of 0.02 s frames
// to see how far each has come. The routines write step only after a wait has ended, so an
// unchanged value means still waiting. Tests that use the counter twice set it back by hand. The
// engine's routine count shows whether finished or stopped routines are really let go.
class Waiter : public Component {
 public:
  int step = 0;
  bool flag = false;
  Routine Frames() { co_await NextFrame{}; step = 1; co_await NextFrame{}; step = 2; }
  Routine EndOfFrameThenMore() { co_await EndOfFrame{}; step = 1; }
  Routine Scaled() { co_await Seconds{0.1f}; step = 1; }
  Routine Real() { co_await RealSeconds{0.1f}; step = 1; }
  Routine WaitUntil() { co_await Until{[this] { return flag; }}; step = 1; }
  Routine WaitWhile() { co_await While{[this] { return !flag; }}; step = 1; }
  // Adds 10 where Parent adds 1, so a step of 11 proves that both ran to their end.
  Routine Child() { co_await Seconds{0.05f}; step += 10; }
  Routine Parent() { co_await Child(); step += 1; }
  Routine Forever() { for (;;) { co_await NextFrame{}; ++step; } }
};

class RoutineTest : public ::testing::Test {
 protected:
  void Frame() { engine.BeginFrame(0.02f); engine.EndFrame(); }
  void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }
  Engine engine;
  Waiter* w = Object::Create("w")->AddComponent<Waiter>();
};

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  w->StartRoutine(w->Frames());
  EXPECT_EQ(w->step, 0);
  Frame();
  EXPECT_EQ(w->step, 1);
  Frame();
  EXPECT_EQ(w->step, 2);
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
  // The routine is started between the two halves of a frame, so the EndFrame below is the first
  // chance to resume it.
  engine.BeginFrame(0.02f);
  w->StartRoutine(w->EndOfFrameThenMore());
  EXPECT_EQ(w->step, 0);
  engine.EndFrame();
  EXPECT_EQ(w->step, 1);
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealSecondsDoNot) {
  Time::timeScale = 0;
  w->StartRoutine(w->Scaled());
  // Twenty frames are 0.4 s of real time, four times the wait, yet none of it counts at scale 0.
  Frames(20);
  EXPECT_EQ(w->step, 0) << "scaled waits stand still at time scale 0";
  Time::timeScale = 1;
  // Four frames give 0.08 s of the 0.1 s wait and two more give 0.12 s. The fifth, which lands on
  // the limit itself, is not checked because of rounding.
  Frames(4);
  EXPECT_EQ(w->step, 0);
  Frames(2);
  EXPECT_EQ(w->step, 1);

  w->step = 0;
  Time::timeScale = 0;
  w->StartRoutine(w->Real());
  Frames(6);
  EXPECT_EQ(w->step, 1);
}

TEST_F(RoutineTest, UntilAndWhileWaitForTheCondition) {
  w->StartRoutine(w->WaitUntil());
  Frames(3);
  EXPECT_EQ(w->step, 0);
  w->flag = true;
  Frame();
  EXPECT_EQ(w->step, 1);
  w->step = 0;
  w->flag = false;
  w->StartRoutine(w->WaitWhile());
  Frames(3);
  EXPECT_EQ(w->step, 0);
  w->flag = true;
  Frame();
  EXPECT_EQ(w->step, 1);
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItToFinish) {
  w->StartRoutine(w->Parent());
  Frames(2);
  EXPECT_EQ(w->step, 0);
  // The child's 0.05 s is not over at 0.04 s but is by the third frame, at 0.06 s. The fourth
  // leaves room for the parent to go on.
  Frames(2);
  EXPECT_EQ(w->step, 11);
}

TEST_F(RoutineTest, StoppedWithTheirComponentOrObject) {
  w->StartRoutine(w->Forever());
  Frames(2);
  EXPECT_EQ(w->step, 2);
  w->gameObject()->SetActive(false);
  EXPECT_EQ(engine.routines().Count(), 0u);
  w->gameObject()->SetActive(true);
  w->StartRoutine(w->Forever());
  RoutineId id = w->StartRoutine(w->Forever());
  w->StopRoutine(id);
  // One of the two new routines was stopped, so one is left. A count of 2 would mean that
  // activating the object had revived the routine dropped with its deactivation.
  EXPECT_EQ(engine.routines().Count(), 1u);
  Object::Destroy(w->gameObject());
  // Destruction happens at the end of a frame, so the routine goes only once this has run.
  Frame();
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
  w->gameObject()->SetActive(false);
  EXPECT_FALSE(w->StartRoutine(w->Forever()));
}

}  // namespace
