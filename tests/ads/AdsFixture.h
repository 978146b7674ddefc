#pragma once
// The ad manager with its panels over the recording network, on a bare engine stepped at a
// fixed 0.02 s, with a settings store in a temporary folder and the log kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/AdSetup.h"
#include "common/SettingsKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/settings/Settings.h"
#include "engine/tween/TweenManager.h"
#include "platform/RecordingAdNetwork.h"
#include "support/TestPaths.h"

namespace adstest {

using namespace Plumwick;

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::Open(dir.str());
    engine::Settings::SetInt(SettingsKeys::NewUpdate, 0);  // started before: app-open cards may come
    sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    engine.UnloadAll();
    engine::Log::RemoveSink(sink);
    engine::Settings::Close();
  }

  // The manager with its panels, set up as the splash would; every request answered as
  // `network` is told.
  AdManager& Start() {
    InstallAds(network, true);
    AdManager& ads = *AdManager::instance;
    ads.now = [this] { return clock; };
    ads.LoadAd();
    Frame();
    return ads;
  }
  // Play past the first minutes of a start, when no interstitial comes.
  static void PastTheStart(AdManager& ads) { ads.pacing.Tick(AdPacing::FirstInterstitialSeconds, false, false); }
  void Frame() { engine.BeginFrame(0.02f); engine.EndFrame(); }
  void Seconds(float s) { for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) Frame(); }
  bool Logged(const std::string& text) const { return std::find(log.begin(), log.end(), text) != log.end(); }
  static bool Shown(const engine::Ref<engine::Object>& panel) { return panel && panel->activeSelf(); }

  engine::Engine engine;
  engine::TweenManager tweens{engine};
  testsupport::TempDir dir;
  std::shared_ptr<RecordingAdNetwork> network = std::make_shared<RecordingAdNetwork>();
  AdManager::Clock::time_point clock = AdManager::Clock::now();
  std::vector<std::string> log;
  int sink = 0;
};

}  // namespace adstest
