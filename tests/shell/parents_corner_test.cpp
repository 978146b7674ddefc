// The parents' corner, as a parent meets it: behind the grown-up gate from the settings
// panel; its sound switch is the settings panel's; "Activity tips" switched off means the
// next start makes no ad objects and the home menu keeps no banner room, switched on again
// the house cards come back; a page or the pictures folder with no program to show it is a
// toast.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "ads/AdManager.h"
#include "engine/core/Object.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Toggle.h"
#include "support/AppHarness.h"
#include "support/GateAnswer.h"
#include "support/TestPaths.h"
#include "ui/GrownUpGate.h"

namespace {

using Plumwick::GrownUpGate;

bool Shows(testsupport::AppHarness& app, const std::string& name) {
  engine::Object* object = app.Find(name);
  return object && object->activeInHierarchy();
}

// The home menu of a run with house ads in `dir`, past the splash and any greeting card.
std::unique_ptr<testsupport::AppHarness> Start(const std::string& dir) {
  auto app = std::make_unique<testsupport::AppHarness>(testsupport::HarnessOptions{.dataDir = dir, .ads = "sim"});
  app->Seconds(1);
  if (app->RectOf("HouseAppOpen/CloseAd")) app->Click("HouseAppOpen/CloseAd");
  for (int i = 0; i < 40 && app->SceneName() != "New"; ++i) app->Seconds(0.5f);
  app->Seconds(1.5f);
  return app;
}

void OpenCorner(testsupport::AppHarness& app) {
  app.Click("SettingsButton");
  app.Seconds(0.6f);
  app.Click("ParentsCorner");
  app.Seconds(0.3f);
  testsupport::AnswerGate(app);
  app.Seconds(0.6f);
  ASSERT_TRUE(Shows(app, "ParentsPanel"));
}

TEST(ParentsCorner, OpensOnlyThroughTheGateAndEscapeLeavesTheSettingsAsTheyWere) {
  testsupport::AppHarness app({.scene = "New"});
  app.Seconds(2);
  app.Click("SettingsButton");
  app.Seconds(0.6f);
  app.Click("ParentsCorner");
  app.Seconds(0.3f);
  ASSERT_TRUE(GrownUpGate::current());
  EXPECT_FALSE(Shows(app, "ParentsPanel"));
  app.Key("Escape");
  app.Seconds(0.3f);
  EXPECT_FALSE(GrownUpGate::current());
  EXPECT_FALSE(Shows(app, "ParentsPanel"));
  EXPECT_TRUE(Shows(app, "OptionsPanel"));

  app.Click("ParentsCorner");
  app.Seconds(0.3f);
  testsupport::AnswerGate(app);
  app.Seconds(0.6f);
  EXPECT_TRUE(Shows(app, "ParentsPanel"));
  EXPECT_FALSE(Shows(app, "OptionsPanel"));
  app.Key("Escape");
  app.Seconds(0.3f);
  EXPECT_FALSE(Shows(app, "ParentsPanel")) << "Escape closes the corner like any panel";
}

TEST(ParentsCorner, ItsSoundSwitchIsTheSettingsPanels) {
  testsupport::AppHarness app({.scene = "New"});
  app.Seconds(2);
  OpenCorner(app);
  app.Click("ParentsSound");
  app.Seconds(0.2f);
  EXPECT_EQ(engine::Settings::GetString("SoundStatut"), "True");
  app.Key("Escape");
  app.Seconds(0.3f);
  app.Click("SettingsButton");
  app.Seconds(0.6f);
  auto* settingsSwitch = app.Find("OptionsPanel/SoundButton")->GetComponent<engine::ui::Toggle>();
  EXPECT_TRUE(settingsSwitch->isOn()) << "the settings panel shows the sound muted too";
}

TEST(ParentsCorner, ActivityTipsOffMeansNoAdObjectsFromTheNextStartAndOnBringsTheCardsBack) {
  testsupport::TempDir dir;
  {
    auto app = Start(dir.str());
    EXPECT_TRUE(Plumwick::AdManager::instance);
    OpenCorner(*app);
    app->Click("ActivityTips");
    app->Seconds(0.3f);
    EXPECT_EQ(engine::Settings::GetInt("ActivityTips", 1), 0);
    EXPECT_TRUE(Plumwick::AdManager::instance) << "this start keeps its ads";
  }
  {
    auto app = Start(dir.str());
    EXPECT_FALSE(Plumwick::AdManager::instance) << "no ad manager";
    EXPECT_FALSE(app->Find("AdManager"));
    EXPECT_FALSE(app->RectOf("HouseBanner"));
    EXPECT_FALSE(engine::Settings::HasKey("BannerHeight")) << "the home menu keeps no banner room";
    const auto menu = app->RectOf("Canvas/SafeArea");
    ASSERT_TRUE(menu);
    EXPECT_NEAR(menu->y + menu->height, 960, 1);
    OpenCorner(*app);
    EXPECT_TRUE(app->Find("ActivityTips")->GetComponent<engine::ui::Toggle>()->isOn()) << "shows tips off";
    app->Click("ActivityTips");
    app->Seconds(0.3f);
  }
  {
    auto app = Start(dir.str());
    EXPECT_TRUE(Plumwick::AdManager::instance);
    EXPECT_TRUE(app->RectOf("HouseBanner")) << "the house cards are back";
  }
}

// A link of a home menu panel, opened past the gate.
void PastTheGate(testsupport::AppHarness& app, const std::string& panelButton, const std::string& link) {
  app.Click(panelButton);
  app.Seconds(0.6f);
  app.Click(link);
  app.Seconds(0.3f);
  testsupport::AnswerGate(app);
}

// With no program to show a page or a folder, a parent who asked is told so by a toast: the
// pictures folder and the privacy page from the corner, the privacy page and "rate us" past
// the settings panel's gate.
TEST(ParentsCorner, APageOrFolderWithNoProgramToShowItIsAToast) {
  struct Case {
    const char* name;
    std::function<void(testsupport::AppHarness&)> ask;
    const char* log;
  };
  const Case cases[] = {
      {"the pictures folder", [](testsupport::AppHarness& app) { OpenCorner(app); app.Click("OpenGalleryFolder"); },
       "No handler for showing the pictures folder (xdg-open)"},
      {"the corner's privacy page", [](testsupport::AppHarness& app) { OpenCorner(app); app.Click("PrivacyPage"); },
       "No handler for link: "},
      {"the settings panel's privacy page",
       [](testsupport::AppHarness& app) { PastTheGate(app, "SettingsButton", "PrivacyPolicy"); }, "No handler for link: "},
      {"rate us", [](testsupport::AppHarness& app) { PastTheGate(app, "RateUsButton", "RateUS"); },
       "No handler for link: market://"},
  };
  testsupport::TempDir noTools, pictures;
  const char* path = std::getenv("PATH");
  const std::string oldPath = path ? path : "";
  setenv("PATH", noTools.str().c_str(), 1);
  setenv("XDG_PICTURES_DIR", pictures.str().c_str(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::AppHarness app({.scene = "New"});
    app.Seconds(2);
    c.ask(app);
    app.Seconds(0.3f);
    EXPECT_TRUE(app.LogContains(c.log));
    EXPECT_TRUE(Shows(app, "Toast"));
  }
  setenv("PATH", oldPath.c_str(), 1);
  unsetenv("XDG_PICTURES_DIR");
}

}  // namespace
