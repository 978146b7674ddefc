// The widgets of the UI kit that behave, as a child meets them in the running app: a button
// sinks and darkens under the finger and clicks once on release (not when disabled), a
// toggle of a group shows only the chosen mark, a popup pops in to its card's scale and its
// veil closes it, and a layout is laid out again when the window changes shape.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/AppHarness.h"
#include "common/SetDisablePanel.h"
#include "ui/Activities.h"
#include "ui/PopupPanel.h"
#include "ui/PressFeedback.h"
#include "ui/ResponsiveLayout.h"
#include "ui/Shapes.h"
#include "ui/UiFactory.h"

namespace uitest {
namespace {

using Plumwick::Place;
using Plumwick::Shapes;
using Plumwick::UiFactory;

// The home menu under a canvas of our own, drawn above it, on a black backdrop that takes no
// taps. 540 x 960 pixels show the 1080 x 1920 canvas at half size.
class UiKit : public ::testing::Test {
 protected:
  void SetUp() override {
    app.Seconds(2);  // the curtain has opened
    canvas = UiFactory::Canvas("KitCanvas", 500, false);
    UiFactory::Image(canvas, "Backdrop", Place::Fill(), nullptr, engine::Color{0, 0, 0, 1});
    app.audio().Clear();
  }

  // A white button in the middle of the screen.
  engine::ui::Button* WhiteButton(std::function<void()> onClick) {
    auto* face = UiFactory::Image(canvas, "Pressable", Place::Centered({400, 400}), Shapes::RoundedRect(),
                                  engine::Color::white(), 60);
    return UiFactory::ClickButton(face->gameObject(), std::move(onClick), nullptr);
  }

  testsupport::AppHarness app{{.scene = "New"}};
  engine::Object* canvas = nullptr;
};

TEST_F(UiKit, AButtonSinksAndDarkensWhilePressedAndClicksOnceOnRelease) {
  int clicks = 0;
  auto* button = WhiteButton([&clicks] { ++clicks; });
  app.Frames(2);
  EXPECT_EQ(app.ScreenPixel(270, 480).r, 255);

  app.Press(270, 480);
  app.Seconds(0.3f);
  EXPECT_NEAR(button->gameObject()->localScale.x, Plumwick::PressFeedback::PressedScale, 0.01f);
  EXPECT_NEAR(app.ScreenPixel(270, 480).r, 217, 6) << "the press tint";
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(app.audio().PlayCount("Click"), 0);

  app.Release(270, 480);
  app.Seconds(0.5f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(app.audio().PlayCount("Click"), 1);
  EXPECT_NEAR(button->gameObject()->localScale.x, 1, 0.01f);
}

TEST_F(UiKit, ADisabledButtonNeitherSinksNorClicks) {
  int clicks = 0;
  auto* button = WhiteButton([&clicks] { ++clicks; });
  button->SetInteractable(false);
  app.Press(270, 480);
  app.Seconds(0.3f);
  EXPECT_FLOAT_EQ(button->gameObject()->localScale.x, 1);
  app.Release(270, 480);
  app.Seconds(0.3f);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(app.audio().PlayCount("Click"), 0);
}

TEST_F(UiKit, TogglesOfAGroupShowOnlyTheChosenMark) {
  auto* group = UiFactory::Rect(canvas, "Group", Place::Fill())->gameObject()->AddComponent<engine::ui::ToggleGroup>();
  engine::ui::Toggle* toggles[2];
  for (int i = 0; i < 2; ++i) {
    auto* item = UiFactory::Image(group->gameObject(), "Item", Place::Centered({300, 300}, {i * 400.f - 200, 0}),
                                  Shapes::Disc(), engine::Color::white());
    item->raycastTarget = true;
    auto* mark = UiFactory::Image(item->gameObject(), "Selected", Place::Fill(-20), Shapes::ThinRing(), engine::Color::white());
    toggles[i] = UiFactory::Toggle(item->gameObject(), mark, group);
  }
  toggles[0]->SetIsOn(true);
  app.Frames(2);
  app.Tap(270 + 100, 480);
  app.Frames(2);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  app.Seconds(0.3f);
  // Just outside each disc, where only its ring draws.
  EXPECT_LT(app.ScreenPixel(170 - 80, 480).r, 40) << "the first mark is gone";
  EXPECT_GT(app.ScreenPixel(370 + 80, 480).r, 200) << "the second shows";
}

TEST_F(UiKit, APopupPopsInToItsCardScaleAndItsVeilClosesIt) {
  auto* card = UiFactory::Popup(canvas, "Popup", {0, 0, 0, 0.5f}, Place::Centered({600, 600}), engine::Color::white(),
                                40, true);
  engine::Object* panel = card->gameObject()->parent();
  auto* popup = panel->GetComponent<Plumwick::PopupPanel>();
  EXPECT_FALSE(panel->activeSelf()) << "a popup starts hidden";
  popup->SetCardScale(0.5f);  // a screen too small for the whole card

  panel->SetActive(true);
  app.Frames(1);
  EXPECT_LT(card->gameObject()->localScale.x, 0.5f) << "it pops in";
  app.Seconds(0.6f);
  EXPECT_NEAR(card->gameObject()->localScale.x, 0.5f, 0.001f) << "and rests at the scale that fits";

  app.Tap(270, 480);  // on the card: stays open
  app.Frames(2);
  EXPECT_TRUE(panel->activeSelf());
  app.Tap(30, 30);  // on the veil
  app.Frames(2);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(app.audio().PlayCount("Click"), 1);
}

TEST_F(UiKit, ALayoutIsLaidOutAgainWhenTheWindowChangesShape) {
  std::vector<engine::Vec2> laidOut;
  auto* layout = canvas->AddComponent<Plumwick::ResponsiveLayout>();
  layout->canvas = canvas->GetComponent<engine::ui::RectTransform>();
  layout->layout = [&laidOut](engine::Vec2 size) { laidOut.push_back(size); };
  app.Frames(3);
  ASSERT_EQ(laidOut.size(), 1u) << "once before the first frame, then only on a change";
  EXPECT_FALSE(Plumwick::ResponsiveLayout::IsLandscape(laidOut[0]));

  app.Resize(960, 540);
  app.Frames(2);
  ASSERT_EQ(laidOut.size(), 2u);
  EXPECT_TRUE(Plumwick::ResponsiveLayout::IsLandscape(laidOut[1]));
  app.Frames(3);
  EXPECT_EQ(laidOut.size(), 2u);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

const Plumwick::Activity& ActivityNamed(const std::string& name) {
  for (const Plumwick::Activity& activity : Plumwick::Activities())
    if (activity.name == name) return activity;
  ADD_FAILURE() << "no activity " << name;
  return Plumwick::Activities().front();
}

// A house card's "Let's play!" goes to its activity: a scene, or the home menu on a picture
// list; the activity the child is in, or on the way into, stays as it is.
TEST(OpenActivity, GoesToTheActivityUnlessTheChildIsInItAlready) {
  testsupport::AppHarness app({.scene = "FireWorks"});
  app.Seconds(1);
  Plumwick::OpenActivity(ActivityNamed("FireWorks"));
  app.Seconds(1);
  EXPECT_EQ(app.SceneName(), "FireWorks");
  EXPECT_FALSE(Plumwick::SetDisablePanel::instance->isBlocking()) << "no curtain for nothing";

  Plumwick::OpenActivity(ActivityNamed("MemoryGame"));
  app.Seconds(2);
  EXPECT_EQ(app.SceneName(), "MemoryGame");

  Plumwick::OpenActivity(ActivityNamed("GlowColoring"));
  app.Seconds(3);
  ASSERT_EQ(app.SceneName(), "New");
  EXPECT_TRUE(app.RectOf("GlowScroll")) << "the home menu opens on the glow list";
  Plumwick::OpenActivity(ActivityNamed("GlowColoring"));
  app.Seconds(1);
  EXPECT_TRUE(app.RectOf("GlowScroll"));
  EXPECT_FALSE(Plumwick::SetDisablePanel::instance->isBlocking());
}

}  // namespace
}  // namespace uitest
