#include "engine/app/AppHost.h"

#include <SDL.h>

#include <chrono>
#include <thread>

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
constexpr double kFrameSeconds = 1.0 / 60;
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
  host->selfPaced_ = !options.fixedDt && (options.headless || !s.window->vsync());
  host->lastTicks_ = SDL_GetPerformanceCounter() / static_cast<double>(SDL_GetPerformanceFrequency());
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
AudioRecorder* AppHost::audioRecorder() { return systems_->recorder; }

void AppHost::SetScript(std::unique_ptr<ScriptRunner> script) { script_ = std::move(script); }

void AppHost::Render() {
  RenderDevice& device = systems_->window->device();
  device.drawCalls = 0;
  device.trianglesDrawn = 0;
  FrameRenderer::RenderFrame(device);
}

Image AppHost::Capture() {
  RenderDevice& device = systems_->window->device();
  Render();
  Vec2Int size = device.screenSize();
  return device.ReadPixels({0, 0, size.x, size.y});
}

bool AppHost::Frame() {
  Engine& engine = systems_->engine;
  InputState& in = Input::state();
  AppEvents events = SdlEvents::Pump(in, screenSize(), systems_->window->pixelScale());
  if (events.quit) quit_ = true;
  if (events.paused) {
    engine.SendApplicationPause(true);
    Settings::Save();  // a phone may end a background app without another word
  }
  if (events.resumed) engine.SendApplicationPause(false);
  if (events.lowMemory) engine.SendLowMemory();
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

  double now = SDL_GetPerformanceCounter() / static_cast<double>(SDL_GetPerformanceFrequency());
  float step = options_.fixedDt ? *options_.fixedDt : static_cast<float>(now - lastTicks_);
  lastTicks_ = now;
  engine.BeginFrame(step);
  Render();
  engine.EndFrame();
  // Ages this frame's input here rather than before the next one, so that input fed
  // between frames (the test harness) is seen by the next frame.
  in.BeginFrame();
  systems_->window->device().Present();
  // Without vsync (headless, a software window) a real-time run paces itself to 60 frames a
  // second instead of spinning a core.
  if (selfPaced_) {
    const double spent = SDL_GetPerformanceCounter() / static_cast<double>(SDL_GetPerformanceFrequency()) - now;
    if (spent < kFrameSeconds) std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds - spent));
  }
  return true;
}

void AppHost::Run(std::optional<float> quitAfter) {
  while (Frame()) {
    if (quitAfter && Time::unscaledTime >= *quitAfter) {
      systems_->engine.SendApplicationQuit();
      break;
    }
  }
}

}  // namespace engine
