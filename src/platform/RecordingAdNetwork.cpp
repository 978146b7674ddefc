/*
 * Hands each ad to its caller and keeps a plain pointer to it in a list, which the ad leaves when
 * it is deleted. Loads and simulated user actions change the ad's state first and then fire its
 * callbacks through Report, which runs them on the calling thread or on a joined one. The network
 * must outlive its ads, as they hold a reference to it.
 */
#include "platform/RecordingAdNetwork.h"

#include <thread>

namespace Plumwick {

RecordingAdNetwork::RecordedAd::~RecordedAd() { std::erase(network_.ads, this); }

void RecordingAdNetwork::RecordedAd::Load() {
  ++loads;
  if (network_.delayLoads) {
    // FinishLoads picks the ad up by this flag; until then it reports nothing.
    pendingLoad = true;
    return;
  }
  network_.AnswerLoad(*this);
}

void RecordingAdNetwork::RecordedAd::Show() {
  ++shows;
  visible = true;
  if (!network_.presentOnShow) return;
  network_.Report([this] {
    // A caller may leave callbacks unset, and calling an empty std::function throws.
    if (events.opening) events.opening();
    if (events.impression) events.impression();
  });
}

void RecordingAdNetwork::SetFirstAdapterConsent(bool gdprConsent) {
  calls.push_back(std::string("FirstAdapterConsent ") + (gdprConsent ? "true" : "false"));
}

void RecordingAdNetwork::SetSecondAdapterConsent(bool consent, bool ageRestrictedUser) {
  calls.push_back(std::string("SecondAdapterConsent ") + (consent ? "true" : "false") + " ageRestricted " +
                  (ageRestrictedUser ? "true" : "false"));
}

void RecordingAdNetwork::SetRequestConfiguration(const AdRequestConfiguration& c) {
  calls.push_back("RequestConfiguration");
  configuration = c;
}

void RecordingAdNetwork::Initialize(std::function<void()> onComplete) {
  calls.push_back("Initialize");
  initializationComplete = std::move(onComplete);
  Report(initializationComplete);
}

std::unique_ptr<Ad> RecordingAdNetwork::Create(AdFormat format, const std::string& unitId, AdEvents events) {
  auto ad = std::make_unique<RecordedAd>(*this, format, unitId, std::move(events));
  ads.push_back(ad.get());
  // Not lowered when an ad goes away, so Created() counts past ads as well as live ones.
  ++created_[format];
  return ad;
}

RecordingAdNetwork::RecordedAd* RecordingAdNetwork::Latest(AdFormat format) const {
  for (auto it = ads.rbegin(); it != ads.rend(); ++it)
    if ((*it)->format == format && !(*it)->destroyed) return *it;
  return nullptr;
}

int RecordingAdNetwork::Created(AdFormat format) const {
  const auto it = created_.find(format);
  // Looks up without operator[], which would insert an entry and is not allowed in a const method.
  return it == created_.end() ? 0 : it->second;
}

void RecordingAdNetwork::FinishLoads() {
  // Goes through a copy, because a callback may create an ad and the push_back could invalidate
  // iterators into the list.
  for (RecordedAd* ad : std::vector<RecordedAd*>(ads))
    if (ad->pendingLoad && !ad->destroyed) {
      // Cleared before answering, so that a callback which calls Load() again can set a new wait
      // without losing it.
      ad->pendingLoad = false;
      AnswerLoad(*ad);
    }
}

void RecordingAdNetwork::AnswerLoad(RecordedAd& ad) {
  const auto it = answers.find(ad.format);
  // A format without an entry fills.
  const Answer answer = it == answers.end() ? Answer::Fill : it->second;
  if (answer == Answer::Never) return;
  // Set before the report, so IsLoaded() is already true inside the loaded callback.
  if (answer == Answer::Fill) ad.loaded = true;
  Report([&ad, answer] {
    if (answer == Answer::Fill && ad.events.loaded) ad.events.loaded();
    if (answer == Answer::Fail && ad.events.failedToLoad) ad.events.failedToLoad("no fill");
  });
}

void RecordingAdNetwork::Close(AdFormat format) {
  RecordedAd* ad = Latest(format);
  if (!ad) return;
  // The closed callback already finds the ad hidden.
  ad->visible = false;
  Report([ad] { if (ad->events.closed) ad->events.closed(); });
}

void RecordingAdNetwork::EarnReward() {
  RecordedAd* ad = Latest(AdFormat::Rewarded);
  if (!ad) return;
  Report([ad] { if (ad->events.earnedReward) ad->events.earnedReward(); });
}

void RecordingAdNetwork::FailToPresent(AdFormat format, const std::string& message) {
  RecordedAd* ad = Latest(format);
  if (!ad) return;
  ad->visible = false;
  Report([ad, message] { if (ad->events.failedToShow) ad->events.failedToShow(message); });
}

void RecordingAdNetwork::SendAppState(AppState state) {
  if (appStateListener) Report([this, state] { appStateListener(state); });
}

void RecordingAdNetwork::Report(const std::function<void()>& report) {
  if (!report) return;
  if (!reportFromOtherThread) {
    report();
    return;
  }
  // The join makes the event complete when this returns, so a test can check results at once. A
  // callback must not wait for the calling thread, which is blocked here.
  std::thread sdkThread(report);
  sdkThread.join();
}

}  // namespace Plumwick
