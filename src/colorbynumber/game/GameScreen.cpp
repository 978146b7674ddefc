/*
 * Drives the colouring screen: it turns level events, taps and button presses into calls on the
 * game state, the picture and the colour list. A load event empties and resets the screen, and a
 * successful finish fills the picture and list again. Each tap goes to the GameManager, which
 * decides whether it counts; only then are the picture and list refreshed. The tap that finishes
 * the level pays out the completion panel and starts the snapshot, which saving and sharing depend
 * on. Initialize has to run first, since it connects the events and callbacks that everything else
 * relies on.
 */
#include "colorbynumber/game/GameScreen.h"

#include <cmath>

#include "ads/AdManager.h"
#include "colorbynumber/framework/UIAnimation.h"
#include "colorbynumber/game/ColorList.h"
#include "colorbynumber/game/GameEventManager.h"
#include "colorbynumber/game/GameManager.h"
#include "colorbynumber/game/PictureArea.h"
#include "colorbynumber/game/PictureScrollArea.h"
#include "common/CoinManager.h"
#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "share/ShareManager.h"

namespace Plumwick::PictureColoring {
namespace {
GameManager* Game() { return GameManager::Exists() ? GameManager::Instance() : nullptr; }

// Changes touch only, not opacity. Both panels stay active and are shown or hidden by alpha, so a
// transparent one must also be switched off here or it could catch taps meant for what lies below.
void SetGroup(engine::ui::CanvasGroup* group, bool on) {
  if (!group) return;
  group->interactable = on;
  group->blocksRaycasts = on;
}
}  // namespace

void GameScreen::Initialize() {
  Screen::Initialize();
  if (GameEventManager* events = GameEventManager::Instance()) {
    engine::Ref<GameScreen> self(this);
    events->RegisterEventHandler(GameEventManager::LevelLoading, [self](const std::string&, const ObjectList&) {
      if (self) self->OnLevelLoading();
    }, this);
    events->RegisterEventHandler(GameEventManager::LevelLoadFinished, [self](const std::string&, const ObjectList& data) {
      // The pointer form of any_cast gives null instead of throwing on another type, so an event
      // with no data or a non-bool counts as a failed load.
      const bool* success = data.empty() ? nullptr : std::any_cast<bool>(&data[0]);
      if (self) self->OnLevelLoadFinished(success && *success);
    }, this);
  }
  if (pictureArea) {
    pictureArea->Initialize();
    ShareBordure = pictureArea->pictureContainer;  // the snapshot is the picture's own rectangle
  }
  if (colorList) colorList->Initialize();
  engine::Ref<GameScreen> self(this);
  if (pictureArea) pictureArea->OnPixelClicked = [self](int32_t x, int32_t y) {
    if (self) self->OnPixelClicked(x, y);
  };
  if (colorList) colorList->OnColorSelected = [self](int32_t index) {
    if (self) self->OnColorSelected(index);
  };
  if (gameplayUI) gameplayUI->gameObject()->SetActive(true);
  if (levelCompleteUI) levelCompleteUI->gameObject()->SetActive(true);
  ResetUI();
}

// Back to the playing state: controls visible and touchable, completion panel transparent and out
// of the way. Alpha is set directly, so there is no fade.
void GameScreen::ResetUI() {
  if (gameplayUI) {
    SetGroup(gameplayUI.get(), true);
    gameplayUI->alpha = 1;
  }
  if (levelCompleteUI) {
    SetGroup(levelCompleteUI.get(), false);
    levelCompleteUI->alpha = 0;
  }
}

void GameScreen::OnLevelLoading() {
  if (levelLoadingIndicator) levelLoadingIndicator->SetActive(true);
  if (levelErrorPanel) levelErrorPanel->SetActive(false);
  if (pictureArea) pictureArea->Clear();
  if (colorList) colorList->Clear();
  ResetUI();
}

// On a failure the picture and list stay empty, as OnLevelLoading left them, under the error card.
void GameScreen::OnLevelLoadFinished(bool success) {
  if (levelLoadingIndicator) levelLoadingIndicator->SetActive(false);
  if (levelErrorPanel) levelErrorPanel->SetActive(!success);
  if (!success) return;
  if (pictureArea) pictureArea->Setup(0);
  if (colorList) colorList->Setup(0);
  // Comes after both Setup calls, so the picture starts with the same colour the list has
  // selected.
  if (pictureArea && colorList) pictureArea->SetSelectedRegion(colorList->SelectedColorIndex());
  ResetUI();
}

void GameScreen::OnColorSelected(int32_t colorIndex) {
  if (pictureArea) pictureArea->SetSelectedRegion(colorIndex);
}

void GameScreen::OnPixelClicked(int32_t x, int32_t y) {
  GameManager* game = Game();
  if (!game || !game->ActiveLevelData() || !colorList) return;
  bool levelCompleted = false, hintAwarded = false, coinsAwarded = false;
  const Region* region = game->GetRegionAt(x, y);
  // The id is copied before the colouring call and handed to the picture afterwards; -1 stands for
  // no region under the tap.
  const int32_t regionId = region ? region->id : -1;
  // A refused tap, such as one with the wrong colour selected, ends here without touching the
  // picture or list.
  if (!game->TryColorRegion(x, y, colorList->SelectedColorIndex(), levelCompleted, hintAwarded, coinsAwarded)) return;
  if (pictureArea) pictureArea->NotifyRegionColored(regionId);
  colorList->CheckCompleted(region ? region->colorIndex : colorList->SelectedColorIndex());
  if (levelCompleted) {
    // The whole picture, centred and still, for the snapshot: a hint's zoom may still be
    // running and a pan may have moved the picture off the screen.
    if (pictureArea && pictureArea->pictureScrollArea) pictureArea->pictureScrollArea->ResetObj();
    LevelCompleted(hintAwarded, coinsAwarded);
  }
}

void GameScreen::LevelCompleted(bool hintAwarded, bool coinsAwarded) {
  GameManager* game = Game();
  if (!game || !game->ActiveLevelData()) return;
  AdManager::ChildFinished();
  if (pictureArea) pictureArea->NotifyLevelCompleted();
  if (awardedHintTextContainer) awardedHintTextContainer->SetActive(hintAwarded);
  if (awardedCoinsTextContainer) awardedCoinsTextContainer->SetActive(coinsAwarded);
  // The amount is written only when coins were won; otherwise its container has just been hidden.
  if (coinsAwarded && awardedCoinsAmountText)
    awardedCoinsAmountText->SetText(std::to_string(game->ActiveLevelData()->coinsToAward));
  if (gameplayUI) {
    UIAnimation* fade = UIAnimation::Alpha(gameplayUI->gameObject(), 0, 0.5f);
    fade->style = UIAnimation::Style::EaseOut;
    fade->Play();
    // Touch is cut at once rather than after the half-second fade, so the hint button can't be
    // used on a finished picture.
    SetGroup(gameplayUI.get(), false);
  }
  if (levelCompleteUI) {
    UIAnimation* fade = UIAnimation::Alpha(levelCompleteUI->gameObject(), 1, 0.5f);
    fade->style = UIAnimation::Style::EaseOut;
    fade->Play();
    SetGroup(levelCompleteUI.get(), true);
  }
  StartRoutine(SnapshotRoutine());
}

void GameScreen::Takescreenshot() { StartRoutine(SnapshotRoutine()); }

// Truncates each corner before subtracting, so the size always matches whole-pixel corners. From x
// 10.7 to 110.2 the corners become 10 and 110 and the width 100, where truncating the difference
// 99.5 would give 99.
engine::RectInt GameScreen::SnapshotRect(engine::Vec2 lowerLeft, engine::Vec2 upperRight) {
  const int x0 = static_cast<int>(lowerLeft.x), y0 = static_cast<int>(lowerLeft.y);
  return {x0, y0, static_cast<int>(upperRight.x) - x0, static_cast<int>(upperRight.y) - y0};
}

// Read from the screen at the end of the completing frame: the content is back at zoom 1 and
// the completion panel is still transparent, so the frame shows just the finished picture.
engine::Routine GameScreen::SnapshotRoutine() {
  SoundManager::Play(SoundManager::Sound::ScreenShots);
  // The pixels exist only once the frame is drawn. The picture's rectangle is tested after this
  // wait because the screen may have changed meanwhile.
  co_await engine::EndOfFrame{};
  if (!ShareBordure) co_return;
  // Corner 0 is the lower left and corner 2 the diagonally opposite upper right.
  const auto corners = ShareBordure->GetWorldCorners();
  const engine::RectInt rect = SnapshotRect(corners[0], corners[2]);
  if (rect.width <= 0 || rect.height <= 0) co_return;
  engine::Image pixels = engine::ScreenCapture::ReadScreenPixels(rect);
  if (pixels.width() <= 0) co_return;
  // A new texture for each snapshot, shared by the panel's image and by saving and sharing.
  screenshot = std::make_shared<engine::Texture>(std::move(pixels));
  screenshot->Apply();
  if (ShareRawimage) ShareRawimage->SetTexture(screenshot);
}

// Before the first successful snapshot this does nothing, not even play the sound.
void GameScreen::SaveScreenshot() {
  if (!screenshot) return;
  SoundManager::Play(SoundManager::Sound::ScreenshotSaved);
  if (ShareManager* share = ShareManager::instance.get()) share->SaveToGallery(screenshot);
}

void GameScreen::ShareScreenshot() {
  if (!screenshot) return;
  SoundManager::Play(SoundManager::Sound::ScreenshotShared);
  if (ShareManager* share = ShareManager::instance.get()) share->ShareYourArt(screenshot);
}

void GameScreen::ShowNotification(const std::string& message) {
  if (!notificationContainer) return;
  if (notificationText) notificationText->SetText(message);
  StartRoutine(NotificationRoutine());
}

engine::Routine GameScreen::NotificationRoutine() {
  UIAnimation::Alpha(notificationContainer->gameObject(), 1, 0.35f)->Play();
  // Counted from the start of the 0.35 s fade-in, so the message stands fully visible for about 3
  // s.
  co_await engine::Seconds{3.35f};
  if (notificationContainer) UIAnimation::Alpha(notificationContainer->gameObject(), 0, 0.35f)->Play();
}

// Spends one hint to zoom in on an uncoloured region of the selected colour; the child still has
// to tap it.
void GameScreen::OnHintButtonClicked() {
  GameManager* game = Game();
  if (!game || !game->ActiveLevelData() || !colorList || !pictureArea) return;
  const LevelDataPtr level = game->ActiveLevelData();
  const int32_t r = level->GetSmallestUncoloredRegion(colorList->SelectedColorIndex());
  // Everything that could make the hint useless is checked before paying: a colour already
  // finished (-1), no hints left, or geometry that isn't loaded.
  if (r == -1 || CoinManager::HintCount() <= 0 || !level->LevelFileData()) return;
  pictureArea->ZoomInOnRegion(level->LevelFileData()->regions[static_cast<size_t>(r)]);
  // Without a wallet object in the scene the stored count is lowered directly, so the hint is paid
  // for either way.
  if (CoinManager* wallet = CoinManager::instance.get())
    wallet->AddHint(-1);
  else
    CoinManager::SetHintCount(CoinManager::HintCount() - 1);
}

// The + and - keys zoom the picture around its middle while the child is playing.
void GameScreen::Update() {
  if (!IsShown() || !pictureArea || !pictureArea->pictureScrollArea) return;
  PictureScrollArea* area = pictureArea->pictureScrollArea.get();
  const bool in = engine::Input::GetKeyDown(engine::Key::Plus), out = engine::Input::GetKeyDown(engine::Key::Minus);
  if (!in && !out) return;
  const engine::Rect view = area->RectT()->WorldRect();
  // Minus uses the reciprocal of plus, so the two undo each other within the zoom limits: with a
  // step of 1.25, 1.25 times 0.8 is 1. If both go down in one frame, plus wins.
  area->ZoomBy(in ? area->wheelZoomStep : 1 / area->wheelZoomStep, {view.x + view.width / 2, view.y + view.height / 2});
}

}  // namespace Plumwick::PictureColoring
