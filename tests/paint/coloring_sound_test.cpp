// What the child hears in the paint scene, through the audio recorder: each tool choice and
// each stroke plays its effect, and muted effects play nothing at all.
#include <gtest/gtest.h>

#include "ColoringApp.h"
#include "common/SoundManager.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Object.h"
#include "paint/SoundToolSelect.h"

namespace painttest {
namespace {

// Each case builds a paint scene with ColoringApp::Boxes, empties the audio recorder, drives the
// scene by clicks or canvas drags and then counts the recorded plays by clip name. The recorder is
// emptied last before the action under test, so that sounds of the set-up do not count. Two
// parameterised suites run one body over a table of tools, for choosing a tool and for a stroke;
// single tests cover the sound-only buttons, the colours and muting.
struct ToolSound {
  const char* tool;
  const char* clip;
};

class ToolSounds : public ::testing::TestWithParam<ToolSound> {};

TEST_P(ToolSounds, ChoosingAToolPlaysItsEffectOnce) {
  auto c = ColoringApp::Boxes();
  c->app().audio().Clear();
  c->Click(GetParam().tool);
  EXPECT_EQ(c->app().audio().PlayCount(GetParam().clip), 1);
  // The total catches a second effect beside the right one, which the count by name would let
  // through.
  EXPECT_EQ(c->app().audio().plays().size(), 1u);
}

// The tool's name becomes the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tools, ToolSounds,
                         ::testing::Values(ToolSound{"Fill", "FillMode"}, ToolSound{"Futre", "MarkerMode"},
                                           ToolSound{"Brush", "BrushMode"}, ToolSound{"GlitterMode", "GlitterMode"},
                                           ToolSound{"PatternMode", "PatternMode"},
                                           ToolSound{"StickerMode", "StickerMode"},
                                           ToolSound{"ShowBrushSizePanel", "PaintSize"},
                                           ToolSound{"ActiverZoom", "zoom"}),
                         [](const auto& param) { return std::string(param.param.tool); });

// Sound-only tool buttons play their tool's effect once and leave the tool as it was.
TEST(SoundToolSelect, EachButtonPlaysItsToolsEffectAndChoosesNothing) {
  using Plumwick::SoundToolSelect;
  const std::pair<void (SoundToolSelect::*)(), const char*> buttons[] = {
      {&SoundToolSelect::Brush, "BrushMode"},     {&SoundToolSelect::Futre, "MarkerMode"},
      {&SoundToolSelect::Bucket, "FillMode"},     {&SoundToolSelect::Pattern, "PatternMode"},
      {&SoundToolSelect::Glitter, "GlitterMode"}, {&SoundToolSelect::Sticker, "StickerMode"}};
  auto c = ColoringApp::Boxes();
  auto* sounds = engine::Object::Create("SoundToolSelect")->AddComponent<SoundToolSelect>();
  // Read once before the loop, so that the comparison at the end covers all six buttons together.
  const auto drawMode = c->draw().tools.drawMode;
  const auto playMode = c->draw().tools.playMode;
  for (const auto& [button, clip] : buttons) {
    SCOPED_TRACE(clip);
    // Without this the plays add up, and the total would be 2 at the second button.
    c->app().audio().Clear();
    (sounds->*button)();
    c->app().Frames(1);
    EXPECT_EQ(c->app().audio().PlayCount(clip), 1);
    EXPECT_EQ(c->app().audio().plays().size(), 1u);
  }
  EXPECT_EQ(c->draw().tools.drawMode, drawMode);
  EXPECT_EQ(c->draw().tools.playMode, playMode);
}

// The press sound follows the tool; every stroke ends with FinishDrawing.
struct StrokeSound {
  const char* tool;
  const char* press;  // null: the tool has no press sound
};

class StrokeSounds : public ::testing::TestWithParam<StrokeSound> {};

TEST_P(StrokeSounds, PressAndReleasePlayTheirEffects) {
  auto c = ColoringApp::Boxes();
  c->Click(GetParam().tool);
  // Cleared after the click, since choosing the tool plays an effect of its own.
  c->app().audio().Clear();
  c->DragCanvas({0.3f, 0.5f}, {0.4f, 0.5f});
  auto& audio = c->app().audio();
  // Adding both press clips shows up the wrong one: for Fill, one OnFill and a sum of 1 leave no
  // room for an OnBrush.
  const int presses = audio.PlayCount("OnBrush") + audio.PlayCount("OnFill");
  if (GetParam().press) {
    EXPECT_EQ(audio.PlayCount(GetParam().press), 1);
    EXPECT_EQ(presses, 1);
  } else {
    EXPECT_EQ(presses, 0);
  }
  EXPECT_EQ(audio.PlayCount("FinishDrawing"), 1);
}

INSTANTIATE_TEST_SUITE_P(Tools, StrokeSounds,
                         ::testing::Values(StrokeSound{"Fill", "OnFill"}, StrokeSound{"Futre", "OnBrush"},
                                           StrokeSound{"Brush", nullptr}, StrokeSound{"GlitterMode", "OnBrush"},
                                           StrokeSound{"PatternMode", "OnBrush"}, StrokeSound{"StickerMode", "OnFill"}),
                         [](const auto& param) { return std::string(param.param.tool); });

TEST(ColoringSounds, ChoosingAColourPlaysSelectColor) {
  auto c = ColoringApp::Boxes();
  c->app().audio().Clear();
  c->ClickItem("ColorsParent", 2);
  EXPECT_EQ(c->app().audio().PlayCount("SelectColor"), 1);
}

TEST(ColoringSounds, MutedEffectsPlayNothingAndMakeNoChannel) {
  auto c = ColoringApp::Boxes();
  Plumwick::SoundManager::instance->EffectMuet = true;
  // Sound1 must be missing beforehand, or the last check could not tell whether a muted effect
  // made it.
  ASSERT_EQ(c->app().Find("Sound1"), nullptr) << "set-up plays no effect";
  c->app().audio().Clear();
  // Between them these tools cover both press clips and, with Brush, the stroke that has no press
  // sound.
  for (const char* tool : {"Fill", "Brush", "StickerMode", "Futre"}) {
    c->Click(tool);
    c->DragCanvas({0.3f, 0.5f}, {0.4f, 0.5f});
  }
  c->ClickItem("ColorsParent", 1);
  EXPECT_TRUE(c->app().audio().plays().empty());
  EXPECT_EQ(c->app().Find("Sound1"), nullptr);
}

}  // namespace
}  // namespace painttest
