// The event system through real input: hit tests, clicks, toggles, scroll views, triggers and
// keyboard navigation, frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {
namespace {

// Drives the UI event system by writing raw pointer, key and wheel input into the global input
// state and then running whole engine frames, so hit testing, clicks, drags and selection go
// through the path a running app uses. Tests build their controls on a 1080 x 1920 canvas and use
// the same numbers for control positions and for pointer positions, with (540, 960) in the middle.
// The gesture helpers each feed one input and run a frame, so their order is also the timing. The
// scroll fixture further down adds a ready-made list on top of this.
class UiEventsTest : public ::testing::Test {
 protected:
  // The screen size is set before the canvases are made, and input starts from a fresh state
  // because it is shared by the whole process.
  UiEventsTest() {
    Screen::SetSizeWithoutDevice(1080, 1920);
    Input::state() = InputState{};
    Object::Create("EventSystem")->AddComponent<EventSystem>();
    canvas = MakeCanvas("Canvas", 0);
  }
  // Clears whatever a test left held, such as the Right key in the key repeat test, so the next
  // test doesn't start with it down.
  ~UiEventsTest() override { Input::state() = InputState{}; }

  // A higher order puts the canvas in front for hit tests, whatever order the canvases are created
  // in.
  Object* MakeCanvas(const char* name, int order) {
    Object* o = Object::Create(name);
    o->AddComponent<Canvas>()->sortingOrder = order;
    o->AddComponent<CanvasScaler>();
    return o;
  }
  // An image at a canvas position (centre) and size.
  Image* MakeImage(Object* parent, const std::string& name, Vec2 center, Vec2 size) {
    // Later siblings lie in front of earlier ones, so the order of the calls in a test decides
    // what is on top.
    Object* o = Object::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    auto* parentRect = parent->GetComponent<RectTransform>();
    const Vec2 parentCenter = parentRect ? parentRect->WorldRect().center() : Vec2{};
    // The anchored position is an offset from the parent's centre, which is right only while the
    // new rect keeps centred anchors and pivot. The parent must already have its final place and
    // size.
    rt->SetAnchoredPosition(center - parentCenter);
    return o->AddComponent<Image>();
  }
  // The listener keeps a reference to the counter, so the counter must outlive the button's last
  // click. The button is 200 x 120: at (540, 960) it covers x 440 to 640 and y 900 to 1020.
  Button* MakeButton(Object* parent, const std::string& name, Vec2 center, int& clicks) {
    Image* image = MakeImage(parent, name, center, {200, 120});
    auto* button = image->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }

  // The engine handles the input first, and only then does the input state move on to its next
  // frame. Swapping them would drop a press before the event system saw it. After this returns,
  // the input state therefore already describes the coming frame.
  void Frame(float dt = 1 / 60.f) {
    engine.BeginFrame(dt);
    engine.EndFrame();
    Input::state().BeginFrame();
  }
  void Press(Vec2 p) { Input::state().MouseButton(0, true, p); Frame(); }
  void Move(Vec2 p) { Input::state().MouseMove(p); Frame(); }
  void Release(Vec2 p) { Input::state().MouseButton(0, false, p); Frame(); }
  void Tap(Vec2 p) { Press(p); Release(p); }
  // A drag in steps of one frame each.
  void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
    Press(from);
    // The last move lands on the end point: 540 to 600 in 3 steps visits 560, 580 and 600. The
    // release that follows is one more frame without movement, and the cast keeps the division
    // from rounding down to 0.
    for (int i = 1; i <= steps; ++i) Move(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    if (release) Release(to);
  }
  std::vector<std::string> HitNames(Vec2 p) {
    std::vector<RaycastResult> hits;
    // Tests call this straight after creating objects, with no frame in between, so the canvases
    // must be brought up to date before the ray is cast.
    Canvas::ForceUpdateCanvases();
    EventSystem::current()->RaycastAll(p, hits);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.gameObject->name);
    return names;
  }

  // As a member it is constructed before the fixture's constructor body runs, so the engine exists
  // by the time the first object is created.
  Engine engine;
  Object* canvas;
};

using Names = std::vector<std::string>;

TEST_F(UiEventsTest, HitTestReturnsTopmostFirstAcrossCanvasesAndSiblings) {
  MakeImage(canvas, "Back", {540, 960}, {400, 400});
  MakeImage(canvas, "Front", {540, 960}, {200, 200});
  // Created after Front and the same size, so it would come before it in the list if it were a
  // target.
  MakeImage(canvas, "NotATarget", {540, 960}, {200, 200})->raycastTarget = false;
  Object* popups = MakeCanvas("Popups", 10);
  MakeImage(popups, "Popup", {540, 960}, {100, 100});
  Object* behind = MakeCanvas("Behind", -5);
  MakeImage(behind, "Backdrop", {540, 960}, {1080, 1920});
  EXPECT_EQ(HitNames({540, 960}), (Names{"Popup", "Front", "Back", "Backdrop"}));
  // At x = 690 only Back (340 to 740) and Backdrop are left; Front ends at 640 and Popup at 590.
  EXPECT_EQ(HitNames({540 + 150, 960}), (Names{"Back", "Backdrop"}));
  EXPECT_TRUE(HitNames({10, 10}) == Names{"Backdrop"});
}

TEST_F(UiEventsTest, CanvasGroupsAndInvisibleBlockersDecideWhatIsHit) {
  Image* panel = MakeImage(canvas, "Panel", {540, 960}, {600, 600});
  MakeImage(panel->gameObject(), "Inner", {540, 960}, {100, 100});
  Image* curtain = MakeImage(canvas, "Curtain", {540, 960}, {1080, 1920});
  curtain->SetColor({0, 0, 0, 0});  // fully transparent, still takes the taps
  auto* curtainGroup = curtain->gameObject()->AddComponent<CanvasGroup>();
  EXPECT_EQ(HitNames({540, 960}), (Names{"Curtain", "Inner", "Panel"}));
  curtainGroup->blocksRaycasts = false;
  EXPECT_EQ(HitNames({540, 960}), (Names{"Inner", "Panel"}));
  // A group acts on everything below it: this one sits on Panel, yet it takes Inner out of the
  // hits as well.
  auto* panelGroup = panel->gameObject()->AddComponent<CanvasGroup>();
  panelGroup->blocksRaycasts = false;
  EXPECT_TRUE(HitNames({540, 960}).empty());
  // Child 0 is Inner. Its own group cuts it off from Panel's, so it can be hit again while Panel
  // still can't.
  panel->gameObject()->GetChild(0)->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  EXPECT_EQ(HitNames({540, 960}), (Names{"Inner"}));
}

TEST_F(UiEventsTest, MasksClipHitsToTheViewport) {
  Image* viewport = MakeImage(canvas, "Viewport", {540, 960}, {400, 400});
  viewport->gameObject()->AddComponent<RectMask2D>();
  MakeImage(viewport->gameObject(), "Inside", {540, 960}, {100, 100});
  MakeImage(viewport->gameObject(), "Spilling", {540, 1200}, {100, 300});  // from 1050 to 1350
  // The viewport covers y 760 to 1160, so 1100 is in both it and Spilling, while 1300 is in
  // Spilling alone. Children come before their parent.
  EXPECT_EQ(HitNames({540, 1100}), (Names{"Spilling", "Viewport"}));
  EXPECT_TRUE(HitNames({540, 1300}).empty());  // drawn outside the mask: neither seen nor hit
  EXPECT_EQ(HitNames({540, 960}), (Names{"Inside", "Viewport"}));
}

TEST_F(UiEventsTest, ButtonClicksOnlyWhenReleasedOverIt) {
  int clicks = 0;
  Button* button = MakeButton(canvas, "Play", {540, 960}, clicks);
  const Vec2 inside{540, 960}, outside{900, 300};
  struct Gesture {
    const char* name;
    std::vector<Vec2> path;  // press at the first point, move through, release at the last
    int clicks;
  };
  const Gesture gestures[] = {
      {"tap", {inside, inside}, 1},
      {"slide off and release outside", {inside, outside}, 0},
      {"press outside, release inside", {outside, inside}, 0},
      {"slide off and back", {inside, outside, inside}, 1},
      {"wobble within the button", {inside, inside + Vec2{60, 30}, inside + Vec2{-70, -40}}, 1},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.name);
    clicks = 0;
    Press(g.path.front());
    // Only the points between first and last become moves. A two-point path has none, so its
    // release is what carries the pointer to the new place.
    for (size_t i = 1; i + 1 < g.path.size(); ++i) Move(g.path[i]);
    Release(g.path.back());
    EXPECT_EQ(clicks, g.clicks);
  }
  clicks = 0;
  button->SetInteractable(false);
  Tap(inside);
  EXPECT_EQ(clicks, 0);
  button->SetInteractable(true);
  // The button itself is interactable again here, so it is the group on the canvas above that
  // stops the click.
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  Tap(inside);
  EXPECT_EQ(clicks, 0);
}

// A tap quicker than a frame is seen pressed in one frame and released in the next, so that
// whatever reads the press (a drawing canvas asking whether the UI took it) sees it before
// the click can close the element under it.
TEST_F(UiEventsTest, TapsWithinOneFrameAreSeenPressedThenClick) {
  int clicks = 0;
  MakeButton(canvas, "Play", {540, 960}, clicks);
  Input::state().TouchEvent(3, TouchPhase::Began, {540, 960});
  // Both events arrive before any frame runs; the release is held back to the second frame, so the
  // click comes there and not in the first.
  Input::state().TouchEvent(3, TouchPhase::Ended, {545, 962});
  Frame();
  EXPECT_EQ(clicks, 0);
  Frame();
  EXPECT_EQ(clicks, 1);

  Input::state().simulateTouchWithMouse = false;
  Input::state().MouseButton(0, true, {540, 960});
  Input::state().MouseButton(0, false, {540, 960});
  EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButton(0)) << "the press is seen in its own frame";
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // The engine handles the press in this frame, and the held release is applied when the input
  // state moves on at its end. That is why the button already reads as up while the click count is
  // still 1.
  Frame();
  EXPECT_EQ(clicks, 1) << "no click while still pressed";
  EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the release comes in the next frame";
  EXPECT_FALSE(Input::GetMouseButton(0));
  Frame();
  EXPECT_EQ(clicks, 2);
  Input::state().simulateTouchWithMouse = true;
}

TEST_F(UiEventsTest, PressTintsTheButtonAndReleaseRestoresIt) {
  int clicks = 0;
  Button* button = MakeButton(canvas, "Play", {540, 960}, clicks);
  // With no fade the tint takes its full value at once, so the colours can be compared exactly.
  button->colors.fadeDuration = 0;
  button->navigation.mode = Navigation::Mode::None;  // stays unselected after the tap
  Frame();
  Press({540, 960});
  Frame();
  EXPECT_EQ(button->targetGraphic->rendererColor(), button->colors.pressedColor);
  EXPECT_EQ(button->targetGraphic->color(), Color::white());  // its own colour untouched
  Release({540, 960});
  // The pointer has to leave as well: the normal colour is checked with the button neither pressed
  // nor under the pointer.
  Move({10, 10});
  EXPECT_EQ(button->targetGraphic->rendererColor(), button->colors.normalColor);
  button->SetInteractable(false);
  Frame();
  EXPECT_EQ(button->targetGraphic->rendererColor(), button->colors.disabledColor);
}

TEST_F(UiEventsTest, ToggleGroupKeepsExactlyOneOn) {
  Object* strip = MakeImage(canvas, "Strip", {540, 960}, {1080, 200})->gameObject();
  auto* group = strip->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    Image* swatch = MakeImage(strip, "Swatch " + std::to_string(i), {240.f + 300 * i, 960}, {200, 200});
    // The check mark covers the middle of its swatch and is the topmost hit there, so a tap at the
    // centre must pass from it up to the toggle on its parent.
    Image* check = MakeImage(swatch->gameObject(), "Check", {240.f + 300 * i, 960}, {50, 50});
    auto* t = swatch->gameObject()->AddComponent<Toggle>();
    t->graphic = check;
    t->SetGroup(group);
    t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  toggles[0]->SetIsOn(true);
  Frame();
  // Drops what switching on the first toggle logged, so that only the tap's changes are compared.
  changes.clear();
  Tap({540, 960});
  // The old toggle reports off before the new one reports on; listeners may see a moment with none
  // on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_GT(toggles[0]->graphic->rendererColor().a, 0.f);  // fading out
  EXPECT_LT(toggles[0]->graphic->rendererColor().a, 1.f);
  // Ten more frames, about 0.17 s, are enough for both fades to finish.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(toggles[0]->graphic->rendererColor().a, 0.f);
  EXPECT_EQ(toggles[1]->graphic->rendererColor().a, 1.f);
  changes.clear();
  Tap({540, 960});  // the one that is on cannot be switched off
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_TRUE(changes.empty());
  group->allowSwitchOff = true;
  Tap({540, 960});
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());
}

// The list's offset runs from 0 at its top to 1000 at its end, the 2000 of content less the 1000
// of viewport. It grows as the content moves up, so a finger moving up raises it.
class UiScrollTest : public UiEventsTest {
 protected:
  // A vertical list: a 600 x 1000 viewport centred on the screen, content 2000 high,
  // starting at its top, with a button at the content's top.
  UiScrollTest() {
    Image* view = MakeImage(canvas, "ScrollRectImage", {540, 960}, {600, 1000});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    Object* c = Object::Create("Content", view->gameObject());
    content = c->AddComponent<RectTransform>();
    content->SetAnchors({0, 1}, {1, 1});
    // With pivot and anchors on the top edge, the anchored y is how far the content's top stands
    // above the viewport's top, which is at 1460 on the screen.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 2000});
    scroll->content = content;
    scroll->viewport = view->rectTransform();
    scroll->horizontal = false;
    // Made only after the content has its size, because placement is worked out from the content's
    // centre. It covers y 1300 to 1420, just inside the top of the viewport.
    button = MakeButton(c, "Image 0", {540, 1360}, clicks);
    Frame();
  }
  float y() const { return content->anchoredPosition().y; }

  ScrollRect* scroll;
  RectTransform* content;
  Button* button;
  int clicks = 0;
};

TEST_F(UiScrollTest, DragOnAButtonScrollsTheListInsteadOfClicking) {
  // Without inertia the list stays where the finger left it, so the offset can be compared with
  // the drag's length.
  scroll->inertia = false;
  Drag({540, 1360}, {540, 1410}, 5);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(y(), 50, 0.01f);  // the content stayed under the finger
  EXPECT_NE(button->targetGraphic->rendererColor(), button->colors.pressedColor);  // not left pressed
  Drag({540, 1410}, {543, 1416}, 2);  // the button moved up with the list; under the threshold
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(y(), 50, 0.01f);
}

// The wheel turned down goes on: down a list, and along a row (to the right) as a desktop's
// rows do, so the tool strip's further colours come into view.
TEST_F(UiScrollTest, TheWheelTurnedDownGoesOnDownAListAndAlongARow) {
  // The wheel acts on what lies under the pointer, so the pointer is put over the list first.
  Move({540, 960});
  Input::state().Wheel(-1);
  Frame();
  EXPECT_GT(y(), 0) << "the list moved up: what lies below comes into view";

  // Turns the list into a row: pinned to the left edge, as high as the viewport and 2000 wide. The
  // position is reset too, since the wheel has already moved the content.
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({2000, 0});
  content->SetAnchoredPosition({0, 0});
  scroll->horizontal = true;
  scroll->vertical = false;
  Frame();
  Input::state().Wheel(-1);
  Frame();
  const float along = content->anchoredPosition().x;
  EXPECT_LT(along, 0) << "the row moved left: what lies to the right comes into view";
  Input::state().Wheel(1);
  Frame();
  EXPECT_GT(content->anchoredPosition().x, along) << "and up goes back";
}

TEST_F(UiScrollTest, ClampedStopsAtTheEdges) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->inertia = false;
  Drag({540, 900}, {540, 400}, 10);  // pull the top edge down into view: not allowed
  EXPECT_NEAR(y(), 0, 0.01f);
  // The finger goes up 1300, past the 1000 there is to scroll, so the offset stops at 1000, where
  // the normalized position is 0.
  Drag({540, 500}, {540, 1800}, 10);  // far past the bottom end
  EXPECT_NEAR(y(), 1000, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(UiScrollTest, ElasticOverscrollSpringsBack) {
  Drag({540, 1000}, {540, 700}, 6);
  const float pulled = y();
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -300);  // rubber band: less than the finger moved
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(y(), 0, 0.5f);
  // Compared exactly: the spring must come to a full stop within the second, not just become slow.
  EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(UiScrollTest, FlingCoastsThenStops) {
  Drag({540, 700}, {540, 1000}, 5);  // 60 px per frame upwards
  const float released = y();
  EXPECT_GT(scroll->velocity().y, 1000);
  Frame();
  EXPECT_GT(y(), released);  // inertia carries on
  int frames = 0;
  // Ends once the velocity is zero and a frame has left the offset unchanged. Starting from -1
  // makes sure at least one frame runs, and 600 frames, ten seconds, bound a list that never
  // settles.
  for (float last = -1; (scroll->velocity() != Vec2{} || y() != last) && frames < 600; ++frames) {
    last = y();
    Frame();
  }
  EXPECT_LT(frames, 600);
  EXPECT_NEAR(y(), 1000, 0.5f);  // ran into the end and settled there
  // A press stops a coasting list at once.
  scroll->SetVerticalNormalizedPosition(1);
  Drag({540, 700}, {540, 900}, 5);
  Frame();
  EXPECT_GT(scroll->velocity().y, 100);
  Press({540, 960});
  const float held = y();
  Frame();
  // Exact equality, since even a small drift would mean the list was still coasting under the held
  // finger.
  EXPECT_EQ(y(), held);
  Release({540, 960});
}

TEST_F(UiScrollTest, NormalizedPositionAndValueChanged) {
  std::vector<Vec2> values;
  scroll->onValueChanged.AddListener([&values](Vec2 v) { values.push_back(v); });
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  // 1 is the top and 0 the end, so 0.25 leaves three quarters of the 1000 scrolled: 750.
  EXPECT_NEAR(y(), 750, 0.01f);
  Frame();
  // Stops the test here if nothing was reported, as the next line reads the last element.
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(values.back().y, 0.25f, 1e-4f);
}

TEST_F(UiEventsTest, EventTriggerReceivesPointerAndDragEventsInOrder) {
  Image* area = MakeImage(canvas, "PictureScrollArea", {540, 960}, {800, 800});
  auto* trigger = area->gameObject()->AddComponent<EventTrigger>();
  std::vector<std::string> log;
  const std::pair<EventTriggerType, const char*> watched[] = {
      {EventTriggerType::PointerDown, "down"}, {EventTriggerType::PointerUp, "up"},
      {EventTriggerType::PointerClick, "click"}, {EventTriggerType::BeginDrag, "begin"},
      {EventTriggerType::Drag, "drag"}, {EventTriggerType::EndDrag, "end"}};
  for (auto [type, name] : watched)
    trigger->AddListener(type, [&log, name = std::string(name)](BaseEventData& d) {
      // The cast holds because every type watched here is a pointer or drag event; a type that
      // carries other data can't be added to the list without changing this.
      auto& p = static_cast<PointerEventData&>(d);
      log.push_back(name + "@" + std::to_string(static_cast<int>(p.position.x)));
    });
  Tap({540, 960});
  EXPECT_EQ(log, (std::vector<std::string>{"down@540", "up@540", "click@540"}));
  log.clear();
  // Moves to 560, 580 and 600. The first one both begins the drag and reports it, and on release
  // the pointer up comes before the end of the drag.
  Drag({540, 960}, {600, 960}, 3);
  // No click after a drag, though the release is over the same object.
  EXPECT_EQ(log, (std::vector<std::string>{"down@540", "begin@560", "drag@560", "drag@580", "drag@600", "up@600", "end@600"}));
}

TEST_F(UiEventsTest, ArrowKeysMoveTheSelectionAndSubmitClicks) {
  int left = 0, middle = 0, right = 0, below = 0;
  Button* a = MakeButton(canvas, "Left", {240, 960}, left);
  Button* b = MakeButton(canvas, "Middle", {540, 960}, middle);
  Button* c = MakeButton(canvas, "Right", {840, 960}, right);
  Button* d = MakeButton(canvas, "Below", {540, 600}, below);
  EventSystem* es = EventSystem::current();
  es->firstSelectedGameObject = a->gameObject();
  // One frame down and one frame up, so each call is a single step and no key stays held long
  // enough to repeat.
  auto key = [this](Key k) {
    Input::state().KeyEvent(k, true);
    Frame();
    Input::state().KeyEvent(k, false);
    Frame();
  };
  key(Key::Right);  // nothing selected yet: the first one is
  EXPECT_EQ(es->currentSelectedGameObject(), a->gameObject());
  key(Key::Right);
  EXPECT_EQ(es->currentSelectedGameObject(), b->gameObject());
  key(Key::Right);
  EXPECT_EQ(es->currentSelectedGameObject(), c->gameObject());
  key(Key::Right);  // nothing further right
  EXPECT_EQ(es->currentSelectedGameObject(), c->gameObject());
  key(Key::Left);
  // Left goes from Right back to Middle, and Down from there to Below.
  key(Key::Down);
  EXPECT_EQ(es->currentSelectedGameObject(), d->gameObject());
  key(Key::Return);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(left + middle + right, 0);
  d->SetInteractable(false);  // a disabled control gives up the selection and is skipped
  // The selection is gone at once, without a frame in between.
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
  es->SetSelectedGameObject(b->gameObject());
  key(Key::Down);
  // Below is the only button further down and it is disabled, so the selection stays where it was.
  EXPECT_EQ(es->currentSelectedGameObject(), b->gameObject());
}

TEST_F(UiEventsTest, HeldArrowRepeatsAfterADelay) {
  // Sized up front because each button's listener refers to its own element; growing the vector
  // later could move the elements and leave those references dangling.
  std::vector<int> clicks(5);
  std::vector<Button*> row;
  for (int i = 0; i < 5; ++i) row.push_back(MakeButton(canvas, "B" + std::to_string(i), {140.f + 200 * i, 960}, clicks[i]));
  EventSystem* es = EventSystem::current();
  es->SetSelectedGameObject(row[0]->gameObject());
  Input::state().KeyEvent(Key::Right, true);
  Frame(0.1f);  // first step at once
  EXPECT_EQ(es->currentSelectedGameObject(), row[1]->gameObject());
  // 0.3 s after the first step is still within the delay. The next frame brings it to 0.55 s and
  // gives the second step, and after that 0.11 s is enough for another.
  Frame(0.3f);
  EXPECT_EQ(es->currentSelectedGameObject(), row[1]->gameObject());
  Frame(0.25f);  // past the repeat delay
  EXPECT_EQ(es->currentSelectedGameObject(), row[2]->gameObject());
  Frame(0.11f);
  EXPECT_EQ(es->currentSelectedGameObject(), row[3]->gameObject());
}

}  // namespace
}  // namespace engine::ui
