#include "engine/app/AppHost.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <thread>

#include "engine/app/FrameRate.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/SdlEvents.h"
#include "engine/backend/sdl/SdlMixerBackend.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/ResourceLoader.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/settings/Settings.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
constexpr double kLongestSleep = 0.5;  // an idle loop still looks at the world now and then
// A step is the wall time since the step before, with two bounds against time the child did
// not spend in the app: awake, a gap counts at most kLongestStall (a process stopped in a
// debugger, a main thread held by a paused activity); asleep, at most kLateWake past the sleep
// asked for (a process starved or a machine suspended in mid-sleep). Anything longer is lost:
// a countdown resumes where it stood rather than jumping to its end.
constexpr double kLongestStall = 0.5;
constexpr double kLateWake = 0.5;

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

struct AppHost::Systems {
  Engine engine;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<TweenManager> tweens;
  std::unique_ptr<AudioSystem> audio;
  std::unique_ptr<ResourceLoader> resources;
  AudioRecorder* recorder = nullptr;
};

AppHost::AppHost(const AppHostOptions& options) : options_(options), systems_(std::make_unique<Systems>()) {}

std::unique_ptr<AppHost> AppHost::Create(const AppHostOptions& options, std::string& error) {
  std::unique_ptr<AppHost> host(new AppHost(options));
  Input::state() = InputState{};
  WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.fitToDisplay = options.fitToDisplay;
  window.headless = options.headless;
  window.fullscreen = options.fullscreen;
  window.title = options.title;
  host->systems_->window = SdlWindow::Create(window, &error);
  if (!host->systems_->window) return nullptr;
  Systems& s = *host->systems_;
  s.tweens = std::make_unique<TweenManager>(s.engine);
  std::unique_ptr<AudioBackend> backend;
  if (options.recordAudio || options.headless) {
    auto recorder = std::make_unique<AudioRecorder>();
    s.recorder = recorder.get();
    backend = std::move(recorder);
  } else {
    backend = SdlMixerBackend::Create();
  }
  s.audio = std::make_unique<AudioSystem>(s.engine, std::move(backend));
  s.resources = std::make_unique<ResourceLoader>(s.engine);
  s.resources->SetDeterministic(options.fixedDt.has_value());  // identical runs at a fixed step
  host->lastTicks_ = WallSeconds();
  return host;
}

AppHost::~AppHost() {
  script_.reset();
  // Objects go first: their OnDestroy hooks may still stop sounds and kill tweens.
  systems_->engine.UnloadAll();
}

Engine& AppHost::engine() { return systems_->engine; }
InputState& AppHost::input() { return Input::state(); }
RenderDevice& AppHost::device() { return systems_->window->device(); }
Vec2Int AppHost::screenSize() const { return systems_->window->device().screenSize(); }
Vec2Int AppHost::windowSize() const { return systems_->window->windowSize(); }
AudioRecorder* AppHost::audioRecorder() { return systems_->recorder; }
bool AppHost::Resize(int width, int height) { return systems_->window->Resize(width, height); }

void AppHost::SetScript(std::unique_ptr<ScriptRunner> script) { script_ = std::move(script); }

void AppHost::Render(const RectInt* part) {
  RenderDevice& device = systems_->window->device();
  device.drawCalls = 0;
  device.trianglesDrawn = 0;
  FrameRenderer::RenderFrame(device, part);
}

// The part of the screen this frame must draw again: a rectangle when only a small part that
// changes by itself changed and the screen keeps its pixels, in real time only (a fixed-step
// run stays the same whichever frames it draws).
std::optional<RectInt> AppHost::RedrawPart() {
  const std::optional<Rect> damage = systems_->engine.Redraw();
  RenderDevice& device = systems_->window->device();
  if (!damage || options_.fixedDt || !device.KeepsScreen()) return std::nullopt;
  const Vec2Int size = device.screenSize();
  const int x0 = std::clamp(static_cast<int>(std::floor(damage->x)) - 1, 0, size.x);
  const int y0 = std::clamp(static_cast<int>(std::floor(damage->y)) - 1, 0, size.y);
  const int x1 = std::clamp(static_cast<int>(std::ceil(damage->xMax())) + 1, 0, size.x);
  const int y1 = std::clamp(static_cast<int>(std::ceil(damage->yMax())) + 1, 0, size.y);
  return RectInt{x0, y0, x1 - x0, y1 - y0};
}

Image AppHost::Capture() {
  RenderDevice& device = systems_->window->device();
  Render();
  Vec2Int size = device.screenSize();
  return device.ReadPixels({0, 0, size.x, size.y});
}

double AppHost::Now() const {
  if (options_.fixedDt) return Time::unscaledTime;
  return Time::unscaledTime + std::min(WallSeconds() - lastTicks_, kLongestStall);
}

bool AppHost::Idle() {
  Engine& engine = systems_->engine;
  const double clock = Now();
  double due = engine.NextFrameDue();
  if (quitAfter_) due = std::min(due, static_cast<double>(*quitAfter_));
  if (script_) due = std::min(due, script_->WakeAt());
  if (due <= clock) return false;
  const double asked = std::min(due - clock, kLongestSleep);
  // Headless, no event can come but the end of the run, and SDL's wait would poll every 1 ms.
  if (options_.headless) std::this_thread::sleep_for(std::chrono::duration<double>(asked));
  else SdlEvents::WaitForEvent(asked);
  // The time asleep passes at once, in a step of its own that draws nothing: whatever waits
  // (a countdown, a clock, a routine) gets every second it slept, and the event that woke the
  // app (a press) comes in a frame of its own with a step of a moment, so what it starts (a
  // press tween, a burst) begins at nought instead of a sleep's length along.
  const double woke = WallSeconds();
  const double step = std::min(woke - lastTicks_, clock - Time::unscaledTime + asked + kLateWake);
  lastTicks_ = woke;
  engine.BeginFrame(static_cast<float>(step));
  FrameRenderer::SkipFrame();
  engine.EndFrame();
  return true;
}

bool AppHost::Frame() {
  Engine& engine = systems_->engine;
  InputState& in = Input::state();
  AppEvents events = SdlEvents::Pump(in, screenSize(), systems_->window->pixelScale());
  if (events.quit) quit_ = true;
  if (events.paused && !background_) {
    background_ = true;
    engine.SendApplicationPause(true);
    Settings::Save();  // a phone may end a background app without another word
  }
  if (events.resumed && background_) {
    background_ = false;
    engine.SendApplicationPause(false);
  }
  if (events.lowMemory) engine.SendLowMemory();
  if (events.any) engine.RequestFrames(0);  // shown, exposed, resized: draw it again
  if (script_) {
    script_->BeforeFrame();
    if (script_->finished()) quit_ = true;
  }
  if (quit_) {
    engine.SendApplicationQuit();
    return false;
  }
  // F11 is the desktop's full-screen key in every scene.
  if (Input::GetKeyDown(Key::F11)) systems_->window->ToggleFullscreen();
  if (in.TakeActivity()) engine.Stir();
  // At a fixed step a script's steps and waits go frame by frame; in real time the app sleeps
  // between them as a window does.
  if (script_ && options_.fixedDt) engine.RequestFrames(0);
  if (!options_.fixedDt && Idle()) return true;

  const float step = options_.fixedDt ? *options_.fixedDt : static_cast<float>(Now() - Time::unscaledTime);
  const double start = WallSeconds();
  lastTicks_ = start;
  engine.BeginFrame(step);
  // Real time: this frame runs because something changes. Fixed step: every step runs; a
  // window draws those that change something, headless draws nothing until it is read.
  const bool draw = !options_.fixedDt || (!options_.headless && engine.framesWantedUntil() >= Time::unscaledTime);
  if (draw) {
    const std::optional<RectInt> part = RedrawPart();
    const double wanted = engine.framesWantedUntil();
    Render(part ? &*part : nullptr);
    engine.FrameDrawn(wanted);
  }
  else FrameRenderer::SkipFrame();
  engine.EndFrame();
  // Ages this frame's input here rather than before the next one, so that input fed
  // between frames (the test harness) is seen by the next frame.
  in.BeginFrame();
  if (!draw) return true;
  systems_->window->device().Present();
  ++framesDrawn_;
  if (FrameRate::vSync != vSyncAsked_) {
    vSyncAsked_ = FrameRate::vSync;
    systems_->window->SetVSync(vSyncAsked_);
  }
  // A display without vsync (a software window, headless, some X servers) would let the loop
  // spin: sleep out the rest of the frame at the target frame rate.
  if (!options_.fixedDt) {
    const double frameSeconds = 1.0 / std::max(1, FrameRate::targetFrameRate);
    const double spent = WallSeconds() - start;
    if (spent < frameSeconds - 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds - spent));
  }
  return true;
}

void AppHost::Run(std::optional<float> quitAfter) {
  quitAfter_ = quitAfter;
  while (Frame()) {
    if (quitAfter && Time::unscaledTime >= *quitAfter) {
      systems_->engine.SendApplicationQuit();
      break;
    }
  }
  Log::Debug("Frames drawn: " + std::to_string(framesDrawn_) + " in " + std::to_string(Time::unscaledTime) + " s");
}

}  // namespace engine
