#pragma once
// The splash: resets a first-run settings store, makes the picture catalog, loads the home
// scene in the background while its progress bar runs, then lets the home scene in.
//
// Start (in this order): (1) with no "NewUpdate" key, every key of the store is deleted and
// "NewUpdate" = 0 written; (2) with an ad manager, it sets up advertising and calls LoadAll
// when its requests are out; (3) without one, the loading routine starts at once. The
// loading routine:
//   1. tween `fill` towards 0.9 over 12 s; load the resource "ImageManager" in the background;
//   2. wait for it; when it gives nothing, stop here (the splash stays on screen);
//   3. make the catalog from it; load scene 1 in the background, activation held back;
//   4. wait until that load reports 0.9 (ready);
//   5. with an ad manager that shows app-open ads, wait while the bar is below 0.8 and no
//      app-open ad has been asked to show;
//   6. stop the bar's tween, fill = 1;
//   7. with an app-open ad available: wait 1 s, then while it shows, then 0.5 s; otherwise
//      wait 0.5 s;
//   8. let the home scene activate.
// The routine ends with the splash scene.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class AsyncOperation;
namespace ui {
class Image;
}
}  // namespace engine

namespace Plumwick {

class SplashManager : public engine::Component {
 public:
  static constexpr float BarTarget = 0.9f;
  static constexpr float BarSeconds = 12;
  static constexpr float FinalWait = 0.5f;
  static constexpr float AppOpenBarLimit = 0.8f;
  static constexpr float AppOpenSettle = 1;

  static inline engine::Ref<SplashManager> instance;

  engine::Ref<engine::ui::Image> fill;
  bool AppOpenAdisShowing = false;
  // Work for the idle 0.5 s of step 7 (readying the home scene's pictures and fonts); it
  // runs in the frame after the wait starts, so the wait ends on time.
  std::function<void()> WhileWaiting;

  // Starts the loading routine.
  void LoadAll();
  // The ad manager's app-open ad has loaded: show it if it is available and none was asked for.
  void ShowAdOppen();
  // Step 1 of the start: the first-run reset of the settings store.
  static void ResetStoreOnFirstRun();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Loading();
  engine::Routine RunWhileWaiting();
  engine::TweenHandle barTween_;
};

}  // namespace Plumwick
