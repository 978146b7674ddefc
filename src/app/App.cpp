#include "app/App.h"

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "app/FreshData.h"
#include "ads/AdSetup.h"
#include "app/SceneRegistry.h"
#include "colorbynumber/library/ColorByNumberScene.h"
#include "engine/app/AppHost.h"
#include "engine/app/Script.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "engine/settings/Settings.h"
#include "platform/AppIdentity.h"

namespace Plumwick {
namespace {

// A run with its own --data-dir keeps its cache there too, so a test or a second profile
// never reaches the user's own cache.
bool PrepareDataFolder(const AppOptions& o, std::string& error) {
  std::string folder = o.dataDir.empty() ? engine::AppPaths::DefaultDataFolder() : o.dataDir;
  if (o.freshData && !EmptyDataFolder(folder, error)) return false;
  if (!engine::Files::CreateDirectory(folder)) {
    error = "cannot create the data folder " + folder;
    return false;
  }
  engine::AppPaths::SetDataFolder(folder);
  engine::AppPaths::SetCacheFolder(o.dataDir.empty() ? engine::AppPaths::DefaultCacheFolder() : folder + "/cache");
  engine::AppPaths::SetAssetsFolder(o.assetsDir.empty() ? engine::AppPaths::DefaultAssetsFolder() : o.assetsDir);
  return true;
}

std::unique_ptr<engine::ScriptRunner> LoadScript(engine::AppHost& host, const std::string& path, std::string& error) {
  auto text = engine::Files::ReadAllText(path);
  if (!text) {
    error = "cannot read the script " + path;
    return nullptr;
  }
  auto script = engine::Script::Parse(*text, error);
  if (!script) return nullptr;
  return std::make_unique<engine::ScriptRunner>(host, std::move(*script));
}

}  // namespace

std::unique_ptr<App> App::Start(const AppOptions& options, std::string& error, bool recordAudio) {
  std::unique_ptr<App> app(new App());
  app->options_ = options;
  engine::LogLevel level = engine::LogLevel::Info;
  engine::Log::ParseLevel(options.logLevel, level);
  engine::Log::SetLevel(level);
  if (!PrepareDataFolder(options, error)) return nullptr;

  engine::AppHostOptions host;
  host.headless = options.headless;
  if (options.width > 0) { host.width = options.width; host.height = options.height; }
  host.fullscreen = options.fullscreen;
  host.fixedDt = options.fixedDt;
  host.recordAudio = recordAudio;
  host.title = AppIdentity::productName();
  app->host_ = engine::AppHost::Create(host, error);
  if (!app->host_) {
    error = "cannot open a window: " + error;
    return nullptr;
  }

  engine::Settings::Open(engine::AppPaths::persistentDataPath());
  engine::Random::InitState(options.seed.value_or(static_cast<unsigned>(std::random_device{}())));
  if (!options.script.empty()) {
    auto runner = LoadScript(*app->host_, options.script, error);
    if (!runner) return nullptr;
    app->host_->SetScript(std::move(runner));
  }
  RegisterScenes();
  InstallAds(options.ads, options.scene.empty() || engine::SceneManager::BuildIndexOf(options.scene) == 0);
  if (options.selectKind == "level") PictureColoring::SelectLevelOnStart(options.selectLevel);
  else if (!options.selectKind.empty()) SelectPicture(options.selectKind, options.selectId);
  if (!options.scene.empty()) {
    if (engine::SceneManager::BuildIndexOf(options.scene) < 0) {
      error = "there is no scene named '" + options.scene + "'";
      return nullptr;
    }
    engine::SceneManager::LoadScene(options.scene);
  } else {
    engine::SceneManager::LoadScene(0);
  }
  return app;
}

App::~App() {
  host_.reset();
  engine::Settings::Close();
}

int App::Main(const std::vector<std::string>& args) {
  CommandLineResult parsed = ParseCommandLine(args);
  switch (parsed.action) {
    case CommandLineResult::Action::Help: std::cout << UsageText(); return 0;
    case CommandLineResult::Action::Version:
      std::cout << AppIdentity::productName() << " " << AppIdentity::version() << "\n";
      return 0;
    case CommandLineResult::Action::Error: std::cerr << "plumwick: " << parsed.message << "\n"; return 2;
    case CommandLineResult::Action::Run: break;
  }
  std::string error;
  auto app = Start(parsed.options, error);
  if (!app) {
    std::cerr << "plumwick: " << error << "\n";
    return 2;
  }
  engine::AppHost& host = app->host();
  host.Run(parsed.options.quitAfter);
  int status = 0;
  if (auto* script = host.script()) {
    status = script->exitStatus();
    if (!script->finished() && status == 0) {
      std::cerr << "plumwick: the script did not finish within --quit-after\n";
      status = 1;
    }
  }
  if (!parsed.options.screenshot.empty()) {
    std::string writeError;
    if (!engine::Files::WriteAllBytes(parsed.options.screenshot, engine::EncodePng(host.Capture()), &writeError)) {
      std::cerr << "plumwick: " << writeError << "\n";
      status = status ? status : 1;
    }
  }
  return status;
}

}  // namespace Plumwick
