// AdManager: the rewarded ad and the watch-an-ad flow with its loading and retry panels.
#include "ads/AdManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Plumwick {
namespace {

void SetShown(const engine::Ref<engine::Object>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

void AdManager::RequestRewardBasedVideo() {
  // One request at a time: a second caller shares the one in flight. The loaded, failed, opening
  // and closed handlers all clear this flag, because while it is set no new rewarded ad can be
  // requested.
  if (VideoisLoading || !network) return;
  VideoisLoading = true;
  rewardBasedVideoOpen = false;
  Replace(AdFormat::Rewarded, rewardBasedVideo, nullptr);
  rewardBasedVideo = network->Create(AdFormat::Rewarded, RewardBasedVideoadId,
                                     {.loaded = OnMain(AdFormat::Rewarded, &AdManager::OnRewardedLoaded),
                                      .failedToLoad = OnMain(AdFormat::Rewarded, &AdManager::OnRewardedFailed),
                                      .opening = OnMain(AdFormat::Rewarded, &AdManager::OnRewardedOpening),
                                      .closed = OnMain(AdFormat::Rewarded, &AdManager::OnRewardedClosed),
                                      .earnedReward = OnMain(AdFormat::Rewarded, &AdManager::OnRewardEarned)});
  rewardBasedVideo->Load();
}

void AdManager::OnRewardedLoaded() { VideoisLoading = false; }

void AdManager::OnRewardedFailed(const std::string&) {
  VideoisLoading = false;
  rewardBasedVideoOpen = false;
}

void AdManager::OnRewardedOpening() {
  VideoisLoading = false;
  HideRewardPanels();
}

void AdManager::OnRewardedClosed() {
  VideoisLoading = false;
  rewardBasedVideoOpen = false;
  HideRewardPanels();
}

void AdManager::OnRewardEarned() {
  rewardBasedVideoOpen = false;
  HideRewardPanels();
  // Ends a wait that is still running, so it cannot bring up the retry panel or another ad after
  // the reward.
  StopRoutine(waiting_);
  StartRoutine(RunReward());
}

// After every event of this frame: the reward runs once, then is forgotten, so an ad closed
// early later grants nothing.
engine::Routine AdManager::RunReward() {
  co_await engine::EndOfFrame{};
  std::function<void()> reward = std::move(RewardAction);
  RewardAction = nullptr;
  pacing.Finished();  // the child sees what the video gave before any interstitial
  if (reward) reward();
}

void AdManager::HideRewardPanels() {
  SetShown(LoadingIcon, false);
  SetShown(RetryPanel, false);
  SetShown(LoadingPanel, false);
}

// A child who closes the panel has given up: the wait ends, so no ad pops up later.
void AdManager::CloseLoadingPanel() {
  StopRoutine(waiting_);
  HideRewardPanels();
}

bool AdManager::CheckRewardBasedVideo() {
  // A false answer also starts a request, so asking again later may succeed.
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) return true;
  RequestRewardBasedVideo();
  return false;
}

void AdManager::WatchAd() {
  if (FullScreenAdOpen()) return;
  SetShown(LoadingPanel, true);
  // An earlier wait is stopped first, or two of them could each show an ad.
  StopRoutine(waiting_);
  waiting_ = StartRoutine(WaitForRewarded());
}

void AdManager::ShowRewarded() {
  // Set before Show, so that FullScreenAdOpen is true before the opening event comes through the
  // queue.
  rewardBasedVideoOpen = true;
  rewardBasedVideo->Show();
}

engine::Routine AdManager::WaitForRewarded() {
  SetShown(LoadingIcon, true);
  SetShown(RetryPanel, false);
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    ShowRewarded();
    co_return;
  }
  // Does nothing if a request is already in flight, and the loop then waits for that one. Without
  // a network the loading flag stays false, so the loop is skipped and the retry panel comes at
  // once.
  RequestRewardBasedVideo();
  float progress = 0;
  while (VideoisLoading && progress < 1) {
    engine::Engine::Current().RequestFrames();
    co_await engine::NextFrame{};
    // Counts the share of the wait used up: a frame of 0.5 s adds 0.1, so ten such frames end it.
    progress += engine::Time::deltaTime / RewardedWaitSeconds;
  }
  // Reached by a load, a failure or the time limit, so the ad itself is asked. After the time
  // limit the request keeps running, and a later WatchAd can find it loaded.
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    ShowRewarded();
    co_return;
  }
  SetShown(LoadingIcon, false);
  SetShown(RetryPanel, true);
}

}  // namespace Plumwick
