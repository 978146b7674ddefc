#pragma once
// How often full-screen ads may come: the limits a family accepts, in one place.
//
// Interstitials: none in the first minutes of a start, then at most one per gap of play
// (time in the app while no ad card is up and the app is not in the background), and none
// directly over something the child has just finished (an earned reward, the completion
// panel, a game over, a victory): the next request after a finish is dropped, and so is any
// that comes soon after it. App-open cards: at most one per start, never on the very first
// start, so the first thing a new child sees is the app.
//
// Every call site keeps asking as before; the ad manager asks its pacing first.
namespace Plumwick {

class AdPacing {
 public:
  static constexpr float FirstInterstitialSeconds = 120;  // of play after a start
  static constexpr float InterstitialGapSeconds = 180;    // of play between two interstitials
  static constexpr float QuietAfterFinishSeconds = 30;    // of play after a finish
  static constexpr int AppOpenCardsPerStart = 1;

  // Play time passes (`seconds` of it) unless an ad is on screen or the app is away.
  void Tick(float seconds, bool adOnScreen, bool away);
  // Asked at a request: true when an interstitial may show now. A request that is held back
  // after a finish uses the hold up.
  bool TakeInterstitial();
  void InterstitialShown();
  void Finished();

  // `firstStart`: the app has never been started before on this device.
  void SetFirstStart(bool firstStart) { firstStart_ = firstStart; }
  bool AppOpenAllowed() const { return !firstStart_ && appOpenShown_ < AppOpenCardsPerStart; }
  void AppOpenShown() { ++appOpenShown_; }

  double playSeconds() const { return play_; }

 private:
  double play_ = 0;
  double lastInterstitial_ = -1;  // play time of the last one shown; -1: none yet
  double finishedAt_ = -1;        // play time of the last finish; -1: none
  bool holdNext_ = false;         // the request after a finish is dropped
  bool firstStart_ = false;
  int appOpenShown_ = 0;
};

}  // namespace Plumwick
