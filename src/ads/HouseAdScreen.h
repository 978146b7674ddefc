#pragma once
// What the house ad network shows: the banner strip at the bottom ("HouseBanner", under the
// curtain) and one full-screen card at a time ("HouseInterstitial", "HouseRewarded",
// "HouseAppOpen", over everything), each promoting one of the app's own activities.
//
// A card blocks every touch below it. Its close button ("CloseAd") shows at once, except on
// an interstitial, where it comes after the network's close delay. The rewarded card counts
// down ("Countdown") and then reports the reward and closes itself; closed earlier, it
// grants nothing. Escape (the back key) closes a card whenever its close button shows. The
// "Let's play!" button ("Play") of the other cards closes the card and opens the activity it
// shows, unless the child is on the way into that activity already.
// Lives for the whole run; pause notices reach the network as background/foreground.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ads/HouseAdNetwork.h"

namespace engine {
class Object;
namespace ui {
class Text;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

struct Activity;

class HouseAdScreen : public engine::Component {
 public:
  static HouseAdScreen* Create();

  HouseAdNetwork* network = nullptr;  // cleared by the network when it goes

  void Show(HouseAdNetwork::HouseAd* ad);
  // The ad is hidden or gone: its banner or card leaves without a word.
  void Dismiss(HouseAdNetwork::HouseAd* ad);
  // The child closes the card (the close button or Escape).
  void CloseCard();
  // "Let's play!": closes the card and opens its activity.
  void PlayCard();

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct Card {
    engine::Ref<engine::Object> root, close, countdown, wait;
    engine::Ref<engine::ui::Text> title, subtitle, count, waitCount;
    engine::Ref<engine::ui::Image> picture, icon, iconBack;
    const Activity* activity = nullptr;  // the one it shows
  };

  void Build();
  Card BuildCard(engine::Object* canvas, const std::string& name, AdFormat format);
  void BuildBanner(engine::Object* canvas);
  Card& CardOf(AdFormat format);
  void Fill(Card& card, int promo);
  void Finish(bool rewardEarned);
  void FitBanner();

  engine::Ref<engine::Object> bannerCanvas_, cardCanvas_;
  engine::Ref<engine::Object> banner_;
  engine::Ref<engine::ui::RectTransform> bannerRect_, cardCanvasRect_;
  engine::Ref<engine::ui::Text> bannerText_;
  engine::Ref<engine::ui::Image> bannerIcon_, bannerIconBack_;
  Card interstitial_, rewarded_, appOpen_;
  HouseAdNetwork::HouseAd* bannerAd_ = nullptr;
  HouseAdNetwork::HouseAd* cardAd_ = nullptr;
  Card* card_ = nullptr;
  float shownFor_ = 0;
  int nextPromo_ = 0;
  int bannerPromo_ = 0;  // the activity the banner shows, again in a new language
};

}  // namespace Plumwick
