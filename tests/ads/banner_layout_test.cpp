// The home menu makes room for the banner: its safe area ends where the banner strip begins,
// in portrait and landscape, and the banner comes with the first requests. The room follows
// the banner on screen: it is refitted when the window turns, and none is kept for a banner
// that never fills, nor by a run without ads for the banner of an earlier run.
#include <gtest/gtest.h>

#include "support/AppHarness.h"
#include "support/TestPaths.h"
#include "ui/Toast.h"

namespace {

// The home menu past the splash and its app-open card, if one filled.
void OpenHome(testsupport::AppHarness& app) {
  app.Seconds(1);
  if (app.RectOf("HouseAppOpen/CloseAd")) app.Click("HouseAppOpen/CloseAd");
  for (int i = 0; i < 40 && app.SceneName() != "New"; ++i) app.Seconds(0.5f);
  app.Seconds(1.5f);  // the curtain opens
  ASSERT_EQ(app.SceneName(), "New");
}

// A full-width strip at the bottom of a `width` x `height` window, the menu ending on its top.
void ExpectMenuEndsAtBanner(testsupport::AppHarness& app, int width, int height) {
  const auto banner = app.RectOf("HouseBanner");
  const auto menu = app.RectOf("Canvas/SafeArea");
  ASSERT_TRUE(banner) << "no banner";
  ASSERT_TRUE(menu) << "no menu";
  EXPECT_NEAR(banner->y + banner->height, static_cast<float>(height), 1) << "at the bottom";
  EXPECT_NEAR(banner->width, static_cast<float>(width), 1) << "full width";
  EXPECT_GT(banner->height, 40);
  EXPECT_NEAR(menu->y + menu->height, banner->y, 1.5f) << "the menu ends where the banner begins";
}

TEST(BannerLayout, TheHomeMenuEndsWhereTheBannerBegins) {
  for (auto [width, height] : {std::pair{720, 1280}, std::pair{1280, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    testsupport::AppHarness app({.width = width, .height = height, .ads = "sim"});
    OpenHome(app);
    ExpectMenuEndsAtBanner(app, width, height);
  }
}

TEST(BannerLayout, TheRoomFollowsTheBannerWhenTheWindowTurns) {
  testsupport::AppHarness app({.width = 720, .height = 1280, .ads = "sim"});
  OpenHome(app);
  // Portrait to landscape and back, and a wide desktop window where the banner's height is
  // capped by the screen's.
  for (auto [width, height] : {std::pair{1280, 800}, std::pair{720, 1280}, std::pair{1920, 600}, std::pair{800, 1280}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    app.Resize(width, height);
    app.Frames(2);
    ExpectMenuEndsAtBanner(app, width, height);
  }
}

// A toast (a failed print, a saved picture) is the parent's only word of what happened: it
// shows above the banner, never behind it, and low on a screen without one.
TEST(BannerLayout, AToastShowsAboveTheBanner) {
  for (auto [width, height] : {std::pair{720, 1280}, std::pair{1280, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    testsupport::AppHarness app({.width = width, .height = height, .ads = "sim"});
    OpenHome(app);
    Plumwick::Toast::Show("Hello", 2);
    app.Frames(2);
    const auto banner = app.RectOf("HouseBanner");
    const auto toast = app.RectOf("Toast/Panel");
    ASSERT_TRUE(banner && toast);
    EXPECT_LT(toast->y + toast->height, banner->y) << "the toast ends above the banner";
    EXPECT_GT(toast->y + toast->height, banner->y - banner->height) << "and stays low";
  }
  testsupport::AppHarness app({.width = 720, .height = 1280, .ads = "off"});
  OpenHome(app);
  Plumwick::Toast::Show("Hello", 2);
  app.Frames(2);
  const auto toast = app.RectOf("Toast/Panel");
  ASSERT_TRUE(toast);
  EXPECT_GT(toast->y + toast->height, 1280 - 100) << "without a banner it sits at the bottom";
}

TEST(BannerLayout, NoRoomIsKeptForABannerThatNeverFills) {
  for (auto [width, height] : {std::pair{720, 1280}, std::pair{1280, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    testsupport::AppHarness app({.width = width, .height = height, .ads = "sim-nofill"});
    OpenHome(app);
    EXPECT_FALSE(app.RectOf("HouseBanner")) << "nothing filled, nothing shown";
    const auto menu = app.RectOf("Canvas/SafeArea");
    ASSERT_TRUE(menu) << "no menu";
    EXPECT_NEAR(menu->y + menu->height, static_cast<float>(height), 1) << "the menu reaches the bottom";
    app.Resize(height, width);
    app.Frames(2);
    const auto turned = app.RectOf("Canvas/SafeArea");
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->y + turned->height, static_cast<float>(width), 1) << "turned, still no room";
  }
}

TEST(BannerLayout, ARunWithoutAdsKeepsNoRoomFromAnEarlierRun) {
  testsupport::TempDir dir;
  {
    testsupport::AppHarness app({.width = 720, .height = 1280, .dataDir = dir.str(), .ads = "sim"});
    OpenHome(app);
    ASSERT_TRUE(app.RectOf("HouseBanner")) << "the earlier run ends with its banner shown";
  }
  testsupport::AppHarness app({.width = 720, .height = 1280, .dataDir = dir.str(), .ads = "off"});
  OpenHome(app);
  const auto menu = app.RectOf("Canvas/SafeArea");
  ASSERT_TRUE(menu) << "no menu";
  EXPECT_NEAR(menu->y + menu->height, 1280, 1) << "the menu reaches the bottom";
}

}  // namespace
