/*
 * Runs the life of scenes and their components: wakes them, steps them each frame, tears them
 * down, and works out when the next frame is due and how much of it to redraw. RefreshComponent
 * brings components up and NotifyDestroyed takes them down; memory is freed only after the hooks
 * have run. Queued destroys and scene loads wait for EndFrame. Hooks may call back into the
 * engine, so loops that run them go by index or over a collected list, and each state flag is set
 * before the hook it guards.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  assert(!g_current && "one Engine at a time");
  g_current = this;
  active_ = std::make_unique<Scene>("", -1);
  Time::Reset();
}

// g_current is cleared last, because the OnDisable and OnDestroy hooks run by UnloadAll may still
// call Current().
Engine::~Engine() {
  UnloadAll();
  routines_.Clear();
  g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current && "no Engine exists");
  return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

Engine::ConstructionScope::ConstructionScope() { ++Current().constructionDepth_; }

Engine::ConstructionScope::~ConstructionScope() {
  Engine& e = Current();
  // Only the outermost scope drains the list. The depth is 0 by then, so RefreshComponent wakes
  // components instead of queueing them again. If an Awake opens a scope of its own, that inner
  // scope drains and clears the whole list, and this loop then ends.
  if (--e.constructionDepth_ > 0) return;
  // Waking may add components (and so entries); walk by index.
  for (size_t i = 0; i < e.pendingAwake_.size(); ++i)
    if (Component* c = e.pendingAwake_[i].get()) e.RefreshComponent(c);
  e.pendingAwake_.clear();
}

Scene* Engine::SceneForNewRoot() const { return building_ ? building_ : active_.get(); }

namespace {
// A destroyed object hides its whole subtree. childCount is read again at each step, so children
// added by `visit` are reached too.
void Walk(Object* o, const std::function<void(Object*)>& visit) {
  if (o->IsDestroyed()) return;
  visit(o);
  for (int i = 0; i < o->childCount(); ++i) Walk(o->GetChild(i), visit);
}
}  // namespace

void Engine::ForEachObject(const std::function<void(Object*)>& visit) const {
  for (Scene* scene : {active_.get(), persistent_.get()})
    for (size_t i = 0; i < scene->roots_.size(); ++i) Walk(scene->roots_[i].get(), visit);
}

// Compares what the component should be with live_ and calls the hooks for the difference, so a
// repeated call with nothing changed runs no hook. A disabled component on an active object gets
// Awake but not OnEnable.
void Engine::RefreshComponent(Component* c) {
  if (c->destroying_) return;
  // Only components still to be woken wait for the scope; one already awake gets its OnEnable or
  // OnDisable at once.
  if (constructionDepth_ > 0 && !c->awoken_) {
    pendingAwake_.push_back(c);
    return;
  }
  const bool objectActive = c->object_->activeInHierarchy();
  if (objectActive && !c->awoken_) {
    c->awoken_ = true;
    c->Awake();
    if (c->destroying_) return;
  }
  // The hierarchy is asked again, since Awake may have deactivated the object.
  const bool live = c->enabled_ && c->awoken_ && c->object_->activeInHierarchy();
  if (live != c->live_) RequestFrames(0);
  if (live && !c->live_) {
    c->live_ = true;
    c->OnEnable();
  } else if (!live && c->live_) {
    c->live_ = false;
    c->OnDisable();
  }
  // Deactivating the object ends the component's routines; disabling just the component leaves
  // them running.
  if (!c->object_->activeInHierarchy()) routines_.StopAll(c);
}

void Engine::RefreshSubtree(Object* o) {
  RequestFrames(0);
  for (size_t i = 0; i < o->components_.size(); ++i) RefreshComponent(o->components_[i].get());
  for (size_t i = 0; i < o->children_.size(); ++i) RefreshSubtree(o->children_[i].get());
}

void Engine::CollectLive(std::vector<Component*>& out) const {
  out.clear();
  ForEachObject([&](Object* o) {
    if (!o->activeInHierarchy()) return;
    for (auto& c : o->components_)
      if (c->live_ && !c->destroying_) out.push_back(c.get());
  });
}

void Engine::RunStarts() {
  // A component that goes live during these Starts is not in the list, so its own Start comes next
  // frame.
  CollectLive(scratch_);
  for (Component* c : scratch_) {
    if (c->started_ || !c->live_ || c->destroying_) continue;
    c->started_ = true;
    c->Start();
  }
}

void Engine::RunUpdates(bool late) {
  CollectLive(scratch_);
  for (Component* c : scratch_) {
    if (!c->started_ || !c->live_ || c->destroying_) continue;  // created this frame
    if (late) c->LateUpdate(); else c->Update();
  }
}

void Engine::BeginFrame(float unscaledStep) {
  Time::Advance(unscaledStep);
  // A wake-up that has been reached is forgotten; left in place, it would make NextFrameDue report
  // a past time for good.
  if (wakeAt_ <= Time::unscaledTime) wakeAt_ = std::numeric_limits<double>::infinity();
  RunStarts();
  RunUpdates(false);
  afterUpdate.Invoke();
  routines_.Tick(RoutinePhase::Normal);
  RunUpdates(true);
}

void Engine::EndFrame() {
  routines_.Tick(RoutinePhase::EndOfFrame);
  ProcessDestroyQueue();
  ProcessSceneLoads();
}

void Engine::ProcessDestroyQueue() {
  // Destroying may queue more destroys (OnDestroy hooks); those run in the same pass.
  for (size_t i = 0; i < destroys_.size(); ++i) {
    if (destroys_[i].due > Time::time) continue;
    // Copied, because hooks may queue more destroys and so reallocate destroys_. Emptying the slot
    // before they run marks it as handled, for the erase below.
    PendingDestroy entry = destroys_[i];
    destroys_[i].object.reset();
    destroys_[i].component.reset();
    if (Object* o = entry.object.get()) DestroyObjectNow(o);
    if (Component* c = entry.component.get()) DestroyComponentNow(c);
  }
  std::erase_if(destroys_, [](const PendingDestroy& d) { return !d.object && !d.component; });
}

// OnDisable comes before OnDestroy, and a component that was never woken gets neither. Routines
// stop after OnDestroy, so one started in that hook ends too.
void Engine::NotifyDestroyed(Component* c) {
  if (c->destroying_) return;
  if (c->live_) {
    c->live_ = false;
    c->OnDisable();
  }
  c->destroying_ = true;
  if (c->awoken_) c->OnDestroy();
  routines_.StopAll(c);
  c->MarkDead();
}

// Only runs hooks and marks things dead, children first; the caller frees the memory afterwards.
void Engine::NotifyDestroyed(Object* o) {
  if (o->destroying_) return;
  RequestFrames(0);
  for (size_t i = 0; i < o->children_.size(); ++i) NotifyDestroyed(o->children_[i].get());
  for (size_t i = 0; i < o->components_.size(); ++i) NotifyDestroyed(o->components_[i].get());
  o->destroying_ = true;
  o->MarkDead();
}

void Engine::DestroyObjectNow(Object* o) {
  if (o->destroying_) return;
  NotifyDestroyed(o);
  std::unique_ptr<Object> doomed = o->DetachFromOwner();
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->destroying_) return;
  NotifyDestroyed(c);
  auto& list = c->object_->components_;
  // Dropping the list entry comes after the hooks, which still find the component on its object; c
  // must not be used after this.
  std::erase_if(list, [c](auto& p) { return p.get() == c; });
}

void Engine::ProcessSceneLoads() {
  if (loads_.empty()) return;
  // A plain load wins over every earlier request; an async one first reports readiness.
  for (size_t i = 0; i < loads_.size(); ++i) {
    PendingLoad& load = loads_[i];
    if (!load.operation) {
      int index = load.buildIndex;
      for (auto& other : loads_)
        if (other.operation) other.operation->isDone = true;
      loads_.clear();
      ActivateScene(index);
      return;
    }
    // An async load needs at least two passes: the first lifts progress to 0.9, a later one
    // activates the scene once allowSceneActivation is set. At most one scene is activated per
    // call.
    if (load.operation->progress < 0.9f) {
      load.operation->progress = 0.9f;
      continue;
    }
    if (load.operation->allowSceneActivation) {
      // The operation and index are copied out because the erase ends `load`. Erasing before
      // activation also keeps loads queued by the new scene's hooks out of its way.
      auto op = load.operation;
      int index = load.buildIndex;
      loads_.erase(loads_.begin() + static_cast<long>(i));
      ActivateScene(index);
      op->progress = 1;
      op->isDone = true;
      return;
    }
  }
}

// buildIndex must be a valid index into registry_. The old scene is freed only after all its hooks
// have run and the new scene object exists.
void Engine::ActivateScene(int buildIndex) {
  beforeSceneUnload.Invoke();
  // Tell every object of the old scene first, so OnDestroy hooks still see their neighbours.
  std::unique_ptr<Scene> old = std::move(active_);
  for (size_t i = 0; i < old->roots_.size(); ++i) NotifyDestroyed(old->roots_[i].get());
  active_ = std::make_unique<Scene>(registry_[buildIndex].name, buildIndex);
  old.reset();
  Log::Debug("Scene loaded: " + active_->name());
  Random::BeginScene(active_->name());
  Stir();
  building_ = active_.get();
  {
    // Components the builder adds wake when this scope closes, once the whole tree stands and
    // building_ is null again.
    ConstructionScope scope;
    registry_[buildIndex].builder(*active_);
    building_ = nullptr;
  }
}

void Engine::SendApplicationPause(bool paused) {
  CollectLive(scratch_);
  // Iterates over a copy, since a hook that leads to CollectLive would refill scratch_ under the
  // loop.
  auto snapshot = scratch_;
  for (Component* c : snapshot)
    if (!c->destroying_) c->OnApplicationPause(paused);
}

void Engine::SendApplicationQuit() {
  CollectLive(scratch_);
  auto snapshot = scratch_;
  for (Component* c : snapshot)
    if (!c->destroying_) c->OnApplicationQuit();
}

void Engine::UnloadAll() {
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    if (!scene) continue;
    for (size_t i = 0; i < scene->roots_.size(); ++i) NotifyDestroyed(scene->roots_[i].get());
    scene->roots_.clear();
  }
  // Cleared after the hooks, so destroys and loads they asked for are dropped too.
  destroys_.clear();
  loads_.clear();
}

// Keeps just the soonest request: at time 10, asking for 5 and then 2 seconds leaves 12, and the
// wake-up at 15 is lost unless asked for again.
void Engine::RequestFrameIn(float seconds) {
  wakeAt_ = std::min(wakeAt_, Time::unscaledTime + std::max(0.f, seconds));
}

// With 0 the limit becomes the present time, which NextFrameDue (>=) counts as due but Redraw (>)
// does not count as a lasting request. So a small change inside a DamageScope can stay a partial
// redraw, while RequestFrames(2) at time 10 redraws everything until 12.
void Engine::RequestFrames(float seconds) {
  if (damageDepth_ > 0 && seconds <= 0) {
    damage_ = damage_ ? Rect::Union(*damage_, damageScope_) : damageScope_;
  } else {
    wholeRedraw_ = true;
  }
  framesWantedUntil_ = std::max(framesWantedUntil_, Time::unscaledTime + std::max(0.f, seconds));
}

Engine::DamageScope::DamageScope(const Rect& screen) {
  Engine& e = Current();
  // Nested scopes keep the outermost rectangle.
  if (e.damageDepth_++ == 0) e.damageScope_ = screen;
}

Engine::DamageScope::~DamageScope() { --Current().damageDepth_; }

std::optional<Rect> Engine::Redraw() const {
  if (wholeRedraw_ || framesWantedUntil_ > Time::unscaledTime) return std::nullopt;
  return damage_;
}

void Engine::FrameDrawn(double wantedBefore) {
  wholeRedraw_ = false;
  damage_.reset();
  framesWantedUntil_ = wantedBefore;
}

void Engine::MarkChanged() {
  if (g_current) g_current->RequestFrames(0);
}

void Engine::Stir() {
  // Set before the signal, so listeners that call RequestDecorationFrames already find
  // Decorating() true.
  stirredAt_ = Time::unscaledTime;
  RequestFrames(0);
  stirred.Invoke();
}

bool Engine::Decorating() const { return Time::unscaledTime < stirredAt_ + kDecorationSeconds; }

void Engine::RequestDecorationFrames() {
  if (Decorating()) RequestFrames(0);
}

double Engine::NextFrameDue() const {
  const double now = Time::unscaledTime;
  // Pending loads advance only in EndFrame, so frames must keep coming while one waits.
  if (framesWantedUntil_ >= now || !loads_.empty()) return now;
  double due = std::min(routines_.NextDue(), wakeAt_);
  for (const PendingDestroy& d : destroys_) {
    if (!d.object && !d.component) continue;
    // Due in scaled time; a stopped clock never reaches it.
    if (d.due <= Time::time) return now;
    // Turns scaled time left into unscaled: 3 seconds at a timeScale of 0.5 are 6 from now.
    if (Time::timeScale > 0) due = std::min(due, now + (d.due - Time::time) / Time::timeScale);
  }
  return due;
}

}  // namespace engine
