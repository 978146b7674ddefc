#pragma once
// Plays an app script against the running app: input commands become input events, expect-*
// commands check the app's state. At --fixed-dt it goes frame by frame; in real time the app
// sleeps between commands as a window does, woken when a wait ends. A failed check prints
// "script:LINE: ..." and ends the run with status 1.
#include <string>
#include <vector>

#include "engine/app/Script.h"
#include "engine/core/Math.h"

namespace engine {

class AppHost;
class Object;

class ScriptRunner {
 public:
  ScriptRunner(AppHost& host, Script script);
  ScriptRunner(const ScriptRunner&) = delete;
  ~ScriptRunner();

  // Called by the host at the start of every frame, after the OS events.
  void BeforeFrame();
  bool finished() const { return finished_; }
  // When the script next needs the app awake (unscaled time; infinity for never, minus
  // infinity for the next frame).
  double WakeAt() const;
  int exitStatus() const { return exitStatus_; }

  // "ScrollRectImage/Image 3/playButton": each name a descendant of the one before; the first
  // active match in tree order, or the N-th with a final "[N]" ("cardsGridObject/2[2]").
  static Object* FindObject(const std::string& path);

 private:
  enum class Step { Next, Yield };
  Step Execute(const ScriptCommand& c);
  Step Continue();  // the rest of a command that spans frames
  Step Fail(const ScriptCommand& c, const std::string& what);
  Step Expect(const ScriptCommand& c);
  Step ExpectPixel(const ScriptCommand& c, Vec2 windowPoint, size_t colourArg);
  bool ObjectPoint(const ScriptCommand& c, float fx, float fy, Vec2& out);
  Vec2 ToEngine(Vec2 windowPoint) const;
  void WriteDump(const std::string& file) const;

  AppHost& host_;
  Script script_;
  size_t next_ = 0;
  bool finished_ = false;
  int exitStatus_ = 0;
  int logSink_ = 0;
  std::vector<std::string> logLines_;

  // A command in progress.
  enum class Pending { None, Release, KeyUp, Frames, Wait, Drag } pending_ = Pending::None;
  long framesUntil_ = 0;  // Time::frameCount that ends a "frames" command
  double until_ = 0;
  Vec2 dragFrom_, dragTo_;
  double dragStart_ = 0, dragSeconds_ = 0;
  int pendingKey_ = 0;
  bool pendingModifier_ = false;  // Ctrl is released with pendingKey_
};

}  // namespace engine
