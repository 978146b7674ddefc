#pragma once
// The app loop of one run: the window (or off-screen surface), the engine and its per-frame
// systems (tweens, audio, resource loads), and the frame itself:
//   OS events -> app script step -> Engine::BeginFrame -> render -> Engine::EndFrame -> present
// Knows nothing of the app: src/app registers the scenes and loads the first one.
//
// Frames cost only when something changes. In real time a frame runs (and is drawn) only when
// the engine wants one (Engine::NextFrameDue: input, a running tween or particle, a routine
// that ran, a change to what is drawn, a timed wake-up); otherwise the loop sleeps until the
// next event or wake-up, and the time it slept passes in a step of its own that draws nothing
// (see Idle). Frames are paced to 60 a second whether or not
// the display waits for vsync. At --fixed-dt every step is simulated, with no sleeping; a
// window draws the steps that change something, a headless run draws only when the picture
// is read (Capture).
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
  int width = 0, height = 0;  // 0 x 0: see WindowOptions (headless 540 x 960, a window fits the screen)
  bool fitToDisplay = false;  // a remembered window size shrinks to fit the screen
  bool fullscreen = false;
  std::string title;  // the app gives its own name
  std::optional<float> fixedDt;  // every frame advances the clock by exactly this, no sleeping;
                                 // headless, nothing is drawn until Capture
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
  Vec2Int windowSize() const;  // 0 x 0 headless, full screen or maximised
  AudioRecorder* audioRecorder();  // set when recordAudio

  // The window (or the off-screen surface) at a new size, as when the user resizes the
  // window or turns the device; false when it could not be resized.
  bool Resize(int width, int height);

  // One frame (in real time, when nothing changes, a sleep until something may); false once
  // the run should end (window closed, Quit, script finished).
  bool Frame();
  // Where the clock stands at this moment: the last step's time plus the wall time since,
  // within the bound a step has (at --fixed-dt, the last step's time).
  double Now() const;
  // Frames drawn so far (Capture not counted).
  long framesDrawn() const { return framesDrawn_; }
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
  void Render(const RectInt* part = nullptr);
  std::optional<RectInt> RedrawPart();
  bool Idle();

  AppHostOptions options_;
  std::unique_ptr<Systems> systems_;
  std::unique_ptr<ScriptRunner> script_;
  bool quit_ = false;
  bool background_ = false;  // told the app it went to the background, not yet that it came back
  bool vSyncAsked_ = true;  // FrameRate::vSync as last applied to the window
  std::optional<float> quitAfter_;
  double lastTicks_ = 0;  // wall clock of the last step (a frame, or the one after a sleep)
  long framesDrawn_ = 0;
};

}  // namespace engine
