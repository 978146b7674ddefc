// The menu widgets where a child meets them on the home menu: the promotion slideshow in the
// picture list, the activity buttons' selected animation, the frame around the picture the
// child comes back to; and the widgets built for scenes without a place here yet (the
// 2D camera pan and zoom, the camera-following object, the numbered list).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/PromotionSlideshow.h"
#include "shell/widgets/CustomAnimation.h"
#include "shell/widgets/DynamicScrollView.h"
#include "shell/widgets/EmptyPanelAnim.h"
#include "shell/widgets/SpriteSwipper.h"
#include "shell/widgets/ZoomInZoomOut.h"
#include "shell/widgets/ttt.h"
#include "ShellHarness.h"

using namespace Plumwick;
using namespace shelltest;

namespace {

// The number goes into the object path, "ScrollRectImage/Image 6/Slideshow", so both slideshow
// tests stop at their null check if the promotion moves to another place in the list and this
// value doesn't follow.
constexpr int kPromotion = 6;  // the promotion entry of the shipped full list

TEST(MenuWidgets, ThePromotionCardChangesEveryThreeSecondsWithAShake) {
  auto app = StartHome();
  app->Click("FullColoring");
  app->Seconds(0.8f);
  engine::Object* show = app->Find("ScrollRectImage/Image " + std::to_string(kPromotion) + "/Slideshow");
  ASSERT_NE(show, nullptr);
  auto* swipper = show->GetComponent<SpriteSwipper>();
  auto* image = show->GetComponent<engine::ui::Image>();
  ASSERT_EQ(swipper->spritesToSwap.size(), std::size(PromotionSlideshow::Cards));
  const auto& cards = swipper->spritesToSwap;
  // Every change over ten seconds: when, which card, and whether the card shook.
  struct Change {
    double at;
    std::shared_ptr<engine::Sprite> card;
    bool shook = false;
  };
  // The list opens with the card already showing on frame 0. The next three come at most 3, 6 and
  // 9 s later, so ten seconds are enough for the four entries asserted below.
  std::vector<Change> changes;
  for (int frame = 0; frame < 500; ++frame) {
    if (frame % 50 == 0) app->Move(4, 4);  // a child still at it: the shake is decoration
    app->Frames(1);
    // Sprites are compared by pointer, so an entry is added on the first frame that shows a
    // different card. The scale is looked at from the following frame on, and just for 0.3 s, so a
    // scale change later in the card's stay doesn't count as its shake.
    if (changes.empty() || image->sprite() != changes.back().card)
      changes.push_back({engine::Time::time, image->sprite()});
    else if (engine::Time::time - changes.back().at < 0.3 && show->localScale.x != 1.f)
      changes.back().shook = true;
  }
  ASSERT_GE(changes.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("change " + std::to_string(i));
    EXPECT_EQ(changes[i].card, cards[i % cards.size()]) << "after the last card the first comes again";
    if (i > 0) {
      EXPECT_TRUE(changes[i].shook);
    }
    // The first entry is the card already showing when the watch began.
    if (i > 1) {
      EXPECT_NEAR(changes[i].at - changes[i - 1].at, SpriteSwipper::SecondsPerSprite, 0.03);
    }
  }
  EXPECT_FLOAT_EQ(show->localScale.x, 1.f) << "a shake ends long before the next card";
}

// A list left alone rests: once decoration is over the card holds still and nothing asks for
// frames; the next touch sets the slideshow going again.
TEST(MenuWidgets, ThePromotionCardRestsOnAListLeftAloneAndGoesOnWithATouch) {
  auto app = StartHome();
  app->Click("FullColoring");
  // The extra card interval lets a change that falls due near the end of the decoration time
  // happen before the resting card is noted.
  app->Seconds(engine::Engine::kDecorationSeconds + SpriteSwipper::SecondsPerSprite);
  engine::Object* show = app->Find("ScrollRectImage/Image " + std::to_string(kPromotion) + "/Slideshow");
  ASSERT_NE(show, nullptr);
  auto* image = show->GetComponent<engine::ui::Image>();
  const auto resting = image->sprite();
  int wanted = 0;
  for (int frame = 0; frame < 500; ++frame) {  // 10 s
    app->Frames(1);
    // Adds one for each frame at which the engine's next frame is already due, so a single widget
    // still asking to be redrawn makes the total non-zero.
    wanted += app->engine().NextFrameDue() <= engine::Time::unscaledTime;
  }
  EXPECT_EQ(image->sprite(), resting) << "the card holds still";
  EXPECT_EQ(wanted, 0) << "frames wanted in 10 s of a list left alone";
  app->Move(4, 4);
  app->Frames(1);
  EXPECT_NE(image->sprite(), resting) << "a touch: the next card comes at once";
  const auto next = image->sprite();
  // One interval plus a margin holds one further change and not two, so the card differs from the
  // last one even if the slideshow were to wrap round.
  app->Seconds(SpriteSwipper::SecondsPerSprite + 0.1f);
  EXPECT_NE(image->sprite(), next) << "and the slideshow goes on while the child is at it";
}

TEST(MenuWidgets, AnActivityPopsOnceWhenChosenAndAgainAfterComingBack) {
  auto app = StartHome();
  auto* animation = app->Find("FullColoring")->GetComponent<CustomAnimation>();
  ASSERT_NE(animation, nullptr);
  app->Click("FullColoring");
  // Three frames catch the pop midway: the scale is above 1 now and back at exactly 1 by the check
  // at the end.
  app->Frames(3);
  EXPECT_TRUE(animation->IsOn);
  EXPECT_GT(app->Find("FullColoring")->localScale.x, 1.f);
  app->Seconds(0.8f);
  EXPECT_TRUE(ActiveInHierarchy(*app, "ScrollRectImage")) << "the click still opens the list";
  app->Click("ScrollRectImage/BackToMain");
  app->Seconds(0.6f);
  EXPECT_FALSE(animation->IsOn);
  EXPECT_FLOAT_EQ(app->Find("FullColoring")->localScale.x, 1.f);
}

TEST(MenuWidgets, ThePictureTheChildComesBackToIsFramed) {
  auto app = StartHome();
  app->Click("FullColoring");
  app->Seconds(0.8f);
  app->Click("ScrollRectImage/Image 2/playButton");
  app->Seconds(2.5f);
  ASSERT_EQ(app->SceneName(), "Coloring");
  app->Click("Back");
  app->Seconds(2.5f);
  ASSERT_EQ(app->SceneName(), "New");
  // True only if the list itself is active too, so this also shows that coming back lands in the
  // open list. It gives the next check its meaning: Image 1's frame is off although its list is
  // showing.
  EXPECT_TRUE(ActiveInHierarchy(*app, "ScrollRectImage/Image 2/Outline"));
  EXPECT_FALSE(ActiveInHierarchy(*app, "ScrollRectImage/Image 1/Outline"));
}

TEST(MenuWidgets, TheSwipeHintGlidesAcrossOnEveryOpeningOfTheMoreGamesPanel) {
  auto app = StartHome();
  // The second round is the real test of the reset: a hand left at AwayX by the first opening
  // would fail the starting check.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    app->Click("MoreGameButton");
    app->Frames(2);
    engine::Object* hand = app->Find("MoreGamePanel/SwipeHint/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_LT(hand->localPosition.x, 1000) << "it starts on the first card";
    app->Seconds(1.2f);
    EXPECT_FLOAT_EQ(hand->localPosition.x, EmptyPanelAnim::AwayX);
    app->Click("MoreGamePanel/Card/Close");
    app->Seconds(0.5f);
    EXPECT_FLOAT_EQ(hand->localPosition.x, 0) << "back in place for the next opening";
  }
}

// Widgets on a bare engine, stepped by hand.
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() { engine::Screen::SetSizeWithoutDevice(1080, 1920); }
  // Steps 0.02 s at a time. The input state moves on last, after the widgets have run, so events a
  // test feeds between two calls are still there for the next step.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.BeginFrame(0.02f);
      engine.EndFrame();
      engine::Input::state().BeginFrame();
    }
  }
  // Size 3 and position (3, 2, -10) differ from the reset values, 5 and (0, 0, -10), so a reset
  // can't be mistaken for a camera left alone.
  engine::Camera* MainCamera() {
    engine::Object* o = engine::Object::Create("Main Camera");
    o->tag = "MainCamera";
    o->localPosition = {3, 2, -10};
    auto* camera = o->AddComponent<engine::Camera>();
    camera->orthographicSize = 3;
    return camera;
  }
  // Shares its name with the namespace: "engine." means this member, while "engine::" still finds
  // the namespace, since lookup before "::" skips variables.
  engine::Engine engine;
};

TEST_F(WidgetTest, APinchResetsOrZoomsTheCameraAndTheWheelStaysInRange) {
  struct Case {
    const char* name;
    float pinch;  // change of the distance between the fingers this frame, pixels
    float size;
    engine::Vec3 position;
  };
  // The first two rows stand on either side of the reset threshold. The reset replaces both size
  // and position, while zooming in changes the size from 3 to 2 and leaves the position.
  const Case cases[] = {{"closing by 0.6 px resets", -0.6f, 5, {0, 0, -10}},
                        {"closing by 0.4 px changes nothing", -0.4f, 3, {3, 2, -10}},
                        {"opening zooms in", 4, 2, {3, 2, -10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Camera* camera = MainCamera();
    auto* zoom = engine::Object::Create("Zoom")->AddComponent<ZoomInZoomOut>();
    Frames(1);
    // Without this call the widget ignores input, as the next test shows.
    zoom->CanZoomF();
    auto& input = engine::Input::state();
    // Keeps the mouse from adding touches of its own to the two fingers. The input state is
    // shared, so the setting is put back at the end of each case.
    input.simulateTouchWithMouse = false;
    input.TouchEvent(1, engine::TouchPhase::Began, {400, 500});
    input.TouchEvent(2, engine::TouchPhase::Began, {600, 500});
    // The fingers need a frame at 200 px apart first, so that the move has a distance to be
    // compared with: a pinch of -0.6 then makes it 199.4.
    Frames(1);
    input.TouchEvent(2, engine::TouchPhase::Moved, {600 + c.pinch, 500});
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
    EXPECT_EQ(camera->gameObject()->localPosition, c.position);
    // Both fingers are lifted before the wheel turns, so the size that follows comes from the
    // wheel and not from a pinch.
    input.TouchEvent(1, engine::TouchPhase::Ended, {400, 500});
    input.TouchEvent(2, engine::TouchPhase::Ended, {600, 500});
    input.Wheel(20);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, zoom->zoomOutMin) << "the wheel is held to the range";
    input.simulateTouchWithMouse = true;
    engine::Object::Destroy(camera->gameObject());
    engine::Object::Destroy(zoom->gameObject());
    // Lets the destroyed camera and widget go before the next case makes another object tagged
    // MainCamera.
    Frames(1);
  }
}

TEST_F(WidgetTest, ZoomingWaitsUntilItIsSwitchedOn) {
  engine::Camera* camera = MainCamera();
  engine::Object::Create("Zoom")->AddComponent<ZoomInZoomOut>();
  Frames(1);
  engine::Input::state().Wheel(1);
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3);
}

TEST_F(WidgetTest, AFollowerMovesPartWayToItsPlaceAheadOfTheCamera) {
  engine::Camera* camera = MainCamera();
  camera->gameObject()->localPosition = {0, 0, 0};
  camera->gameObject()->localEulerAngles = {0, 90, 0};  // looking along +x
  auto* follower = engine::Object::Create("Follower")->AddComponent<ttt>();
  follower->FirstPersonCamera = camera;
  // Already 4 along the camera's line of sight, so x has nowhere to go and z alone shows the
  // movement: from 2 half-way to 0.3 is 1.15.
  follower->gameObject()->localPosition = {4, 0, 2};
  Frames(1);
  // Ahead: (4, 0, 0); wanted: 0.3 towards the follower, (4, 0, 0.3); half-way from (4, 0, 2).
  const engine::Vec3 p = follower->gameObject()->position();
  EXPECT_NEAR(p.x, 4, 1e-4);
  EXPECT_NEAR(p.z, 1.15f, 1e-4);
  EXPECT_EQ(follower->gameObject()->localEulerAngles, camera->gameObject()->localEulerAngles);
}

TEST_F(WidgetTest, ANumberedListFillsItselfAndGrowsToTheBottom) {
  engine::Object* canvas = engine::Object::Create("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  canvas->AddComponent<engine::ui::CanvasScaler>();
  engine::Object* view = engine::Object::Create("List", canvas);
  view->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({400, 300});
  auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
  engine::Object* content = engine::Object::Create("Content", view);
  auto* contentRect = content->AddComponent<engine::ui::RectTransform>();
  // With the pivot on the top edge the content grows downwards as items are added.
  contentRect->SetPivot({0.5f, 1});
  auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = {400, 100};
  grid->spacing = {0, 10};
  scroll->content = contentRect;
  engine::Object::Create("Old", content)->AddComponent<engine::ui::RectTransform>();
  // The list fills itself when it becomes active, so it is kept inactive until its count, prefab,
  // grid and scroll fields are set.
  view->SetActive(false);
  auto* list = view->AddComponent<DynamicScrollView>();
  list->noOfItems = 3;
  // Every item is built under the given parent with the name "Item"; the list then renames it to
  // its number, counting from 1.
  list->item = engine::Prefab{"Item", [](engine::Object* parent) {
                                engine::Object* o = engine::Object::Create("Item", parent);
                                o->AddComponent<engine::ui::RectTransform>();
                                return o;
                              }};
  list->gridLayout = grid;
  list->scrollContent = contentRect;
  list->scrollRect = scroll;
  view->SetActive(true);
  // Checked before any frame has run, so the "Old" child has to be gone at once, not at the end of
  // a frame.
  ASSERT_EQ(content->childCount(), 3) << "what was there goes";
  EXPECT_EQ(content->GetChild(0)->name, "1");
  EXPECT_EQ(content->GetChild(2)->name, "3");
  // Three cells of 100 and two gaps of 10 make 320; the fourth item adds a cell and a gap, 430.
  EXPECT_EQ(contentRect->sizeDelta(), (engine::Vec2{400, 320}));
  Frames(2);
  // 1 is the top and 0 the bottom. At 320 the content is taller than the 300 view, so the list
  // starts truly away from the end it must scroll to.
  scroll->SetVerticalNormalizedPosition(1);
  list->AddNewElement();
  EXPECT_EQ(content->GetChild(3)->name, "4");
  EXPECT_EQ(contentRect->sizeDelta(), (engine::Vec2{400, 430}));
  // 15 frames are 0.3 s, which leaves some room after the 0.2 s scroll.
  Frames(15);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3) << "scrolled to the new item in 0.2 s";
}

}  // namespace
