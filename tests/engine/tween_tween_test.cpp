// Tweens against the frame clock: timing, delay, callbacks, kill, target death, routines,
// time scale, loops and shakes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Steps a real Engine in frames of a sixteenth of a second, so that a duration such as 0.5 s is a
// whole number of frames, 8 in this case. The tests do not step a tween themselves: the manager
// hooks into the engine's frame, and the checks then look at the object, the handle and the count
// of active tweens. A handle stays usable after its tween has ended or its target is gone.
// Finished without IsComplete means that the tween was stopped before its end.
constexpr float kStep = 0.0625f;  // exact in binary, so elapsed times add up exactly

class TweenTest : public ::testing::Test {
 protected:
  void Frame() {
    engine.BeginFrame(kStep);
    engine.EndFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // The order of these members matters: the manager takes the engine, so it is built after it and
  // destroyed before it, and the box is created once both exist.
  Engine engine;
  TweenManager tweens{engine};
  Object* box = Object::Create("box");
};

TEST_F(TweenTest, ReachesTheExactEndValueWhenItsDurationHasPassed) {
  auto tween = Tweens::LocalMove(box, {3, -2, 0}, 0.5f);
  tween->SetEase(Ease::Linear);
  // Four of eight frames: half the way along a linear curve, so x is 3 * 0.5 = 1.5.
  Frames(4);
  EXPECT_FLOAT_EQ(box->localPosition.x, 1.5f);
  EXPECT_FALSE(tween->IsComplete());
  Frames(4);
  // An exact comparison: the last step must land on the end value itself, with no rounding left
  // over.
  EXPECT_EQ(box->localPosition, Vec3(3, -2, 0));
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_TRUE(tween->Finished());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Tweens::MoveX(box, 1.f, 1.f);
  Frames(8);  // half way
  // OutQuad at half time is 1 - 0.5^2 = 0.75.
  EXPECT_FLOAT_EQ(box->position().x, 0.75f);
}

TEST_F(TweenTest, DelayRunsFirstAndTheStartValueIsReadWhenTheTweenStarts) {
  Tweens::LocalMove(box, {10, 0, 0}, 0.25f)->SetDelay(0.25f).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(box->localPosition.x, 0) << "nothing moves during the delay";
  box->localPosition.x = 4;  // changed before the tween starts
  Frames(2);                 // the delay is over: the tween starts from 4
  EXPECT_EQ(box->localPosition.x, 4);
  Frames(2);
  // Half way from the changed start: 4 + (10 - 4) * 0.5 = 7. A start read when the tween was made
  // would give 5.
  EXPECT_FLOAT_EQ(box->localPosition.x, 7);
  Frames(2);
  EXPECT_EQ(box->localPosition.x, 10);
}

TEST_F(TweenTest, CompletionCallbackRunsOnceAfterTheLastUpdate) {
  int completed = 0, updates = 0;
  float valueAtCompletion = -1;
  Tweens::Scale(box, 2.f, 0.125f)
      ->OnUpdate([&] { ++updates; })
      .OnComplete([&] {
        ++completed;
        valueAtCompletion = box->localScale.x;
      });
  // 0.125 s is two frames, hence two updates; the other four frames must add neither an update nor
  // a second completion.
  Frames(6);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(valueAtCompletion, 2);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
  int completed = 0;
  auto stopped = Tweens::MoveY(box, 8.f, 1.f);
  stopped->OnComplete([&] { ++completed; });
  Frames(4);
  const float y = box->position().y;
  stopped->Kill();
  // Twenty frames are 1.25 s, well past the end the tween would have had.
  Frames(20);
  EXPECT_EQ(box->position().y, y);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(stopped->Finished());
  EXPECT_FALSE(stopped->IsComplete());

  auto finished = Tweens::Rotate(box, 90.f, 1.f);
  finished->OnComplete([&] { ++completed; });
  Frame();
  finished->Kill(true);
  // The second call finds the tween finished and must not run the callback again.
  finished->Kill(true);
  EXPECT_EQ(box->localEulerAngles.z, 90);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(finished->IsComplete());
}

TEST_F(TweenTest, KillByTargetOnlyTouchesThatTargetsTweens) {
  Object* other = Object::Create("other");
  Tweens::MoveX(box, 5.f, 1.f);
  Tweens::Scale(box, 3.f, 1.f);
  auto kept = Tweens::MoveX(other, 5.f, 1.f);
  // Gives the number of tweens it killed: the move and the scale of box.
  EXPECT_EQ(Tweens::Kill(box), 2);
  Frames(16);
  EXPECT_EQ(box->position().x, 0);
  EXPECT_EQ(box->localScale, Vec3::one());
  EXPECT_EQ(other->position().x, 5);
  EXPECT_TRUE(kept->IsComplete());
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
  int completed = 0;
  auto tween = Tweens::LocalMove(box, {5, 5, 0}, 0.5f);
  tween->OnComplete([&] { ++completed; });
  Frame();
  Object::Destroy(box);
  Frames(10);  // must not touch the freed object
  EXPECT_TRUE(tween->Finished());
  EXPECT_FALSE(tween->IsComplete());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ATargetDestroyedDuringTheDelayNeverStarts) {
  bool read = false;
  // The getter runs when the tween starts, so the flag shows whether it ever did. Twenty frames
  // would cover the delay and the duration, 0.75 s together.
  auto tween = Tweens::To<float>(
      box, [&] { read = true; return 0.f; }, [](float) {}, 1.f, 0.25f);
  tween->SetDelay(0.5f);
  Object::Destroy(box);
  Frames(20);
  EXPECT_FALSE(read);
  EXPECT_TRUE(tween->Finished());
}

class Awaiter : public Component {
 public:
  double resumedAt = -1;
  Routine Run() {
    // Suspends the routine until the tween is over; resumedAt keeps its -1 until then. After three
    // frames 0.1875 s have passed, and the fourth reaches 0.25 s.
    co_await Tweens::MoveX(gameObject(), 5.f, 0.25f);
    resumedAt = Time::time;
  }
};

TEST_F(TweenTest, ARoutineAwaitingATweenResumesInTheFrameItCompletes) {
  auto* awaiter = box->AddComponent<Awaiter>();
  awaiter->StartRoutine(awaiter->Run());
  Frames(3);
  EXPECT_EQ(awaiter->resumedAt, -1);
  Frame();
  EXPECT_DOUBLE_EQ(awaiter->resumedAt, 0.25);
  EXPECT_EQ(box->position().x, 5);
}

// Starts a tween from Update, before the tweens of the same frame step.
class Starter : public Component {
 public:
  double madeAt = -1, completedAt = -1;

 protected:
  void Update() override {
    // A negative madeAt means no tween was made yet, so later updates do not add more.
    if (madeAt >= 0) return;
    madeAt = Time::time;
    Tweens::MoveX(gameObject(), 1.f, 0.25f)->OnComplete([this] { completedAt = Time::time; });
  }
};

TEST_F(TweenTest, ATweenMadeDuringUpdateLastsItsDurationOnTheClock) {
  auto* starter = box->AddComponent<Starter>();
  Frame();
  EXPECT_EQ(box->position().x, 0) << "not stepped in the frame it was made in";
  // Four more frames make the full 0.25 s. Had the tween been stepped in its first frame too, it
  // would have completed one frame early.
  Frames(4);
  EXPECT_DOUBLE_EQ(starter->completedAt, starter->madeAt + 0.25);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
  Time::timeScale = 0;
  Object* other = Object::Create("other");
  auto unscaled = Tweens::MoveX(box, 1.f, 0.5f);
  unscaled->SetUpdate(true);
  auto scaled = Tweens::MoveX(other, 1.f, 0.5f);
  // The unscaled tween uses up its 0.5 s here, while the scaled one gains no time and later needs
  // all eight frames for itself.
  Frames(8);
  EXPECT_TRUE(unscaled->IsComplete());
  EXPECT_EQ(box->position().x, 1);
  EXPECT_EQ(other->position().x, 0);
  // timeScale is static, so it has to be put back for whatever runs next.
  Time::timeScale = 1;
  Frames(8);
  EXPECT_EQ(other->position().x, 1);
}

TEST_F(TweenTest, TheLaterOfTwoTweensOnOneValueWins) {
  Tweens::MoveX(box, -4.f, 0.5f);
  Tweens::MoveX(box, 4.f, 0.5f);
  // Both tweens write x in each frame, so the one made later has the last word.
  Frames(8);
  EXPECT_EQ(box->position().x, 4);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndInfiniteLoopsRunUntilKilled) {
  auto yoyo = Tweens::LocalMove(box, {2, 0, 0}, 0.25f);
  // The count is of single passes, here one out and one back of 0.25 s each. The tween therefore
  // completes at its start value, 0.
  yoyo->SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
  Frames(4);
  EXPECT_EQ(box->localPosition.x, 2);
  Frames(2);
  EXPECT_FLOAT_EQ(box->localPosition.x, 1);
  Frames(2);
  EXPECT_EQ(box->localPosition.x, 0);
  EXPECT_TRUE(yoyo->IsComplete());

  auto forever = Tweens::Scale(box, 2.f, 0.25f);
  forever->SetLoops(-1);
  // 100 frames are 6.25 s, or 25 passes of 0.25 s.
  Frames(100);
  EXPECT_TRUE(forever->IsActive());
  forever->Kill();
  EXPECT_TRUE(forever->Finished());
}

TEST_F(TweenTest, GenericToTweensColorsAndVectorsOfAnyTarget) {
  Color tint = Color::white();
  Vec2 anchor{0, 0};
  // The box only ties the tween to a lifetime; the values live in locals captured by reference,
  // which must outlast the tween.
  Tweens::To<Color>(box, [&] { return tint; }, [&](Color c) { tint = c; }, Color::clear(), 0.25f);
  Tweens::To(box, [&] { return anchor; }, [&](Vec2 v) { anchor = v; }, Vec2{10, 20}, 0.25f);
  Frames(4);
  EXPECT_EQ(tint, Color::clear());
  EXPECT_EQ(anchor, Vec2(10, 20));
}

TEST_F(TweenTest, ATweenMadeByACompletionCallbackStartsOnTheNextFrame) {
  TweenHandle second;
  Tweens::MoveX(box, 1.f, 0.0625f)->OnComplete([&] {
    second = Tweens::MoveY(box, 1.f, 0.0625f);
  });
  // Completes the first tween and makes the second, whose own single frame must not be spent yet.
  Frame();
  ASSERT_TRUE(second);
  EXPECT_EQ(box->position().y, 0);
  Frame();
  EXPECT_EQ(box->position().y, 1);
}

struct ShakeCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  TweenHandle (*start)(Object*);
  // Picks the vector of the object that this kind of shake moves, so one test body serves all
  // cases.
  Vec3 Object::*member;
  float strength;
};

class ShakeTest : public TweenTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeTest, SwingsWithinItsStrengthAndEndsExactlyAtItsStart) {
  const ShakeCase& c = GetParam();
  // None of the three start values is a plain zero or one, so a shake that ended at a default
  // instead of its start would fail.
  box->localScale = {1.5f, 1.5f, 1};
  box->localPosition = {2, 3, 0};
  box->localEulerAngles = {0, 0, 30};
  const Vec3 start = box->*c.member;
  auto shake = c.start(box);
  float largest = 0;
  // 0.3 s / 0.0625 s is 4.8, so the fifth frame is the one that completes the shake.
  for (int i = 0; i < 5; ++i) {
    Frame();
    largest = std::max(largest, ((box->*c.member) - start).Length());
  }
  EXPECT_GT(largest, 0.f) << "it moved";
  EXPECT_LE(largest, c.strength + 1e-4f);
  EXPECT_TRUE(shake->IsComplete());
  EXPECT_EQ(box->*c.member, start);
}

INSTANTIATE_TEST_SUITE_P(
    Shakes, ShakeTest,
    ::testing::Values(
        ShakeCase{"Scale", [](Object* o) { return Tweens::ShakeScale(o, 0.3f, 0.4f, 10, 90, true); },
                  &Object::localScale, 0.4f},
        ShakeCase{"Position", [](Object* o) { return Tweens::ShakePosition(o, 0.3f, 2.f, 20, 45, false); },
                  &Object::localPosition, 2.f},
        ShakeCase{"Rotation", [](Object* o) { return Tweens::ShakeRotation(o, 0.3f, 15.f); },
                  &Object::localEulerAngles, 15.f}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TweenTest, ARotationShakeTurnsOnlyAboutZ) {
  // 0.5 s is eight frames, so the loop checks x and y in each frame of the shake, the last one
  // included.
  Tweens::ShakeRotation(box, 0.5f, 20.f);
  for (int i = 0; i < 8; ++i) {
    Frame();
    EXPECT_EQ(box->localEulerAngles.x, 0);
    EXPECT_EQ(box->localEulerAngles.y, 0);
  }
}

TEST(TweenManagerLifetime, RemainingTweensAreKilledWhenTheManagerGoes) {
  Engine engine;
  Object* box = Object::Create("box");
  TweenHandle tween;
  {
    // The inner scope ends the manager while the engine, the box and the handle live on; its
    // destructor has to finish the tween without moving the box.
    TweenManager tweens(engine);
    tween = Tweens::MoveX(box, 1.f, 1.f);
  }
  EXPECT_TRUE(tween->Finished());
  EXPECT_FALSE(TweenManager::Exists());
  engine.BeginFrame(kStep);  // the manager's frame hook is gone with it
  engine.EndFrame();
  EXPECT_EQ(box->position().x, 0);
}

}  // namespace
