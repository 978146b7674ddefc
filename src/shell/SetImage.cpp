/*
 * Fills one list entry and carries it from locked to playable. LoadImage sets the lock flags first
 * and derives the visible buttons and their handlers from them. An unlock button writes the
 * selection, then has GameManager do the unlocking once the advert is rewarded or the coins are
 * paid; Unlock turns the entry itself playable. Play either opens a promotion's link or hands the
 * selection to GameManager.
 */
#include "shell/SetImage.h"

#include <string>

#include "ads/AdManager.h"
#include "common/CoinManager.h"
#include "common/SetDisablePanel.h"
#include "common/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "platform/LinkOpener.h"
#include "share/ShareManager.h"
#include "shell/GameManager.h"
#include "ui/ConfirmPanel.h"
#include "ui/GrownUpGate.h"

namespace Plumwick {
namespace {

// Entries may lack some of the optional buttons and icons, so a null one is skipped.
void Show(engine::Component* c, bool visible) {
  if (c) c->gameObject()->SetActive(visible);
}

}  // namespace

// Set picture and printButton before calling this: printable() reads them near the end to decide
// whether the printer button shows. An entry can carry both locks at once, and then both unlock
// buttons show, each with its own handler.
void SetImage::LoadImage(std::shared_ptr<engine::Texture> _sprite, bool isAd, bool isLockedAds, bool isLockedCoin,
                         const std::string& URlGame, bool isglow) {
  if (image) image->SetTexture(std::move(_sprite));
  Show(AdIcon.get(), false);
  isGlowImage = isglow;
  PersonalAd = isAd;
  // An advert lock counts only when the run has an ad manager to lift it.
  LockedAds = isLockedAds && AdManager::instance;
  LockedCoin = isLockedCoin;
  // ShowAds is what Play passes on to GameManager. It starts true only for an entry that is
  // neither locked nor a promotion, and Unlock leaves it alone, so an entry loaded locked keeps
  // passing false after its unlock.
  ShowAds = !LockedAds && !LockedCoin;
  if (isAd) {
    PersonalAd = true;
    Show(AdIcon.get(), true);
    URL = URlGame;
    ShowAds = false;
  }
  Show(unlockCoinsButton.get(), LockedCoin);
  Show(unlockAds.get(), LockedAds);
  if (locked()) {
    // Drops a handler left from an earlier fill, so a locked entry's play button does nothing.
    if (playButton) playButton->onClick.RemoveAllListeners();
    if (LockedAds && unlockAds) {
      unlockAds->onClick.RemoveAllListeners();
      unlockAds->onClick.AddListener([this] { UnlockWithAd(); }, this);
    }
    if (LockedCoin && unlockCoinsButton) {
      unlockCoinsButton->onClick.RemoveAllListeners();
      unlockCoinsButton->onClick.AddListener([this] { UnlockWithCoins(); }, this);
    }
  } else {
    SetPlayButton();
  }
  Show(printButton.get(), printable());
  if (LoadingIcon) LoadingIcon->SetActive(false);
  Loaded = true;
}

void SetImage::SetPlayButton() { AttachPlay(false); }
void SetImage::SetPlayButtonAds() { AttachPlay(true); }

// The play button carries only the play handler, so attaching replaces what it had.
void SetImage::AttachPlay(bool afterUnlock) {
  if (!playButton) return;
  playButton->onClick.RemoveAllListeners();
  playButton->onClick.AddListener([this, afterUnlock] { Play(afterUnlock); }, this);
}

void SetImage::Unlock() {
  Show(AdIcon.get(), false);
  // The flags are cleared before printable() is asked below, since it refuses locked and promotion
  // entries.
  PersonalAd = LockedAds = LockedCoin = false;
  Show(unlockCoinsButton.get(), false);
  Show(unlockAds.get(), false);
  Show(printButton.get(), printable());
  SetPlayButtonAds();
  engine::Object* entry = gameObject();
  // The shake works on the scale, so its end sets the scale back to exactly one.
  engine::Tweens::ShakeScale(entry, 0.3f, 0.4f, 10, 90, true)
      ->SetDelay(0.2f)
      .OnComplete([entry] { entry->localScale = engine::Vec3::one(); });
}

// Callers check both singletons first; this dereferences them unchecked.
void SetImage::WriteSelection() {
  GameManager::instance->SelectedImage = image;
  GameManager::instance->SelectedImageID = ID;
  SetDisablePanel::instance->SelectedImageID = ID;
}

// A promotion returns before the selection is touched. The list type decides ImageType: "full" or
// "empty", while Glow leaves the earlier value as it was. Any other type stops here and starts no
// mode. afterUnlock changes only the logged text.
void SetImage::Play(bool afterUnlock) {
  if (PersonalAd) {
    SoundManager::Play(SoundManager::Sound::Click);
    LinkOpener::Current().Open(URL);
    return;
  }
  if (!GameManager::instance || !SetDisablePanel::instance) return;
  WriteSelection();
  switch (GameManager::instance->typeOfImage) {
    case TypeOfImage::Full: SetDisablePanel::instance->ImageType = "full"; break;
    case TypeOfImage::Empty: SetDisablePanel::instance->ImageType = "empty"; break;
    case TypeOfImage::Glow:
      engine::Log::Debug(std::to_string(static_cast<int>(GameManager::instance->typeOfImage)));
      engine::Log::Debug(afterUnlock ? "loadedwithAds" : "loadedwithoutAds");
      break;
    default: engine::Log::Error("Type Undifined"); return;
  }
  GameManager::instance->Play(ShowAds);
}

// True means that the gate was opened, not that a page was printed: the grown-up may still refuse,
// or the entry may be gone by the time the answer comes, which the weak self check covers.
bool SetImage::PrintOutline() {
  if (!printable()) return false;
  SoundManager::Play(SoundManager::Sound::Click);
  GrownUpGate::Ask([self = engine::Ref<SetImage>(this)] {
    if (!self || !ShareManager::instance) return;
    if (const auto texture = self->picture.texture()) ShareManager::instance->PrintOutline(texture->image());
  });
  return true;
}

void SetImage::UnlockWithAd() {
  if (!GameManager::instance || !SetDisablePanel::instance) return;
  // The unlock calls below take no argument, so the selection has to name this entry before the
  // advert starts.
  WriteSelection();
  GameManager* home = GameManager::instance.get();
  const engine::Ref<GameManager> menu = home;
  const bool glow = isGlowImage;
  // The reward may come after this scene is gone (the app paused mid-ad): then it does nothing.
  home->ShowWatchAd(true, [menu, glow] {
    if (!menu) return;
    if (glow)
      menu->UnlockGlowImage();
    else
      menu->UnlockImage();
  });
}

void SetImage::UnlockWithCoins() {
  SoundManager::Play(SoundManager::Sound::Click);
  if (!GameManager::instance || !SetDisablePanel::instance || !CoinManager::instance) return;
  // A balance equal to the price is enough; only a smaller one leads to the not-enough-coins
  // panel.
  if (CoinManager::CoinCount() < CoinManager::UnlockPrice) {
    GameManager::instance->ShowNotEnoughCoins();
    return;
  }
  ConfirmPanel* ask = ConfirmPanel::Ask(ConfirmPanel::Unlock(CoinManager::UnlockPrice, CoinManager::CoinCount()),
                                        [self = engine::Ref<SetImage>(this)] { if (self) self->BuyWithCoins(); });
  if (image) ask->ShowPicture(image->texture());
}

// Checks the balance again, because it may have changed while the confirm panel was open.
void SetImage::BuyWithCoins() {
  if (!GameManager::instance || !SetDisablePanel::instance || !CoinManager::instance) return;
  if (CoinManager::CoinCount() < CoinManager::UnlockPrice) return;
  WriteSelection();
  // Spent first: the unlock's write of the store then carries the payment with it.
  CoinManager::instance->AddCoin(-CoinManager::UnlockPrice);
  if (isGlowImage)
    GameManager::instance->UnlockGlowImage();
  else
    GameManager::instance->UnlockImage();
}

}  // namespace Plumwick
