/*
 * Shows one level's picture with the buttons that suit its state and closes with the action of the
 * button pressed. Build creates all four buttons once; each OnShowing picks those to show, stacks
 * them, and sizes the card to fit. It then asks LoadManager for the level and either draws at once
 * or waits for OnLoadFinished. OnHiding cancels a load that is still running.
 */
#include "colorbynumber/library/SelectLevelPopup.h"

#include <algorithm>

#include "colorbynumber/framework/PopupCard.h"
#include "colorbynumber/game/GameManager.h"
#include "colorbynumber/game/PictureCreator.h"
#include "colorbynumber/levels/LevelSaveData.h"
#include "colorbynumber/levels/LoadManager.h"
#include "common/SoundManager.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MenuScenery.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {
namespace {
// Makes a button that closes the popup with the given action. The action is kept as a bare
// pointer, so it has to be a string that lives on, such as a literal.
engine::Object* ActionButton(engine::Object* parent, const std::string& name, const std::string& label, const std::string& icon,
                             engine::Color color, SelectLevelPopup* popup, const char* action) {
  engine::Ref<SelectLevelPopup> self(popup);
  auto* button = UiFactory::ChunkyButton(parent, name, Place::Centered({640, 150}), color, 75, [self, action] {
    SoundManager::Play(SoundManager::Sound::Click);
    if (self) self->HideWithAction(action);
  }, popup);
  engine::Object* face = button->gameObject()->Find("Face");
  UiFactory::Icon(face, "Icon", icon, Place::At({0, 0.5f}, {0, 0.5f}, {36, 0}, {100, 100}));
  UiFactory::Label(face, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-150, 0}}, _(label.c_str()), 62, Theme::White);
  return button->gameObject();
}
}  // namespace

SelectLevelPopup* SelectLevelPopup::Build(engine::Object* parent) {
  engine::Object* object = UiFactory::Rect(parent, "SelectLevelPopup", Place::Fill())->gameObject();
  auto* popup = object->AddComponent<SelectLevelPopup>();
  engine::Object* card = PopupCard::Build(popup, {820, 1400});
  auto* frame = UiFactory::Image(card, "PictureFrame", Place::At({0.5f, 1}, {0.5f, 1}, {0, -50}, {700, 700}), Shapes::RoundedRect(),
                                 Theme::White, Theme::CardRadius);
  frame->raycastTarget = false;
  // A square of 640 in the frame of 700 leaves a border of 30 on each side. containerSize has the
  // same 640 as its default, so the two are changed together.
  popup->pictureContainer = UiFactory::Rect(frame->gameObject(), "pictureContainer", Place::Centered({640, 640}));
  engine::Object* creator = UiFactory::Rect(popup->pictureContainer->gameObject(), "picture_creator", Place::Centered({100, 100}))->gameObject();
  popup->pictureCreator = creator->AddComponent<PictureCreator>();
  auto* loading = UiFactory::Image(frame->gameObject(), "loadingIndicator", Place::Centered({120, 120}), Shapes::Disc(), Theme::Mint);
  MenuScenery::Breathe(loading->gameObject(), 0.15f, 0.8f);
  popup->loadingIndicator = loading->gameObject();

  // The height is only a start value; OnShowing sets it anew for the number of buttons shown.
  engine::Object* buttons = UiFactory::Rect(card, "Buttons", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 560}})->gameObject();
  popup->continueButton = ActionButton(buttons, "Continue", N_("Continue"), "play", Theme::Mint, popup, "continue");
  popup->restartButton = ActionButton(buttons, "Restart", N_("Start again"), "undo", Theme::Sky, popup, "restart");
  popup->deleteButton = ActionButton(buttons, "Delete", N_("Delete"), "clear", Theme::Coral, popup, "delete");
  popup->unlockButton = ActionButton(buttons, "Unlock", N_("Unlock"), "lock", Theme::Sunflower, popup, "unlock");
  engine::Object* unlockFace = popup->unlockButton->Find("Face");
  // The label ends where the price begins, so a long word shrinks instead of running under it.
  constexpr float kPriceInset = 24, kPriceWidth = 200;
  // The right edge of the label moves in by 24 + 200 + 10 = 234, which leaves a gap of 10 before
  // the price.
  if (auto* text = unlockFace->Find("Text")->GetComponent<engine::ui::RectTransform>())
    text->SetOffsetMax({-kPriceInset - kPriceWidth - 10, 0});
  auto* price = UiFactory::Image(unlockFace, "Price", Place::At({1, 0.5f}, {1, 0.5f}, {-kPriceInset, 0}, {kPriceWidth, 100}),
                                 Shapes::RoundedRect(), Theme::White, 50);
  price->raycastTarget = false;
  UiFactory::Icon(price->gameObject(), "Coin", "coin", Place::At({0, 0.5f}, {0, 0.5f}, {6, 0}, {80, 80}));
  popup->unlockAmountText = UiFactory::Label(price->gameObject(), "unlockAmountText",
                                             Place::At({1, 0.5f}, {1, 0.5f}, {-10, 0}, {110, 90}), "100", 50, Theme::Ink);
  return popup;
}

// Expects the level first and a bool for locked second. Without a second item, or with one of
// another type, the level counts as not locked; without a level nothing more is set up.
void SelectLevelPopup::OnShowing(const ObjectList& inData) {
  Popup::OnShowing(inData);
  const LevelDataPtr* level = inData.empty() ? nullptr : std::any_cast<LevelDataPtr>(&inData[0]);
  const bool* lockedValue = inData.size() < 2 ? nullptr : std::any_cast<bool>(&inData[1]);
  levelData = level ? *level : nullptr;
  if (!levelData) return;
  const bool locked = lockedValue && *lockedValue;
  GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  const bool completed = levelData->LevelSaveData()->isCompleted;
  const bool playing = game && game->IsLevelPlaying(levelData->Id());
  std::vector<engine::Object*> shown;
  // Sets a button's visibility and collects the visible ones, so the order of the calls below is
  // their order from top to bottom.
  auto show = [&](engine::Ref<engine::Object>& button, bool on) {
    if (!button) return;
    button->SetActive(on);
    if (on) shown.push_back(button.get());
  };
  // A locked level offers only unlock. One in progress offers continue, restart and delete; a
  // completed one offers restart, and delete as well if it also counts as playing.
  show(unlockButton, locked);
  show(continueButton, !locked && !completed && playing);
  show(restartButton, !locked && (completed || playing));
  show(deleteButton, !locked && playing);
  // The shown buttons stack from the top of their area.
  for (size_t i = 0; i < shown.size(); ++i)
    if (auto* rect = shown[i]->GetComponent<engine::ui::RectTransform>()) {
      rect->SetAnchors({0.5f, 1}, {0.5f, 1});
      // The first button sits at -90 and the next ones at -265 and -440. At a height of 150 each,
      // a step of 175 leaves 25 between them.
      rect->SetAnchoredPosition({0, -90 - 175 * static_cast<float>(i)});
    }
  // The card fits the picture and the buttons shown, with no empty space under them.
  const float buttonRows = 175 * static_cast<float>(shown.size());
  if (animContainer) {
    // Adds up the space above the picture, the picture frame, the gap below it, the button rows
    // and the bottom margin. Three buttons give 820 + 525 = 1345, a single one 995.
    animContainer->SetSizeDelta({animContainer->sizeDelta().x, 50 + 700 + 30 + buttonRows + 40});
    if (engine::Object* area = animContainer->gameObject()->Find("Face/Buttons"))
      if (auto* rect = area->GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({0, buttonRows + 10});
  }
  // The price matters only while the unlock button is shown, so otherwise the old text may stay.
  if (locked && unlockAmountText) unlockAmountText->SetText(std::to_string(levelData->coinsToUnlock));
  LoadManager* loads = LoadManager::Exists() ? LoadManager::Instance() : nullptr;
  engine::Ref<SelectLevelPopup> self(this);
  // An id of 0 means there is no load to wait for, and the picture is set up right away. It also
  // stands for a missing LoadManager.
  const int32_t id = loads ? loads->LoadLevel(levelData, [self](const LevelDataPtr& loaded, bool success) {
    if (self) self->OnLoadFinished(loaded, success);
  }) : 0;
  if (id != 0) {
    // OnHiding needs this id to cancel the load. The callback has to come after these lines, since
    // isLoading would otherwise be set again once the load is over.
    loadId = id;
    isLoading = true;
    // The popup is reused, so the picture of the level shown before is removed while the new one
    // loads.
    if (pictureCreator) pictureCreator->Clear();
    if (loadingIndicator) loadingIndicator->SetActive(true);
  } else {
    SetupPicture();
    if (loadingIndicator) loadingIndicator->SetActive(false);
  }
}

void SelectLevelPopup::OnLoadFinished(const LevelDataPtr& level, bool success) {
  isLoading = false;
  if (loadingIndicator) loadingIndicator->SetActive(false);
  // A result for a level other than the one now shown draws nothing, and neither does a failed
  // load.
  if (success && level == levelData) SetupPicture();
}

void SelectLevelPopup::SetupPicture() {
  if (pictureContainer && pictureCreator) pictureCreator->SetupFitted(levelData, *pictureContainer, containerSize);
}

void SelectLevelPopup::OnHiding() {
  Popup::OnHiding();
  // Once the load has finished, or if none was needed, there is nothing to cancel.
  if (!isLoading || !levelData) return;
  isLoading = false;
  if (LoadManager* loads = LoadManager::Exists() ? LoadManager::Instance() : nullptr) loads->Cancel(levelData->Id(), loadId);
}

}  // namespace Plumwick::PictureColoring
