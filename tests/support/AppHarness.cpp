/*
 * Starts the whole app without a window and lets a test play it by hand. Time moves only when a
 * method runs frames, each one fixed step long, so input is queued first and a frame then lets the
 * scene react. Positions come in as window pixels from the top-left and are flipped to the
 * engine's upward y before they reach the input. Clicking by name builds on this: the object's
 * rectangle is looked up and its centre tapped. Log lines are gathered from before the app starts
 * until after it has ended.
 */
#include "support/AppHarness.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/AppHost.h"
#include "engine/app/ObjectScreenRect.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace testsupport {

AppHarness::AppHarness(HarnessOptions options) : options_(std::move(options)) {
  // A temporary folder belongs to the harness and goes with it, while a given folder is left
  // alone, which lets a second harness restart on the same data.
  if (options_.dataDir.empty()) {
    temp_ = std::make_unique<TempDir>();
    dataDir_ = temp_->str();
  } else {
    dataDir_ = options_.dataDir;
  }
  // Gallery saves land in the test's own folder, never the tester's pictures.
  setenv("XDG_PICTURES_DIR", (std::filesystem::path(dataDir_) / "Pictures").c_str(), 1);
  // Added before the app starts, so that messages from start-up can be searched too.
  sink_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { logLines_.emplace_back(line); });
  Plumwick::AppOptions o;
  o.headless = true;
  o.width = options_.width;
  o.height = options_.height;
  o.dataDir = dataDir_;
  o.assetsDir = options_.assetsDir.empty() ? AssetsDir().string() : options_.assetsDir;
  o.scene = options_.scene;
  o.selectKind = options_.selectKind;
  o.selectId = options_.selectId;
  // A level id wins over any selectKind set in the options.
  if (!options_.selectLevel.empty()) {
    o.selectKind = "level";
    o.selectLevel = options_.selectLevel;
  }
  o.fixedDt = options_.fixedDt;
  o.seed = options_.seed;
  o.ads = options_.ads;
  o.logLevel = "warn";
  o.language = options_.language;
  std::string error;
  app_ = Plumwick::App::Start(o, error, /*recordAudio=*/true);
  if (!app_) ADD_FAILURE() << "the app did not start: " << error;
}

AppHarness::~AppHarness() {
  // The app goes first, while the sink is still in place, so lines logged during shutdown are
  // kept; the sink writes to a member and must be removed before that member dies.
  app_.reset();
  engine::Log::RemoveSink(sink_);
}

engine::Engine& AppHarness::engine() { return app_->host().engine(); }
engine::AppHost& AppHarness::host() { return app_->host(); }

void AppHarness::Frames(int count) {
  for (int i = 0; i < count; ++i) app_->host().Frame();
}

// Adding 0.5 rounds to the nearest frame: 0.45 s at 0.02 s is 22.5 steps and runs 23. Plain
// truncation could lose a frame when the division lands just under a whole number.
void AppHarness::Seconds(float seconds) { Frames(static_cast<int>(seconds / options_.fixedDt + 0.5f)); }

namespace {
engine::Vec2 ToEngine(engine::AppHost& host, float x, float y) {
  // In a 960 high window, y = 900 from the top becomes 60 from the bottom.
  return {x, static_cast<float>(host.screenSize().y) - y};
}
}  // namespace

void AppHarness::Press(float x, float y) {
  auto p = ToEngine(app_->host(), x, y);
  app_->host().input().MouseMove(p);
  app_->host().input().MouseButton(0, true, p);
  Frames(1);
}

void AppHarness::Move(float x, float y) {
  app_->host().input().MouseMove(ToEngine(app_->host(), x, y));
  Frames(1);
}

void AppHarness::Release(float x, float y) {
  auto p = ToEngine(app_->host(), x, y);
  app_->host().input().MouseMove(p);
  app_->host().input().MouseButton(0, false, p);
  Frames(1);
}

void AppHarness::Tap(float x, float y) {
  Press(x, y);
  Release(x, y);
}

// Both button events wait for the same frame, unlike Tap, which gives the press a frame of its
// own. This checks that a press already released is still noticed.
void AppHarness::QuickTap(float x, float y) {
  auto p = ToEngine(app_->host(), x, y);
  app_->host().input().MouseMove(p);
  app_->host().input().MouseButton(0, true, p);
  app_->host().input().MouseButton(0, false, p);
  Frames(1);
}

void AppHarness::Flick(float x0, float y0, float x1, float y1) {
  auto from = ToEngine(app_->host(), x0, y0), to = ToEngine(app_->host(), x1, y1);
  app_->host().input().MouseMove(from);
  app_->host().input().MouseButton(0, true, from);
  app_->host().input().MouseMove(to);
  app_->host().input().MouseButton(0, false, to);
  Frames(1);
}

void AppHarness::Drag(float x0, float y0, float x1, float y1, float seconds) {
  Press(x0, y0);
  // The default 0.2 s gives 10 moves, so 12 frames with the press and the release. Even a zero
  // duration makes one move, and the last move has t = 1, so the release adds no travel.
  int steps = std::max(1, static_cast<int>(seconds / options_.fixedDt));
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    Move(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
  }
  Release(x1, y1);
}

void AppHarness::Resize(int width, int height) {
  EXPECT_TRUE(app_->host().Resize(width, height)) << width << "x" << height;
  Frames(1);
}

void AppHarness::Background(bool away, bool phone) {
  SDL_Event e{};
  if (phone) {
    e.type = away ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
  }
  // Emptied again so that no field of the phone notice is carried into the window event.
  // SDL_PushEvent copies the event, so the variable can be reused.
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = away ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&e);
  Frames(1);
}

void AppHarness::Key(const std::string& name) {
  static const std::pair<const char*, engine::Key> keys[] = {
      {"Escape", engine::Key::Escape}, {"Return", engine::Key::Return}, {"Space", engine::Key::Space},
      {"Left", engine::Key::Left}, {"Right", engine::Key::Right}, {"Up", engine::Key::Up},
      {"Down", engine::Key::Down}, {"z", engine::Key::Z}, {"Plus", engine::Key::Plus}, {"Minus", engine::Key::Minus}};
  for (auto& [n, k] : keys) {
    if (name != n) continue;
    // Down and up each get a frame, so the scene sees the key held once before it is let go.
    app_->host().input().KeyEvent(k, true);
    Frames(1);
    app_->host().input().KeyEvent(k, false);
    Frames(1);
    return;
  }
  ADD_FAILURE() << "unknown key " << name;
}

engine::Object* AppHarness::Find(const std::string& path) { return engine::ScriptRunner::FindObject(path); }

std::optional<engine::Rect> AppHarness::RectOf(const std::string& path) {
  engine::Object* o = Find(path);
  if (!o) return std::nullopt;
  return engine::ObjectScreenRect(*o, app_->host().screenSize());
}

void AppHarness::Click(const std::string& path) {
  auto rect = RectOf(path);
  if (!rect) {
    // A hidden object fails here as well, since it has no rectangle.
    ADD_FAILURE() << "no visible object " << path;
    return;
  }
  Tap(rect->x + rect->width / 2, rect->y + rect->height / 2);
}

std::string AppHarness::SceneName() { return engine().activeScene()->name(); }

engine::Image AppHarness::Screen() { return app_->host().Capture(); }

engine::Color32 AppHarness::ScreenPixel(int x, int y) {
  engine::Image shot = Screen();
  // Image rows count from the bottom: in a 960 high picture, y = 0 is row 959. Every call captures
  // the whole screen, so take Screen() once to compare many pixels.
  return shot.GetPixel(x, shot.height() - 1 - y);
}

bool AppHarness::LogContains(const std::string& text) const {
  // Lines are searched one at a time and are never cleared, so a match may date from any moment
  // since the start.
  for (auto& line : logLines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

engine::AudioRecorder& AppHarness::audio() { return *app_->host().audioRecorder(); }

}  // namespace testsupport
