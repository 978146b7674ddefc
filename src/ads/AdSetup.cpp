/*
 * Decides whether a run has ads and, if so, builds one canvas that carries the AdManager and its
 * panels. The overload taking a mode either stops there or wraps the mode in a house network and
 * forwards to the overload taking a network, which does the building. The panels are handed to the
 * manager through its public fields and start inactive, while their close buttons call back into
 * the manager. Loading may begin only after network, ids and panels are all set.
 */
#include "ads/AdSetup.h"

#include "ads/AdManager.h"
#include "ads/HouseAdNetwork.h"
#include "common/SettingsKeys.h"
#include "common/Translate.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/settings/Settings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/RunLongObjects.h"
#include "ui/LiveText.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

// Over the scene and the banner, under the ad cards.
constexpr int kPanelOrder = CurtainSortingOrder + 500;

engine::Object* Card(engine::Object* parent, const std::string& name) {
  const engine::Vec2 size{860, 760};
  // Made before the card, as an earlier sibling, so that it draws beneath it.
  UiFactory::Shadow(parent, Place::Centered(size), Theme::CardRadius, 0.3f);
  auto* card = UiFactory::Image(parent, name, Place::Centered(size), Shapes::RoundedRect(), Theme::Cream,
                                Theme::CardRadius);
  card->raycastTarget = true;
  return card->gameObject();
}

void CloseButton(engine::Object* card, AdManager* ads) {
  // Inside the card, so that the retry panel laid over the card covers it.
  UiFactory::RoundButton(card, "CloseLoadingPanel", Place::At({1, 1}, {1, 1}, {-30, -30}, {Theme::TapMin, Theme::TapMin}),
                         Theme::Coral, "close", [ads] { ads->CloseLoadingPanel(); }, ads);
}

// Turns only while shown, so a hidden spinner asks for no frames.
class Spin : public engine::Component {
 protected:
  void OnEnable() override {
    // Each showing starts upright, whatever angle the last one stopped at. The tween loops without
    // end, so OnDisable has to kill it.
    gameObject()->localEulerAngles = {};
    engine::Tweens::Rotate(gameObject(), -360, 1.2f)->SetLoops(-1).SetEase(engine::Ease::Linear);
  }
  void OnDisable() override { engine::Tweens::Kill(gameObject()); }
};

engine::Object* Spinner(engine::Object* parent) {
  auto* ring = UiFactory::Image(parent, "LoadingIcon", Place::Centered({220, 220}, {0, 40}), Shapes::Ring(), Theme::Sky);
  ring->gameObject()->AddComponent<Spin>();
  // A child of the ring, set on its top edge, so the ring's rotation carries it round.
  UiFactory::Image(ring->gameObject(), "Dot", Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -14}, {56, 56}), Shapes::Disc(),
                   Theme::Pink);
  return ring->gameObject();
}

void BuildPanels(engine::Object* root, AdManager* ads) {
  auto* loading = UiFactory::Image(root, "LoadingPanel", Place::Fill(), nullptr, Theme::Dim);
  loading->raycastTarget = true;
  engine::Object* card = Card(loading->gameObject(), "Card");
  LiveText::On(UiFactory::Label(card, "Title", Place::At({0.5f, 1}, {0.5f, 1}, {0, -60}, {600, 120}), "", 70, Theme::Ink),
               N_("One moment..."));
  ads->LoadingIcon = Spinner(card);
  CloseButton(card, ads);
  ads->LoadingPanel = loading->gameObject();

  // A child of the loading card, so it can be seen only while LoadingPanel is active as well.
  auto* retry = UiFactory::Image(card, "RetryPanel", Place::Fill(), Shapes::RoundedRect(), Theme::Cream, Theme::CardRadius);
  retry->raycastTarget = true;
  UiFactory::Icon(retry->gameObject(), "Icon", "ad", Place::Centered({200, 200}, {0, 150}));
  LiveText::On(UiFactory::Label(retry->gameObject(), "Text", Place::Centered({720, 180}, {0, -40}), "", 58, Theme::Ink,
                                engine::ui::TextAnchor::MiddleCenter, false),
               N_("No video right now.\nTry again later!"));
  // This panel covers the card's own close button and so needs one itself; both call the same
  // method.
  auto* ok = UiFactory::ChunkyButton(retry->gameObject(), "CloseLoadingPanel", Place::At({0.5f, 0}, {0.5f, 0}, {0, 60}, {420, 160}),
                                     Theme::Mint, 80, [ads] { ads->CloseLoadingPanel(); }, ads);
  UiFactory::Icon(ok->gameObject()->Find("Face"), "Icon", "done", Place::Fill(20));
  ads->RetryPanel = retry->gameObject();
  // Switched off separately from its parent, so that activating the loading panel brings up the
  // spinner without the retry message.
  retry->gameObject()->SetActive(false);
  loading->gameObject()->SetActive(false);

  // Fully transparent, yet still a raycast target: while active it takes the touches meant for
  // whatever lies beneath it.
  auto* block = UiFactory::Image(root, "BlockPanel", Place::Fill(), nullptr, engine::Color::clear());
  block->raycastTarget = true;
  ads->BlockPanel = block->gameObject();
  block->gameObject()->SetActive(false);
}

}  // namespace

void InstallAds(const std::string& mode, bool startsOnSplash) {
  // A setting that was never stored reads as 1, so ads are off only for mode "off" or a stored 0,
  // which overrules every mode.
  if (mode == "off" || engine::Settings::GetInt(SettingsKeys::ActivityTips, 1) == 0) {
    // No banner this run: room kept for one by an earlier run would be an empty strip.
    if (engine::Settings::HasKey(SettingsKeys::BannerHeight)) engine::Settings::DeleteKey(SettingsKeys::BannerHeight);
    return;
  }
  InstallAds(std::make_shared<HouseAdNetwork>(HouseAdNetwork::OptionsFor(mode)), startsOnSplash);
}

void InstallAds(std::shared_ptr<AdNetwork> network, bool startsOnSplash) {
  // The first manager wins: a second call changes nothing, and the network passed to it is let go.
  if (AdManager::instance) return;
  {
    engine::Engine::ConstructionScope scope;
    engine::Object* root = UiFactory::Canvas("AdManager", kPanelOrder, false);
    auto* ads = root->AddComponent<AdManager>();
    ads->network = std::move(network);
    ads->BannerId = "plumwick-banner";
    ads->InterstitialId = "plumwick-interstitial";
    ads->RewardBasedVideoadId = "plumwick-rewarded";
    ads->AppOpenAdID = "plumwick-app-open";
    BuildPanels(root, ads);
  }
  // Runs after the construction scope has closed, and looks the manager up again because the local
  // pointer ended with that scope.
  if (!startsOnSplash && AdManager::instance) AdManager::instance->LoadAd();
}

}  // namespace Plumwick
