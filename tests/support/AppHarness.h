#pragma once
// The app, headless, as a C++ API for scene tests: a fresh temporary data folder, a chosen
// window size, scene and picture selection, a fixed 0.02 s step, and the audio recorder.
//
//   AppHarness app({.scene = "Coloring", .selectKind = "full", .selectId = 2});
//   app.Seconds(1);
//   app.Tap(540, 900);                      // window pixels from the top-left
//   EXPECT_TRUE(app.LogContains("Fill New Area"));
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "support/TestPaths.h"

namespace engine {
class AppHost;
class AudioRecorder;
class Object;
class Engine;
}  // namespace engine

namespace testsupport {

struct HarnessOptions {
  int width = 540, height = 960;
  std::string scene;         // empty: start on the splash
  std::string selectKind;    // "full", "empty", "glow"
  int selectId = 0;
  std::string selectLevel;   // a color-by-number level id: its game screen opens at start
  float fixedDt = 0.02f;
  std::string dataDir;       // empty: a fresh temporary folder; set to reuse one (restarts)
  unsigned seed = 1;
  std::string ads = "off";   // --ads: scene tests of other subsystems run without ads
  std::string assetsDir;     // empty: the build's assets
  std::string language = "en";  // --lang: the tests read the English texts, whatever the desktop's
};

class AppHarness {
 public:
  explicit AppHarness(HarnessOptions options = {});
  ~AppHarness();
  AppHarness(const AppHarness&) = delete;

  engine::Engine& engine();
  engine::AppHost& host();
  const std::string& dataDir() const { return dataDir_; }

  void Frames(int count);
  void Seconds(float seconds);
  // Input in window pixels from the top-left (as in a screenshot); each takes frames to play.
  void Tap(float x, float y);
  // A tap quicker than a frame: press and release both before the next frame runs.
  void QuickTap(float x, float y);
  // A stroke quicker than a frame: press, move and release all before the next frame runs.
  void Flick(float x0, float y0, float x1, float y1);
  void Press(float x, float y);
  void Move(float x, float y);
  void Release(float x, float y);
  void Drag(float x0, float y0, float x1, float y1, float seconds = 0.2f);
  void Key(const std::string& name);
  // The window at a new size (a resized window, a turned tablet), then one frame.
  void Resize(int width, int height);
  // The app sent to the background (away) or back, as the system says it, then one frame: a
  // desktop minimises and restores the window; a phone sends its background notices together
  // with its window's.
  void Background(bool away, bool phone = false);
  // Taps the centre of a visible object found by name or path ("ScrollRectImage/Image 3").
  // Fails the test when there is none.
  void Click(const std::string& objectPath);
  // Window rectangle of an object, or an empty optional when it has none or is hidden.
  std::optional<engine::Rect> RectOf(const std::string& objectPath);

  engine::Object* Find(const std::string& objectPath);
  std::string SceneName();
  engine::Image Screen();
  engine::Color32 ScreenPixel(int x, int y);  // window pixels from the top-left

  bool LogContains(const std::string& text) const;
  const std::vector<std::string>& logLines() const { return logLines_; }
  engine::AudioRecorder& audio();

 private:
  HarnessOptions options_;
  std::unique_ptr<TempDir> temp_;
  std::string dataDir_;
  std::unique_ptr<Plumwick::App> app_;
  std::vector<std::string> logLines_;
  int sink_ = 0;
};

}  // namespace testsupport
