#pragma once
// The app loop of one run: the window (or off-screen surface), the engine and its per-frame
// systems (tweens, audio, resource loads), and the frame itself:
//   OS events -> app script step -> Engine::BeginFrame -> render -> Engine::EndFrame -> present
// Knows nothing of the app: src/app registers the scenes and loads the first one.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

class Engine;
class InputState;
class RenderDevice;
class ScriptRunner;
class AudioRecorder;

struct AppHostOptions {
  bool headless = false;
  int width = 540, height = 960;
  bool fullscreen = false;
  std::string title = "Plumwick Art";
  std::optional<float> fixedDt;  // every frame advances the clock by exactly this, no sleeping
  bool recordAudio = false;      // the audio recorder instead of the sound device
};

class AppHost {
 public:
  // Null with a one-line reason when no window can be opened (e.g. no display).
  static std::unique_ptr<AppHost> Create(const AppHostOptions& options, std::string& error);
  AppHost(const AppHost&) = delete;
  ~AppHost();

  Engine& engine();
  InputState& input();
  RenderDevice& device();
  Vec2Int screenSize() const;
  AudioRecorder* audioRecorder();  // set when recordAudio

  // The window (or the off-screen surface) at a new size, as when the user resizes the
  // window or turns the device; false when it could not be resized.
  bool Resize(int width, int height);

  // One frame; false once the run should end (window closed, Quit, script finished).
  bool Frame();
  // Frames until the run ends or quitAfter seconds of app time have passed.
  void Run(std::optional<float> quitAfter);
  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  void SetScript(std::unique_ptr<ScriptRunner> script);
  ScriptRunner* script() const { return script_.get(); }

  // The screen as it is now (renders the current state once more and reads it back).
  Image Capture();

 private:
  struct Systems;
  explicit AppHost(const AppHostOptions& options);
  void Render();

  AppHostOptions options_;
  std::unique_ptr<Systems> systems_;
  std::unique_ptr<ScriptRunner> script_;
  bool quit_ = false;
  bool selfPaced_ = false;  // no vsync to wait for: sleep out the rest of each frame
  double lastTicks_ = 0;
};

}  // namespace engine
