#pragma once
// The world of one run: scenes, routines, the destroy queue and the frame steps. One Engine
// exists at a time (the app, or a test); Engine::Current() reaches it.
//
// A frame (driven by the app loop, engine/app/AppLoop):
//   BeginFrame(step): advance the clock -> Start of new components -> Update -> afterUpdate
//                     hooks (tweens, audio) -> normal routine waits -> LateUpdate
//   (the app loop renders)
//   EndFrame():       end-of-frame routine waits -> destroy queue -> pending scene load
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"

namespace engine {

class Object;
class Component;
class Scene;

class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  ~Engine();
  static Engine& Current();
  static bool Exists();

  void BeginFrame(float unscaledStep);
  void EndFrame();

  RoutineScheduler& routines() { return routines_; }
  Scene* activeScene() const { return active_.get(); }
  Scene* persistentScene() const { return persistent_.get(); }
  // Every object of the active and the persistent scene, parents before children.
  void ForEachObject(const std::function<void(Object*)>& visit) const;

  Signal<> afterUpdate;   // per-frame systems (tweens, audio clean-up)
  Signal<> lowMemory;     // the OS low-memory notice
  Signal<> beforeSceneUnload;
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  void SendLowMemory() { lowMemory.Invoke(); }

  // While one is alive, new components wait; at the end of the outermost one they get
  // Awake and OnEnable in the order they were added.
  class ConstructionScope {
   public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
  };

  // Tears down every scene now (end of a run or of a test).
  void UnloadAll();

  // Frames are drawn only while something changes. Whatever moves by itself without a tween,
  // particle or timed routine wait (an Update-driven animation, a live drag) asks for frames
  // here: for at least `seconds` more of unscaled time, or just the next frame with 0.
  void RequestFrames(float seconds = 0);
  // One frame `seconds` of unscaled time from now, and none in between: for what changes in
  // small steps over time (a countdown bar), without drawing every frame for it.
  void RequestFrameIn(float seconds);
  // Within one, a change asks for a frame that needs to draw again only `screen` (pixels,
  // bottom-left origin): for a small part that changes by itself (a clock), whose caller knows
  // that nothing it changes is drawn outside it. Frames asked for over time stay whole.
  class DamageScope {
   public:
    explicit DamageScope(const Rect& screen);
    ~DamageScope();
    DamageScope(const DamageScope&) = delete;
  };
  // What the frame about to be drawn must draw again: a rectangle of the screen, or nothing
  // for all of it (something changed outside a DamageScope, or frames are wanted for a while
  // yet). FrameDrawn forgets it once the frame is drawn, and what the drawing itself changed
  // (a text's glyphs packed into their atlas): that frame showed it. `wantedBefore` is
  // framesWantedUntil() as it stood before the drawing.
  std::optional<Rect> Redraw() const;
  void FrameDrawn(double wantedBefore);
  // Unscaled time until which frames were asked for.
  double framesWantedUntil() const { return framesWantedUntil_; }
  // The next frame is wanted, if an Engine exists: for the places that change what is drawn
  // (objects made, destroyed or (de)activated, UI properties, texture pixels).
  static void MarkChanged();
  // Input (or a new scene): decoration that moves by itself may play again for a while.
  void Stir();
  Signal<> stirred;  // after every Stir: decoration that stopped itself at rest starts again
  // Decoration that loops by itself (a breathing icon, twinkling sparkles) asks for frames
  // here: it gets them for kDecorationSeconds after the last stir, then rests.
  void RequestDecorationFrames();
  static constexpr double kDecorationSeconds = 4;
  // Within kDecorationSeconds of the last stir: decoration that is no endless tween (a
  // flourish a routine starts now and then) plays only while this holds.
  bool Decorating() const;
  // Unscaled time at which the next frame is wanted: at or before now while something
  // changes, the earliest timed wake-up otherwise (a routine's wait, a delayed destroy), or
  // infinity when nothing will change until the next input.
  double NextFrameDue() const;

 private:
  friend class Object;
  friend class Component;
  friend class SceneManager;

  struct PendingDestroy {
    Ref<Object> object;
    Ref<Component> component;
    double due;
  };
  struct PendingLoad {
    int buildIndex = -1;
    std::shared_ptr<AsyncOperation> operation;  // null for a plain load
  };
  struct Registered {
    std::string name;
    SceneBuilder builder;
  };

  void RefreshComponent(Component* c);
  void RefreshSubtree(Object* o);
  void CollectLive(std::vector<Component*>& out) const;
  void RunStarts();
  void RunUpdates(bool late);
  void ProcessDestroyQueue();
  void ProcessSceneLoads();
  void ActivateScene(int buildIndex);
  void NotifyDestroyed(Object* o);
  void NotifyDestroyed(Component* c);
  void DestroyObjectNow(Object* o);
  void DestroyComponentNow(Component* c);
  Scene* SceneForNewRoot() const;

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  Scene* building_ = nullptr;
  std::vector<Registered> registry_;
  std::vector<PendingLoad> loads_;
  std::vector<PendingDestroy> destroys_;
  std::vector<Ref<Component>> pendingAwake_;
  int constructionDepth_ = 0;
  RoutineScheduler routines_;
  std::vector<Component*> scratch_;
  double framesWantedUntil_ = 0;
  double wakeAt_ = std::numeric_limits<double>::infinity();  // the RequestFrameIn due soonest
  double stirredAt_ = 0;
  int damageDepth_ = 0;
  Rect damageScope_;
  std::optional<Rect> damage_;
  bool wholeRedraw_ = true;
};

}  // namespace engine
