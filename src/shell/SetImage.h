#pragma once
// One entry of a picture list of the home menu: thumbnail, coin-lock button, promotion badge
// and the play button that writes the selection into the handover object and starts the
// mode. The home menu makes entries from its templates and fills them (LoadImage).
//
// States: unfilled (the template's loading icon) -> filled unlocked, or filled locked (its
// play button does nothing until an unlock succeeds) -> unlocked (Unlock). An advert lock
// needs an ad manager in the run; without one it is ignored and the advert unlock button
// stays hidden. A promotion entry's play button opens its link and never
// changes the selection.
//
// Printing: an entry given its catalog `picture` (the coloring book's lists) has a small
// printer button (`printButton`), and a long press on its play button does the same: once a
// grown-up has passed the gate, the picture's lines print on a page of their own, to colour
// in with crayons. Only an entry the child may play shows it: not a locked one, not a
// promotion.
//
// Layout contract: `image` sits two levels below the entry's root object (root ->
// playButton -> image); the home menu finds the entry from the thumbnail by going up twice.
#include <memory>
#include <string>

#include "common/CatalogPicture.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Texture;
namespace ui {
class Button;
class Image;
class RawImage;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

class SetImage : public engine::Component {
 public:
  int ID = 0;
  engine::Ref<engine::ui::RawImage> image;
  bool LockedAds = false;
  bool LockedCoin = false;
  engine::Ref<engine::Object> LoadingIcon;
  bool PersonalAd = false;
  engine::Ref<engine::ui::Image> AdIcon;
  std::string URL;
  engine::Ref<engine::ui::Button> unlockAds;
  engine::Ref<engine::ui::Button> unlockCoinsButton;
  engine::Ref<engine::ui::Button> playButton;
  engine::Ref<engine::ui::Button> printButton;
  CatalogPicture picture;
  std::string path;
  bool Loaded = false;
  bool ShowAds = false;
  bool isGlowImage = false;

  bool locked() const { return LockedAds || LockedCoin; }

  void LoadImage(std::shared_ptr<engine::Texture> _sprite, bool isAd, bool isLockedAds, bool isLockedCoin,
                 const std::string& URlGame, bool isglow);
  void SetPlayButton();
  void SetPlayButtonAds();
  void Unlock();

  // The handlers the buttons call (public for the scene tests).
  void Play(bool afterUnlock);
  // Asks before spending; the yes pays and unlocks (BuyWithCoins).
  void UnlockWithCoins();
  void BuyWithCoins();
  void UnlockWithAd();
  // Behind the gate: the picture's lines on a page of their own (ShareManager::PrintOutline).
  // False when this entry prints nothing.
  bool PrintOutline();
  bool printable() const { return picture && printButton && !locked() && !PersonalAd; }

 private:
  void WriteSelection();
  void AttachPlay(bool afterUnlock);
};

}  // namespace Plumwick
