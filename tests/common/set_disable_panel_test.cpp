// The curtain: fades, the input block, and a fade started while another runs.
#include <gtest/gtest.h>

#include "common/SetDisablePanel.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

using namespace Plumwick;

namespace {

// Builds an open curtain, transparent and letting input through, with a child image that the panel
// fades.
class CurtainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first panel to arrive keeps the instance, so one left over from an earlier test would
    // make this one destroy itself.
    SetDisablePanel::instance.reset();
    engine::Object* root = engine::Object::Create("SetDisablePanel");
    curtain = engine::Object::Create("m_Image", root)->AddComponent<engine::ui::Image>();
    curtain->SetColor(engine::Color::clear());
    curtain->raycastTarget = false;
    panel = root->AddComponent<SetDisablePanel>();
    panel->m_Image = curtain;
    // With this value a fade is still running after 0.1 s and over by 0.3 s, the two moments the
    // tests look at.
    panel->Speed = 0.2f;
  }
  void TearDown() override { SetDisablePanel::instance.reset(); }
  void Seconds(float s) {
    // Adding a half rounds to the nearest whole frame, since a quotient such as 0.3 / 0.02 may
    // fall just under 15 and lose a frame when cut.
    for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) {
      engine.BeginFrame(0.02f);
      engine.EndFrame();
    }
  }
  engine::Engine engine;
  // Takes the engine by construction, so it has to be declared after it.
  engine::TweenManager tweens{engine};
  engine::ui::Image* curtain = nullptr;
  SetDisablePanel* panel = nullptr;
};

TEST_F(CurtainTest, FadeInStartsOpaqueWhiteAndLetsInputThroughAtTheEnd) {
  // A tint other than white shows that FadeIN sets the whole colour and not just the alpha.
  curtain->SetColor({0.2f, 0.3f, 0.4f, 0});
  panel->FadeIN();
  EXPECT_EQ(curtain->color(), engine::Color::white());
  EXPECT_TRUE(panel->isBlocking());
  Seconds(0.1f);
  EXPECT_TRUE(panel->isBlocking());
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(curtain->color().a, 0);
  EXPECT_FALSE(panel->isBlocking());
}

TEST_F(CurtainTest, FadeOutCallsBackAndStaysBlocking) {
  int calls = 0;
  panel->FadeOut([&] { ++calls; });
  EXPECT_TRUE(panel->isBlocking());
  Seconds(0.3f);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(curtain->color().a, 1);
  // With a callback the curtain stays shut, so no touch gets through between the end of the fade
  // and whatever the callback starts.
  EXPECT_TRUE(panel->isBlocking());
}

TEST_F(CurtainTest, FadeOutWithoutCallbackEndsOpaqueButLetsInputThrough) {
  panel->FadeOut(nullptr);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(curtain->color().a, 1);
  EXPECT_FALSE(panel->isBlocking());
}

TEST_F(CurtainTest, AFadeOutDuringAFadeInIsNeverInterruptedByIt) {
  panel->FadeIN();
  Seconds(0.1f);
  int calls = 0;
  panel->FadeOut([&] { ++calls; });
  // Fifteen frames are 0.3 s, enough to pass the moment when the fade-in would have ended and let
  // input through, and the end of the fade-out too. Checking every frame catches even a single
  // open one.
  for (int i = 0; i < 15; ++i) {
    Seconds(0.02f);
    ASSERT_TRUE(panel->isBlocking()) << "frame " << i;
  }
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(curtain->color().a, 1);
}

TEST_F(CurtainTest, BlocksRaycastsLeavesTheAlpha) {
  panel->blocksRaycasts(true);
  EXPECT_TRUE(curtain->raycastTarget);
  EXPECT_FLOAT_EQ(curtain->color().a, 0);
  panel->blocksRaycasts(false);
  EXPECT_FALSE(panel->isBlocking());
}

TEST_F(CurtainTest, TheFirstHandoverWinsAndSurvivesSceneLoads) {
  // Held by a Ref so that its destruction can be seen after the frame.
  engine::Ref<engine::Object> later = engine::Object::Create("copy");
  later->AddComponent<SetDisablePanel>();
  Seconds(0.02f);
  EXPECT_EQ(SetDisablePanel::instance.get(), panel);
  EXPECT_FALSE(later);
  // The panel has moved itself out of the scene it was made in, and objects in the persistent
  // scene are kept when another scene loads.
  EXPECT_EQ(panel->gameObject()->scene(), engine.persistentScene());
}

}  // namespace
