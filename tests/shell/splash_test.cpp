// Start-up: the first-run reset, the catalog made from its resource, the held-back home
// scene and the time it takes; and the ways start-up can go wrong without a crash.
#include <gtest/gtest.h>

#include "ShellHarness.h"
#include "common/ImageManager.h"
#include "common/SettingsKeys.h"
#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "shell/GameManager.h"
#include "shell/SplashManager.h"

using namespace Plumwick;
using namespace shelltest;

namespace {

// Frames until the active scene is `name`, at most `limit`; -1 if it never is.
int FramesUntilScene(testsupport::AppHarness& app, const std::string& name, int limit) {
  // The scene is checked before each step, so the result is the number of frames run here, and 0
  // means it was already active. A scene that only arrives with the last allowed frame still gives
  // -1, as nothing is checked after the loop.
  for (int frame = 0; frame < limit; ++frame) {
    if (app.SceneName() == name) return frame;
    app.Frames(1);
  }
  return -1;
}

TEST(SplashTest, FirstRunEmptiesTheStoreBeforeAnythingReadsIt) {
  testsupport::TempDir dir;
  engine::Settings::Open(dir.str());
  engine::Settings::SetInt(SettingsKeys::CoinCount, 7);
  engine::Settings::SetString(SettingsKeys::LockedImage, "{\"Items\":[3]}");
  engine::Settings::SetString("GalleryPermission", "granted");
  // Closed before the start, so the app opens the folder itself and meets these values as an
  // earlier run would have left them.
  engine::Settings::Close();

  auto app = StartHome(dir.str());
  ASSERT_EQ(app->SceneName(), "New");
  EXPECT_EQ(TextOf(*app, "CoinText"), "300");
  // Index 3 is the item the stored list named, so this fails if the catalog took in the old list
  // before the store was emptied.
  EXPECT_TRUE(ImageManager::instance->coloringImage[3].LockedCoin);
  EXPECT_TRUE(engine::Settings::HasKey(SettingsKeys::NewUpdate));
  // The 300 on screen is a default and not a stored value: the key is still absent once the home
  // scene shows.
  EXPECT_FALSE(engine::Settings::HasKey(SettingsKeys::CoinCount));
  EXPECT_FALSE(engine::Settings::HasKey("GalleryPermission"));
}

TEST(SplashTest, AStoreThatWasResetBeforeKeepsItsKeys) {
  testsupport::TempDir dir;
  // 120 differs from the 300 of a first run, so the text can only match if the stored count
  // survived the start.
  PrepareStore(dir.str(), [] { engine::Settings::SetInt(SettingsKeys::CoinCount, 120); });
  auto app = StartHome(dir.str());
  EXPECT_EQ(TextOf(*app, "CoinText"), "120");
}

TEST(SplashTest, ReachesTheHomeMenuHalfASecondAfterItIsReady) {
  testsupport::AppHarness app;
  app.Frames(1);
  ASSERT_EQ(app.SceneName(), "Splash");
  // With the frame above this makes five, the 5 added to the count further down.
  app.Frames(4);
  ASSERT_TRUE(SplashManager::instance);
  EXPECT_FLOAT_EQ(SplashManager::instance->fill->fillAmount(), 1) << "no ad manager: the bar fills at once";
  EXPECT_TRUE(ImageManager::instance) << "the catalog is made before the home scene loads";
  // If the home scene never comes, the sum is 5 - 1 = 4, which the lower bound rejects.
  const int frames = 5 + FramesUntilScene(app, "New", 200);
  // The catalog and the home scene are ready within a few frames, then 0.5 s (25 frames).
  EXPECT_GE(frames, 26);
  // With 25 frames of waiting, the two bounds leave between 1 and 7 frames for getting ready.
  EXPECT_LE(frames, 32);
  app.Frames(1);
  EXPECT_TRUE(CurtainBlocks()) << "the home menu opens its curtain when it starts";
  // 0.45 s is 0.1 s, or five frames, past the moment the curtain should let input through.
  app.Seconds(0.45f);
  EXPECT_FALSE(CurtainBlocks()) << "taking input 0.35 s later";
}

TEST(SplashTest, MissingCatalogResourceKeepsTheSplash) {
  testsupport::AppHarness app;
  // Taken away after the app is built but before its first frame, so the splash finds nothing when
  // it asks for the catalog. The 2 s that follow are 100 frames, far beyond the 32 a good start
  // may take.
  engine::Resources::UnregisterPrefab(ImageManager::ResourceName);
  app.Seconds(2);
  EXPECT_EQ(app.SceneName(), "Splash");
  EXPECT_FALSE(ImageManager::instance);
  EXPECT_TRUE(app.LogContains("The resource ImageManager is missing"));
}

TEST(SplashTest, HomeWithoutACatalogGoesThroughTheSplash) {
  testsupport::HarnessOptions options;
  options.scene = "New";
  testsupport::AppHarness app(options);
  app.Frames(2);
  EXPECT_EQ(app.SceneName(), "Splash");
  app.Seconds(1.5f);
  EXPECT_EQ(app.SceneName(), "New");
  EXPECT_TRUE(ImageManager::instance);
  EXPECT_TRUE(GameManager::instance);
}

// The sprite the glow scene shows its picture with (none when no glow picture was chosen).
std::shared_ptr<engine::Sprite> GlowPicture(testsupport::AppHarness& app) {
  // A missing object, a missing renderer and an empty sprite all give null here. A test that
  // expects no picture must therefore check separately that the scene came up.
  engine::Object* picture = app.Find("glowBackGround");
  auto* renderer = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
  return renderer ? renderer->sprite : nullptr;
}

TEST(SplashTest, ASceneOpenedDirectlyHasTheRunLongObjects) {
  testsupport::HarnessOptions options;
  options.scene = "Glow";
  options.selectKind = "glow";
  options.selectId = 2;
  testsupport::AppHarness app(options);
  app.Seconds(0.5f);
  EXPECT_TRUE(SoundManager::instance);
  ASSERT_TRUE(SetDisablePanel::instance);
  EXPECT_EQ(SetDisablePanel::instance->SelectedImageID, 2);
  EXPECT_TRUE(GlowPicture(app)) << "the chosen glow picture is shown";
  app.Click("Back");
  app.Seconds(1);
  ASSERT_EQ(app.SceneName(), "New");
  // Going back from a glow picture must land on the glow list, not just on the home scene.
  EXPECT_TRUE(ActiveInHierarchy(app, "GlowScroll"));
}

TEST(SplashTest, AGlowIdBeyondTheListShowsNoPicture) {
  testsupport::HarnessOptions options;
  options.scene = "Glow";
  options.selectKind = "full";
  options.selectId = 11;
  testsupport::AppHarness app(options);
  app.Seconds(0.5f);
  EXPECT_EQ(app.SceneName(), "Glow");
  EXPECT_FALSE(GlowPicture(app));
  // Together with the scene name this shows the glow scene was really built, so the null picture
  // above is not just a scene that failed to load.
  EXPECT_TRUE(app.Find("Back"));
}

}  // namespace
