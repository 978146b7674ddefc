// The home menu makes room for the banner: its safe area ends where the banner strip begins,
// in portrait and landscape, and the banner comes with the first requests.
#include <gtest/gtest.h>

#include "support/AppHarness.h"

namespace {

TEST(BannerLayout, TheHomeMenuEndsWhereTheBannerBegins) {
  for (auto [width, height] : {std::pair{720, 1280}, std::pair{1280, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    testsupport::AppHarness app({.width = width, .height = height, .ads = "sim"});
    app.Seconds(1);
    app.Click("HouseAppOpen/CloseAd");
    app.Seconds(1.5f);
    ASSERT_EQ(app.SceneName(), "New");
    const auto banner = app.RectOf("HouseBanner");
    const auto menu = app.RectOf("Canvas/SafeArea");
    ASSERT_TRUE(banner) << "no banner";
    ASSERT_TRUE(menu) << "no menu";
    EXPECT_NEAR(banner->y + banner->height, static_cast<float>(height), 1) << "at the bottom";
    EXPECT_NEAR(banner->width, static_cast<float>(width), 1) << "full width";
    EXPECT_GT(banner->height, 40);
    EXPECT_NEAR(menu->y + menu->height, banner->y, 1.5f);
  }
}

}  // namespace
