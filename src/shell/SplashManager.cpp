/*
 * Runs the start-up from the settings reset to the home scene. Start either asks the ad manager to
 * load, whose requestsOut event then calls LoadAll, or calls LoadAll itself. Loading keeps the
 * finished home scene back until the bar and a possible app-open ad are done.
 */
#include "shell/SplashManager.h"

#include "ads/AdManager.h"
#include "common/ImageManager.h"
#include "common/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Plumwick {

void SplashManager::Awake() {
  // Only the first instance subscribes to the ad events, so a second one cannot start another
  // load.
  if (instance) return;
  instance = this;
  AdManager::requestsOut.Add([this] { LoadAll(); }, this);
  AdManager::appOpenMayShow.Add([this] { ShowAdOppen(); }, this);
  AdManager::appOpenShowing.Add([this] { AppOpenAdisShowing = true; }, this);
}

void SplashManager::Start() {
  ResetStoreOnFirstRun();
  if (AdManager::instance)
    AdManager::instance->LoadAd();
  else
    LoadAll();
}

void SplashManager::ShowAdOppen() {
  AdManager* ads = AdManager::instance.get();
  if (!ads || !ads->IsAppOpenAdAvailable() || AppOpenAdisShowing) return;
  engine::Log::Debug("Try to Show App Open Ad ");
  // Set before the ad is asked for and not cleared in this class, so at most one is requested; it
  // also ends the bar wait in Loading.
  AppOpenAdisShowing = true;
  ads->ShowAppOpenAd();
}

void SplashManager::ResetStoreOnFirstRun() {
  // Only the key's presence counts, not its value. It is written after DeleteAll, which would
  // otherwise erase it and repeat the reset at the next start.
  if (engine::Settings::HasKey(SettingsKeys::NewUpdate)) return;
  engine::Settings::DeleteAll();
  engine::Settings::SetInt(SettingsKeys::NewUpdate, 0);
  engine::Settings::Save();
}

void SplashManager::LoadAll() { StartRoutine(Loading()); }

engine::Routine SplashManager::Loading() {
  if (fill) {
    engine::ui::Image* bar = fill.get();
    barTween_ = engine::Tweens::To<float>(
        bar, [bar] { return bar->fillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, BarTarget, BarSeconds);
  }
  auto catalogLoad = engine::Resources::LoadPrefabAsync(ImageManager::ResourceName);
  co_await catalogLoad;
  if (!catalogLoad->asset()) {
    engine::Log::Error(std::string("The resource ") + ImageManager::ResourceName + " is missing");
    co_return;
  }
  if (!engine::Object::Instantiate(catalogLoad->asset())) co_return;
  auto homeLoad = engine::SceneManager::LoadSceneAsync(1);
  if (!homeLoad) co_return;
  // With activation held back, progress stops at 0.9, which is what the next loop waits for.
  homeLoad->allowSceneActivation = false;
  while (homeLoad->progress < 0.9f) co_await engine::NextFrame{};
  while (fill && fill->fillAmount() < AppOpenBarLimit && !AppOpenAdisShowing && AdManager::instance &&
         AdManager::instance->AppOpenMayCome())
    co_await engine::NextFrame{};
  // A tween still running would overwrite the full bar on its next step.
  if (barTween_) barTween_->Kill();
  if (fill) fill->SetFillAmount(1);
  if (WhileWaiting) StartRoutine(RunWhileWaiting());
  if (AdManager::instance && AdManager::instance->IsAppOpenAdAvailable()) {
    co_await engine::Seconds{AppOpenSettle};
    while (AdManager::instance && AdManager::instance->isShowingAppOpenAd) co_await engine::NextFrame{};
  }
  co_await engine::Seconds{FinalWait};
  homeLoad->allowSceneActivation = true;
}

engine::Routine SplashManager::RunWhileWaiting() {
  // Lets Loading enter its timed wait before the work blocks a frame.
  co_await engine::NextFrame{};
  WhileWaiting();
}

}  // namespace Plumwick
