// The picture's pan and zoom: the gesture state table driven event by event, and the geometry
// of moves, pinches, the wheel and keeping the content over the viewport.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CbnFixtures.h"
#include "colorbynumber/game/PictureScrollArea.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::PictureColoring {
namespace {

using State = PictureScrollArea::State;
using engine::Vec2;

// A 400 x 400 viewport in the middle of a 1000 x 1000 screen, its content just as big.
class PictureScrollAreaTest : public ::testing::Test {
 protected:
  // The viewport covers screen points 300 to 700 on both axes, with its centre at (500, 500). At
  // zoom 1 the content is exactly as large, so it has no room to move until it is zoomed.
  PictureScrollAreaTest() {
    engine::Object* canvas = cbntest::OverlayCanvas();
    engine::Object* view = engine::Object::Create("Viewport", canvas);
    view->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({400, 400});
    content = engine::Object::Create("Content", view)->AddComponent<engine::ui::RectTransform>();
    content->SetSizeDelta({400, 400});
    area = view->AddComponent<PictureScrollArea>();
    area->content = content;
    area->maxZoom = 3;
    area->OnClick = [this](Vec2 p) { clicks.push_back(p); };
    area->OnDragStart = [this](Vec2) { ++dragStarts; };
    area->OnDragEnd = [this] { ++dragEnds; };
    world.Frame();
  }

  // The tests call the handlers directly with these events, so no event system or hit test takes
  // part, and positions outside the viewport are accepted too.
  engine::ui::PointerEventData Event(int id, Vec2 p) {
    engine::ui::PointerEventData e(nullptr);
    e.pointerId = id;
    e.position = p;
    return e;
  }
  void Down(int id, Vec2 p) { auto e = Event(id, p); area->OnPointerDown(e); }
  void Begin(int id, Vec2 p) { auto e = Event(id, p); area->OnBeginDrag(e); }
  void Drag(int id, Vec2 p) { auto e = Event(id, p); area->OnDrag(e); }
  void Up(int id, Vec2 p) { auto e = Event(id, p); area->OnPointerUp(e); }
  // Counts 0.02 s for each frame, so Wait(1.1f) runs about 55 of them.
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) world.Frame();
  }
  // "d0" finger 0 down, "b0" its drag begins, "m0" it drags 30 px right, "u0" up,
  // "w1.2" waits 1.2 s. Fingers start 100 px apart.
  void Play(const std::string& events) {
    std::istringstream in(events);
    std::string token;
    while (in >> token) {
      const char op = token[0];
      // Handled before the finger is read, since the text after "w" is a time and not a finger.
      if (op == 'w') {
        Wait(std::stof(token.substr(1)));
        continue;
      }
      // A single digit, which must be 0 to 2 to stay inside fingers.
      const int id = token[1] - '0';
      // A reference, so a finger's position carries over from token to token: "m0 m0" ends 60 px
      // to the right. Only "d" sets it back to the start.
      Vec2& at = fingers[id];
      if (op == 'd') at = {450.f + 100.f * id, 500};
      // Moves the stored position before the event is sent, so OnDrag gets the new one.
      if (op == 'm') at.x += 30;
      if (op == 'd') Down(id, at);
      if (op == 'b') Begin(id, at);
      if (op == 'm') Drag(id, at);
      if (op == 'u') Up(id, at);
    }
  }
  // The content point under a screen point, in content units.
  Vec2 ContentPointUnder(Vec2 screen) { return content->gameObject()->InverseTransformPoint(screen); }

  cbntest::EngineWorld world;
  engine::ui::RectTransform* content = nullptr;
  PictureScrollArea* area = nullptr;
  std::vector<Vec2> clicks;
  int dragStarts = 0, dragEnds = 0;
  Vec2 fingers[3];
};

TEST_F(PictureScrollAreaTest, GesturesFollowTheStateTable) {
  struct Case {
    const char* name;
    const char* events;
    State state;
    size_t pointers;
    size_t clicks;
    int dragStarts, dragEnds;
  };
  // The rows place the long-press delay between 0.5 s and 1.1 s. One press ends as a click, a pan,
  // a pinch or a drag, and once it has left Click its release no longer counts as a tap.
  // dragStarts and dragEnds count long-press drags only; a pan leaves both at 0.
  const Case cases[] = {
      {"a press waits as a click", "d0", State::Click, 1, 0, 0, 0},
      {"a quick tap", "d0 u0", State::None, 0, 1, 0, 0},
      {"a finger moving pans", "d0 b0 m0", State::Move, 1, 0, 0, 0},
      {"a pan released is no tap", "d0 b0 m0 u0", State::None, 0, 0, 0, 0},
      {"a second finger pinches", "d0 d1", State::Pinch, 2, 0, 0, 0},
      {"a second finger during a pan pinches", "d0 b0 m0 d1", State::Pinch, 2, 0, 0, 0},
      {"a third finger plays no part", "d0 d1 d2", State::Pinch, 2, 0, 0, 0},
      {"lifting a pinch finger pans on", "d0 d1 u1", State::Move, 1, 0, 0, 0},
      {"a long press becomes a drag", "d0 w1.1", State::Drag, 1, 0, 1, 0},
      {"a long press released is no tap", "d0 w1.1 u0", State::None, 0, 0, 1, 1},
      {"a press shorter than the delay still taps", "d0 w0.5 u0", State::None, 0, 1, 0, 0},
      {"a finger never pressed is ignored", "u1 b1 m1", State::None, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one area and several end with fingers still down, so the gesture state and
    // the recorders are cleared before each.
    area->ResetObj();
    clicks.clear();
    dragStarts = dragEnds = 0;
    Play(c.events);
    EXPECT_EQ(area->state(), c.state);
    EXPECT_EQ(area->pointers().size(), c.pointers);
    EXPECT_EQ(clicks.size(), c.clicks);
    EXPECT_EQ(dragStarts, c.dragStarts);
    EXPECT_EQ(dragEnds, c.dragEnds);
  }
}

TEST_F(PictureScrollAreaTest, ATapReportsItsReleasePositionAndADragNeverPans) {
  Down(0, {480, 520});
  Up(0, {482, 521});
  ASSERT_EQ(clicks.size(), 1u);
  // The release position is reported, 482, not the 480 of the press. The 2 px between them do not
  // spoil the tap.
  EXPECT_EQ(clicks[0].x, 482);
  // Zoom 2 gives the content room to pan. At zoom 1 it could not move anyway, and the last check
  // would prove nothing.
  area->SetCurrentZoom(2);
  Down(0, {500, 500});
  // Longer than the long-press delay, so the press is now a Drag and the 60 px that follow must
  // not pan.
  Wait(1.1f);
  Drag(0, {560, 500});
  EXPECT_EQ(content->anchoredPosition().x, 0) << "a drag gesture leaves the picture alone";
}

TEST_F(PictureScrollAreaTest, APinchZoomsAroundTheSecondFingerUpToTheMaximum) {
  Down(0, {450, 500});
  Down(1, {550, 500});
  // Taken before the pinch at the place where finger 1 will end up: the content under the finger's
  // new position is what has to stay still.
  const Vec2 before = ContentPointUnder({650, 500});
  Drag(1, {650, 500});  // 100 px further apart at zoom 1 and 0.01 per pixel
  EXPECT_FLOAT_EQ(area->CurrentZoom(), 2);
  const Vec2 after = ContentPointUnder({650, 500});
  EXPECT_NEAR(after.x, before.x, 0.01f);
  EXPECT_NEAR(after.y, before.y, 0.01f);
  // The fingers go from 200 to 500 px apart, so the zoom would be 2 + 300 * 0.01 = 5 without the
  // cap.
  Drag(1, {950, 500});
  EXPECT_FLOAT_EQ(area->CurrentZoom(), 3) << "capped at maxZoom";
}

TEST_F(PictureScrollAreaTest, LiftingOnePinchFingerPansOnWithoutAJump) {
  Down(0, {450, 500});
  Down(1, {550, 500});
  Drag(1, {650, 500});
  Up(1, {650, 500});
  ASSERT_EQ(area->state(), State::Move);
  // The zoom to 2 around x = 650, which is 150 right of the centre, has put the content at about
  // -150. The next 10 px stay within the 200 of slack and are not clamped.
  const Vec2 start = content->anchoredPosition();
  // The move counts from finger 0's own last position, (450, 500). Counting from the lifted finger
  // at (650, 500) would make the picture jump by some 200 px.
  Drag(0, {440, 490});
  EXPECT_NEAR(content->anchoredPosition().x, start.x - 10, 0.01f);
  EXPECT_NEAR(content->anchoredPosition().y, start.y - 10, 0.01f);
}

TEST_F(PictureScrollAreaTest, TheContentAlwaysCoversTheViewport) {
  area->SetCurrentZoom(2);  // 800 x 800 over 400 x 400: 200 of slack each way
  Down(0, {500, 500});
  Begin(0, {500, 500});
  Drag(0, {600, 450});
  EXPECT_EQ(content->anchoredPosition(), (Vec2{100, -50}));
  // 500 px right and 400 down of the start, both beyond the slack of 200, so each axis is clamped
  // on its own.
  Drag(0, {1000, 100});
  EXPECT_EQ(content->anchoredPosition(), (Vec2{200, -200})) << "stopped at the viewport's left and top edges";
  Drag(0, {0, 900});
  EXPECT_EQ(content->anchoredPosition(), (Vec2{-200, 200}));
  // Back at zoom 1 from a corner, the content is pushed back over the whole viewport.
  Up(0, {0, 900});
  // The argument is a factor: 2 * 0.1 = 0.2 is raised to the smallest zoom, 1. There the slack is
  // (400 - 400) / 2 = 0, so (0, 0) is the only position left.
  area->ZoomBy(0.1f, {500, 500});
  EXPECT_EQ(area->CurrentZoom(), 1);
  EXPECT_EQ(content->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(PictureScrollAreaTest, TheWheelZoomsAroundThePointer) {
  // Off the viewport's centre on both axes, so zooming around the centre instead would show as a
  // shift.
  const Vec2 pointer{620, 560};
  const Vec2 before = ContentPointUnder(pointer);
  auto e = Event(-1, pointer);
  e.scrollDelta = {0, 2};
  area->OnScroll(e);
  // A scroll of 2 applies the step twice, by multiplication.
  EXPECT_NEAR(area->CurrentZoom(), area->wheelZoomStep * area->wheelZoomStep, 1e-4f);
  const Vec2 after = ContentPointUnder(pointer);
  EXPECT_NEAR(after.x, before.x, 0.01f);
  EXPECT_NEAR(after.y, before.y, 0.01f);
}

TEST_F(PictureScrollAreaTest, TouchesDuringAnAnimationOrWhileDisabledAreIgnored) {
  // The target is content position (-100, 50) at zoom 2, within the slack of 200, so no clamping
  // alters it.
  area->ZoomTo(-100, 50, 2);
  Down(0, {500, 500});
  // The press is dropped, not kept for later: the finger does not count as down after the
  // animation either.
  EXPECT_TRUE(area->pointers().empty());
  // Outlasts the animation, which then has to rest on the exact target.
  Wait(0.6f);
  EXPECT_FALSE(area->isAnimating());
  EXPECT_FLOAT_EQ(area->CurrentZoom(), 2);
  EXPECT_EQ(content->anchoredPosition(), (Vec2{-100, 50}));
  area->DisableTouch = true;
  Down(0, {500, 500});
  Up(0, {500, 500});
  EXPECT_TRUE(area->pointers().empty());
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace Plumwick::PictureColoring
