/*
 * Turns checked options into a running app and takes it down again. Start goes in order: checks
 * that leave the disk alone, then the data folder and its settings store, then the host, and last
 * what builds on them, from the random seed to the first scene. A failure returns null with a
 * reason, so the destructor has to cope with an App built only in part. Main parses the arguments,
 * runs the host that Start made, and turns the script and screenshot results into the exit status.
 */
#include "app/App.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "ads/AdSetup.h"
#include "app/FreshData.h"
#include "app/SceneRegistry.h"
#include "app/TextAudit.h"
#include "colorbynumber/library/ColorByNumberScene.h"
#include "common/ImageManager.h"
#include "common/Language.h"
#include "common/SettingsKeys.h"
#include "engine/app/AppHost.h"
#include "engine/app/Script.h"
#include "engine/app/ScriptRunner.h"
#include "engine/backend/sdl/SdlFontRasterizer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "engine/settings/Settings.h"
#include "engine/ui/FontRasterizer.h"
#include "platform/AppIdentity.h"
#include "platform/DesktopLocalNotifications.h"
#include "platform/RecordingLocalNotifications.h"

namespace Plumwick {
namespace {

// The catalog is the first thing every run reads: without it the splash would wait for ever.
// A --select must name one of its pictures. Checked before the data folder is touched.
bool CheckContent(const AppOptions& o, const std::string& assets, std::string& error) {
  // The error_code overloads return false for a missing path instead of throwing, so a wrong
  // folder ends in the message below.
  std::error_code ec;
  const auto text = std::filesystem::is_directory(assets, ec)
                        ? engine::Files::ReadAllText(assets + "/" + ImageManager::CatalogPath)
                        : std::nullopt;
  const auto lists = text ? ImageManager::Parse(*text) : std::nullopt;
  if (!lists) {
    error = "the assets folder " + assets + " is missing or unreadable (build the app, or give --assets DIR)";
    return false;
  }
  if (o.selectKind.empty() || o.selectKind == "level") return true;  // levels are checked on load
  const size_t count = o.selectKind == "full"    ? lists->coloringImage.size()
                       : o.selectKind == "empty" ? lists->emptyImage.size()
                                                 : lists->glowImages.size();
  // The sign is tested before the cast, which would turn -1 into a huge size_t. A list of 3 takes
  // IDs 0 to 2 and refuses 3.
  if (o.selectId >= 0 && static_cast<size_t>(o.selectId) < count) return true;
  error = "--select " + o.selectKind + ":" + std::to_string(o.selectId) + " names no picture (" +
          (count ? o.selectKind + " pictures are 0 to " + std::to_string(count - 1) : "the list is empty") + ")";
  return false;
}

// Checked before the run, so that a run of minutes does not end in an unwritable path.
bool CheckScreenshotPath(const std::string& file, std::string& error) {
  if (file.empty()) return true;
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // A bare name such as shot.png has an empty parent path; it means the current folder.
  if (folder.empty()) folder = ".";
  if (std::filesystem::is_directory(file, ec)) {
    error = "--screenshot " + file + " is a folder; give a file name";
    return false;
  }
  // Making a file in a folder takes write and search permission on that folder, so both are asked
  // for. The file itself need not exist yet.
  if (std::filesystem::is_directory(folder, ec) && access(folder.c_str(), W_OK | X_OK) == 0) return true;
  error = "--screenshot cannot write into the folder " + folder.string();
  return false;
}

// The engine names no app and picks no font library: the app gives it both.
void InstallEngineBackends() {
  engine::AppPaths::SetAppFolderName(AppIdentity::folderName());
  engine::ui::FontRasterizer::SetCurrent(engine::CreateSdlFontRasterizer());
}

// A run with its own --data-dir keeps its cache there too, so a test or a second profile
// never reaches the user's own cache.
bool PrepareDataFolder(const AppOptions& o, std::string& error) {
  std::string folder = o.dataDir.empty() ? engine::AppPaths::DefaultDataFolder() : o.dataDir;
  // A folder that is not there passes as empty and is created next; a refusal returns before any
  // path is set.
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

// Null when the file cannot be read or does not parse. The runner is built on the host it is
// given, so Start calls this only once the host exists.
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
  InstallEngineBackends();
  std::unique_ptr<App> app(new App());
  app->options_ = options;
  engine::LogLevel level = engine::LogLevel::Info;
  engine::Log::ParseLevel(options.logLevel, level);
  engine::Log::SetLevel(level);
  const std::string assets = options.assetsDir.empty() ? engine::AppPaths::DefaultAssetsFolder() : options.assetsDir;
  if (!CheckContent(options, assets, error) || !CheckScreenshotPath(options.screenshot, error)) return nullptr;
  engine::AppPaths::SetAssetsFolder(assets);
  if (!PrepareDataFolder(options, error)) return nullptr;
  // The store opens only once the data folder is set and, with --fresh-data, emptied. The language
  // follows because without --lang a stored choice can decide it.
  engine::Settings::Open(engine::AppPaths::persistentDataPath());
  Language::Use(Language::AtStart(options.language), assets + "/locale");

  engine::AppHostOptions host;
  host.headless = options.headless;
  // ParseCommandLine sets both sides or neither, each at least 64, so a positive width alone shows
  // that a size was given.
  if (options.width > 0) {
    host.width = options.width;
    host.height = options.height;
  } else if (!options.headless && !options.fullscreen) {
    // The size the window had last time, if it still fits the screen; else one that does.
    app->rememberWindow_ = true;
    host.width = SettingsKeys::ReadStored(SettingsKeys::WindowWidth, SettingsKeys::WindowSideLimits);
    host.height = SettingsKeys::ReadStored(SettingsKeys::WindowHeight, SettingsKeys::WindowSideLimits);
    host.fitToDisplay = true;
  }
  host.fullscreen = options.fullscreen;
  host.fixedDt = options.fixedDt;
  host.recordAudio = recordAudio;
  host.title = AppIdentity::productName();
  app->host_ = engine::AppHost::Create(host, error);
  if (!app->host_) {
    error = "cannot open a window: " + error;
    return nullptr;
  }

  // Seeded before the first scene loads, so that scene's random choices follow --seed too.
  // value_or evaluates its argument even when a seed is given; the extra number is then dropped.
  engine::Random::InitState(options.seed.value_or(static_cast<unsigned>(std::random_device{}())));
  if (!options.script.empty()) {
    auto runner = LoadScript(*app->host_, options.script, error);
    if (!runner) return nullptr;
    app->host_->SetScript(std::move(runner));
  }
  if (options.headless) app->notifications_ = std::make_unique<RecordingLocalNotifications>();
  else app->notifications_ = std::make_unique<DesktopLocalNotifications>();
  // Only a plain pointer is handed over while the App keeps ownership, so the destructor has to
  // clear it.
  LocalNotifications::SetCurrent(app->notifications_.get());
  RegisterScenes();
  if (options.checkTexts) TextAudit::Install();
  // The second argument is true when the run begins at build position 0, the splash: no --scene,
  // or --scene Splash. The lookup needs RegisterScenes to have run.
  InstallAds(options.ads, options.scene.empty() || engine::SceneManager::BuildIndexOf(options.scene) == 0);
  if (options.selectKind == "level") {
    PictureColoring::SelectLevelOnStart(options.selectLevel);
  } else if (!options.selectKind.empty() && !SelectPicture(options.selectKind, options.selectId)) {
    // CheckContent has already accepted this ID, so a failure here means a picture without a
    // texture, or a catalog or panel object that did not come up.
    error = "--select " + options.selectKind + ":" + std::to_string(options.selectId) + " names no picture";
    app->discardSettings_ = true;
    return nullptr;
  }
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

// The order matters: the window size is read while the host lives, and the settings close last.
// Left to member destruction, the host would go after this body, with the store already closed.
App::~App() {
  if (host_ && rememberWindow_) {
    const engine::Vec2Int size = host_->windowSize();
    if (size.x > 0 && size.y > 0) {
      engine::Settings::SetInt(SettingsKeys::WindowWidth, size.x);
      engine::Settings::SetInt(SettingsKeys::WindowHeight, size.y);
    }
  }
  host_.reset();
  LocalNotifications::SetCurrent(nullptr);
  if (discardSettings_) engine::Settings::Discard();
  engine::Settings::Close();
}

// The Engine exists just for this call, so the names can be had without a host or a window, as
// --help needs.
std::vector<std::string> App::SceneNames() {
  engine::Engine world;
  RegisterScenes();
  return engine::SceneManager::SceneNames();
}

int App::Main(const std::vector<std::string>& args) {
  CommandLineResult parsed = ParseCommandLine(args);
  switch (parsed.action) {
    case CommandLineResult::Action::Help: std::cout << UsageText(SceneNames()); return 0;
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
    // An unfinished script counts as a failure even if its expectations held so far: 0 becomes 1.
    // A status the script has already set is kept, without this message.
    if (!script->finished() && status == 0) {
      std::cerr << (host.quitRequested() ? "plumwick: the script was stopped before its end: the app was asked to quit "
                                           "(a signal such as SIGTERM, Ctrl+C or the window closed)\n"
                                         : "plumwick: the script did not finish within --quit-after\n");
      status = 1;
    }
  }
  // Captured while app is still in scope, since its destructor destroys the host. A failed write
  // turns 0 into 1 but does not replace the script's own status.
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
