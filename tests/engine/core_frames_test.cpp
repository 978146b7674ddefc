// When the world wants a frame: it rests while nothing changes, wakes for timed waits and
// delayed destroys, keeps frames coming for motion, and lets looping decoration rest.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// A sixteenth of a second is exact in binary, so added steps gather no rounding error and 16
// frames make exactly one second.
constexpr float kStep = 0.0625f;
// What NextFrameDue gives when nothing is pending. Infinity equals itself, so the tests can
// compare it exactly.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Each routine waits in its own way and then adds one to woke, so a test can see whether the wait
// has ended. Parent waits on Scaled, and both count, so it brings woke to 2.
class Sleeper : public Component {
 public:
  bool flag = false;
  int woke = 0;
  Routine Scaled(float s) { co_await Seconds{s}; ++woke; }
  Routine Real(float s) { co_await RealSeconds{s}; ++woke; }
  Routine Polled() { co_await Until{[this] { return flag; }}; ++woke; }
  Routine Parent(float s) { co_await Scaled(s); ++woke; }
};

// The members build on each other in the order they are declared: the tween manager takes the
// engine, and the sleeper is added to the box. Moving engine below the others would hand them an
// engine not yet constructed.
class FramesTest : public ::testing::Test {
 protected:
  void Frames(int n = 1, float step = kStep) {
    while (n-- > 0) {
      engine.BeginFrame(step);
      engine.EndFrame();
    }
  }
  // Frames until nothing more is wanted now (the frames after a change); false if that never
  // comes within a second.
  bool Settle() {
    // Sixteen steps of kStep are the one second allowed. A frame due later does not count as
    // wanted now, so a world with a timed wait still pending settles too.
    for (int i = 0; i < 16; ++i) {
      if (!Wanted()) return true;
      Frames();
    }
    return false;
  }
  bool Wanted() const { return engine.NextFrameDue() <= Time::unscaledTime; }
  // This is infinite for a world at rest, so it may serve as a frame's step only when a wake is
  // known to be pending.
  double WakesIn() const { return engine.NextFrameDue() - Time::unscaledTime; }

  Engine engine;
  TweenManager tweens{engine};
  Object* box = Object::Create("box");
  Sleeper* sleeper = box->AddComponent<Sleeper>();
};

TEST_F(FramesTest, AStillWorldRestsAndChangesToItAskForTheNextFrame) {
  ASSERT_TRUE(Settle());
  EXPECT_EQ(engine.NextFrameDue(), kNever);
  // The changes run in this order on the same world. The box is deactivated before it is
  // activated, so both really flip its state, and settling after each one makes sure the next
  // starts from rest.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"an object made", [] { Object::Create("new"); }},
      {"an object deactivated", [this] { box->SetActive(false); }},
      {"an object activated", [this] { box->SetActive(true); }},
      {"an object destroyed", [] { Object::Destroy(Object::Create("doomed")); }},
      {"frames asked for", [this] { engine.RequestFrames(); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(Wanted()) << what;
    EXPECT_TRUE(Settle()) << what;
    EXPECT_EQ(engine.NextFrameDue(), kNever) << what;
  }
}

TEST_F(FramesTest, TimedWaitsWakeTheRestingWorldWhenTheyEnd) {
  struct Case {
    const char* what;
    float timeScale;
    std::function<void(Sleeper&)> start;
    double wakesIn;
  };
  // wakesIn is in real seconds, whatever clock the wait uses. Two scaled seconds at half speed
  // take 2 / 0.5 = 4 real ones, RealSeconds ignores the scale and takes 2, and with the scale at 0
  // a scaled wait gives no time to wake at all.
  const Case cases[] = {
      {"Seconds", 1, [](Sleeper& s) { s.StartRoutine(s.Scaled(2)); }, 2},
      {"Seconds at half speed", 0.5f, [](Sleeper& s) { s.StartRoutine(s.Scaled(2)); }, 4},
      {"RealSeconds at half speed", 0.5f, [](Sleeper& s) { s.StartRoutine(s.Real(2)); }, 2},
      {"a child routine's Seconds", 1, [](Sleeper& s) { s.StartRoutine(s.Parent(2)); }, 2},
      {"a delayed destroy", 1, [](Sleeper& s) { Object::Destroy(s.gameObject(), 3); }, 3},
      {"Seconds with the clock stopped", 0, [](Sleeper& s) { s.StartRoutine(s.Scaled(2)); }, kNever},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Time::timeScale = c.timeScale;
    // Held through a Ref because the delayed destroy removes the object during the test; the Ref
    // then tests false, where a plain pointer would dangle.
    Ref<Sleeper> s = Object::Create("sleeper")->AddComponent<Sleeper>();
    // Taken before the wait starts, because settling runs frames that move the clock on. The due
    // time is reckoned from here, not from the moment the world came to rest.
    const double startedAt = Time::unscaledTime;
    c.start(*s);
    ASSERT_TRUE(Settle());
    if (c.wakesIn == kNever) {
      EXPECT_EQ(engine.NextFrameDue(), kNever);
      continue;
    }
    EXPECT_NEAR(engine.NextFrameDue(), startedAt + c.wakesIn, 1e-6);
    // Asleep until then: the step after the sleep is the time that passed, and ends the wait.
    Frames(1, static_cast<float>(WakesIn()));
    // At least one, because the parent routine's case counts twice, once for the child and once
    // for itself.
    if (std::string(c.what) == "a delayed destroy") EXPECT_FALSE(s) << "destroyed on time";
    else EXPECT_GE(s->woke, 1);
    ASSERT_TRUE(Settle());
  }
}

TEST_F(FramesTest, AFrameAskedForLaterWakesOnceThenRests) {
  ASSERT_TRUE(Settle());
  const double askedAt = Time::unscaledTime;
  engine.RequestFrameIn(1);
  engine.RequestFrameIn(3);  // the sooner one counts
  EXPECT_FALSE(Wanted()) << "no frames in between";
  EXPECT_NEAR(engine.NextFrameDue(), askedAt + 1, 1e-6);
  Frames(1, static_cast<float>(WakesIn()));
  ASSERT_TRUE(Settle());
  // The request for 3 s is not kept for later: it would still lie ahead here and show as a finite
  // due time.
  EXPECT_EQ(engine.NextFrameDue(), kNever) << "woken once, then at rest";
}

TEST_F(FramesTest, PolledWaitsAndTweensKeepFramesComingUntilTheyEnd) {
  ASSERT_TRUE(Settle());
  sleeper->StartRoutine(sleeper->Polled());
  // 30 frames are 1.875 s, longer than the second that Settle allows, so frames still wanted now
  // come from the waiting condition and not from starting the routine.
  Frames(30);
  EXPECT_TRUE(Wanted()) << "a condition is looked at every frame";
  sleeper->flag = true;
  ASSERT_TRUE(Settle());
  EXPECT_EQ(sleeper->woke, 1);

  Tweens::MoveX(box, 5, 1);
  // The tween lasts 16 steps of a sixteenth. Each frame up to the last must be asked for while it
  // is still moving.
  for (int i = 0; i < 16; ++i) {
    EXPECT_TRUE(Wanted()) << "frame " << i << " of a 1 s tween";
    Frames();
  }
  ASSERT_TRUE(Settle());
  EXPECT_FLOAT_EQ(box->position().x, 5);
}

TEST_F(FramesTest, LoopingDecorationRestsAFewSecondsAfterTheLastStir) {
  // With -1 loops the tween never ends, so the world can only come to rest because looping motion
  // stops asking for frames.
  Tweens::Scale(box, 1.1f, 1)->SetLoops(-1, LoopType::Yoyo);
  engine.Stir();
  const int restAfter = static_cast<int>(Engine::kDecorationSeconds / kStep);
  // The loop stops one frame short of the limit, and Settle then steps over it, so the test does
  // not depend on which frame exactly is the last.
  for (int i = 0; i < restAfter - 1; ++i) {
    ASSERT_TRUE(Wanted()) << "frame " << i;
    Frames();
  }
  ASSERT_TRUE(Settle());
  EXPECT_EQ(engine.NextFrameDue(), kNever);
  engine.Stir();  // a touch: it plays again
  EXPECT_TRUE(Wanted());
  Frames();
  // Looked at again after a frame, since one stir has to keep the loop playing and not bring just
  // a single frame.
  EXPECT_TRUE(Wanted());
}

}  // namespace

// A change inside a DamageScope asks for a frame that draws again only the scope's rectangle;
// anything else that changes, or frames wanted for a while, makes the frame whole.
TEST_F(FramesTest, AChangeInADamageScopeRedrawsOnlyItsRectangle) {
  const Rect row{10, 20, 100, 30}, other{200, 20, 50, 30};
  struct Case {
    const char* what;
    std::function<void()> change;
    std::optional<Rect> redraw;
  };
  const Case cases[] = {
      {"a change in one scope", [&] { Engine::DamageScope scope(row); Engine::MarkChanged(); }, row},
      {"changes in two scopes",
       [&] {
         { Engine::DamageScope scope(row); Engine::MarkChanged(); }
         // The braces above close the first scope before this one opens, so the scopes follow each
         // other and do not nest. In the next case the same braces leave the second change in no
         // scope.
         Engine::DamageScope scope(other);
         Engine::MarkChanged();
       },
       Rect::Union(row, other)},
      {"and a change outside",
       [&] {
         { Engine::DamageScope scope(row); Engine::MarkChanged(); }
         Engine::MarkChanged();
       },
       std::nullopt},
      {"frames asked for a while in a scope", [&] { Engine::DamageScope scope(row); engine.RequestFrames(1); }, std::nullopt},
      {"nothing at all", [] {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frames(20);  // past any frames still wanted
    engine.FrameDrawn(engine.framesWantedUntil());
    c.change();
    // Only the cases with a rectangle must want a frame. The others expect nullopt, and among them
    // is the one where nothing changes and no frame need be due.
    if (c.redraw) {
      EXPECT_TRUE(Wanted()) << "the change asks for a frame";
    }
    Frames();
    // Read after the frame has run and before it is reported as drawn. No rectangle means that the
    // whole picture is drawn.
    EXPECT_EQ(engine.Redraw(), c.redraw);
    engine.FrameDrawn(engine.framesWantedUntil());
  }
}
