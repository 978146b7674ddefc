// The board: dealing the cards and turning them two at a time.
#include <algorithm>
#include <string>

#include "common/CoinManager.h"
#include "common/SettingsKeys.h"
#include "common/Translate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pairs/CoinBurst.h"
#include "pairs/PairsCard.h"
#include "pairs/TOKGameController.h"
#include "pairs/TOKPlaySound.h"

namespace Plumwick::TwoOfAKindGame {
namespace {

engine::ui::Button* ButtonOf(engine::Object* card) { return card ? card->GetComponent<engine::ui::Button>() : nullptr; }

void PlayState(engine::Object* card, const char* state) {
  if (auto* animator = card ? card->GetComponent<engine::ui::Animator>() : nullptr) animator->Play(state);
}

void SetActive(engine::Object* card, const char* path, bool value) {
  if (engine::Object* child = card->Find(path)) child->SetActive(value);
}

}  // namespace

// Built afresh on each call from the grid's children in sibling order, so a list already held
// doesn't follow later deals or shuffles.
std::vector<engine::Object*> TOKGameController::Cards() const {
  std::vector<engine::Object*> cards;
  if (!cardsGridObject) return cards;
  engine::Object* grid = cardsGridObject->gameObject();
  for (int i = 0; i < grid->childCount(); ++i) {
    engine::Object* child = grid->GetChild(i);
    // The template is inactive, and so is a board dealt away but not yet destroyed.
    if (!child->activeSelf() || child->IsDestroyed() || (cardObject && child == cardObject->gameObject())) continue;
    cards.push_back(child);
  }
  return cards;
}

// Clears the old board, colours the template, deals up to pairsCount pairs from currentPair on and
// shuffles them. currentPair is kept between calls, so the next board goes on with the pictures
// after the last one dealt.
void TOKGameController::UpdateLevel() {
  engine::Settings::SetInt(SettingsKeys::PairsCount, pairsCount);
  dealtThisBoard_ = 0;
  // Four pairs are 8 cards, which fill lines of 2 but would leave a gap in lines of 3; three pairs
  // fill two lines of 3.
  if (gridLayoutObject) gridLayoutObject->constraintCount = pairsCount <= 1 ? 1 : pairsCount == 4 ? 2 : 3;
  // The old board goes at the end of the frame; hidden now, it takes no cell of the new one.
  for (engine::Object* card : Cards()) {
    // Hiding a card would drop it from a new Cards() list, but this loop walks a list made
    // beforehand.
    card->SetActive(false);
    engine::Object::Destroy(card);
  }
  if (cardObject) {
    engine::Object* cardTemplate = cardObject->gameObject();
    cardTemplate->SetActive(true);
    // Colouring comes before the deal because MakeCard hands the template to each card's
    // TakeColours. Each board uses one colour and moves on to the next: with three colours the
    // index runs 0, 1, 2, 0.
    if (!cardColors.empty()) {
      cardColorIndex = std::clamp(cardColorIndex, 0, static_cast<int>(cardColors.size()) - 1);
      for (const char* path : {"CardFront", "CardFront/CardBack"})
        if (engine::Object* part = cardTemplate->Find(path))
          if (auto* image = part->GetComponent<engine::ui::Image>()) image->SetColor(cardColors[cardColorIndex]);
      cardColorIndex = cardColorIndex + 1 < static_cast<int>(cardColors.size()) ? cardColorIndex + 1 : 0;
    }
    currentPair = std::clamp(currentPair, 0, Rules.dealIndexLimit);
    // Fixed before the loops, since they raise currentPair. From 4 with 3 pairs, end is 7 and the
    // indices are 4, 5 and 6. If there are only 5 pictures, the first loop deals index 4 and the
    // second goes on at 5 in the word list, as far as that reaches.
    const int end = currentPair + pairsCount;
    engine::Log::Info(std::to_string(end) + "//" + std::to_string(currentPair));
    for (index = currentPair; index < static_cast<int>(pairsImage.size()) && index < end; ++index) {
      MakeCard(false, index);
      MakeCard(matchImageToName, index);
      ++currentPair;
      ++pairsLeft;
    }
    // A list of words deals cards that show the word on both sides of the pair.
    for (; index < static_cast<int>(pairsText.size()) && index < end; ++index) {
      MakeCard(true, index);
      MakeCard(true, index);
      ++currentPair;
      ++pairsLeft;
    }
    if (currentPair == Rules.dealIndexLimit) currentPair = 0;
    cardTemplate->SetActive(false);
    firstOfPair = true;
  }
  ShuffleGridOrder();
}

// Moves each child it reads to the front or the back with even chance. The index runs over the
// changing order: with A B C D, B to the front gives B A C D, C to the back gives B A D C, and C,
// now at index 3, may move again.
void TOKGameController::ShuffleGridOrder() {
  if (!cardsGridObject) return;
  engine::Object* grid = cardsGridObject->gameObject();
  for (int i = 1; i < grid->childCount(); ++i) {
    engine::Object* child = grid->GetChild(i);
    if (engine::Random::value() > 0.5f) child->SetAsFirstSibling();
    else child->SetAsLastSibling();
  }
}

void TOKGameController::MakeCard(bool showName, int pictureIndex) {
  if (!cardsGridObject || !cardPrefab) return;
  engine::Object* card = engine::Object::Instantiate(cardPrefab, cardsGridObject->gameObject());
  // UpdateLevel raises pairsLeft only after both cards of a pair are made, so they share a name:
  // counting from 0, the first two are "0" and the next two "1". Compare matches cards by this
  // name.
  card->name = std::to_string(pairsLeft);
  if (auto* button = ButtonOf(card)) {
    engine::Ref<engine::Object> self = card;
    // The listener holds a Ref and checks it, so a click does nothing once the card is gone.
    button->onClick.AddListener([this, self] { if (self) SelectObject(self.get()); }, this);
  }
  const engine::Object* cardTemplate = cardObject ? cardObject->gameObject() : nullptr;
  if (cardTemplate) card->localScale = cardTemplate->localScale;
  card->localPosition = {};
  // The count restarts with each board, so the first card passes 0, the second 0.03 and the tenth
  // 0.27.
  PairsCard::PopIn(card, 0.03f * static_cast<float>(dealtThisBoard_++));
  if (auto* look = card->GetComponent<PairsCard>(); look && cardTemplate) look->TakeColours(*cardTemplate);

  const bool fromImages = pictureIndex < static_cast<int>(pairsImage.size());
  // Null for an index past the pictures, which comes only from the word loop; the name is then
  // read from pairsText.
  const PairsPicture* picture = fromImages ? &pairsImage[static_cast<size_t>(pictureIndex)] : nullptr;
  const std::string name = picture ? picture->name : pairsText[static_cast<size_t>(pictureIndex)];
  SetActive(card, "CardFront/Image", !showName);
  SetActive(card, "CardFront/Text", showName);
  if (engine::Object* image = card->Find("CardFront/Image"); image && picture)
    if (auto* graphic = image->GetComponent<engine::ui::Image>()) graphic->SetSprite(picture->sprite);
  if (engine::Object* text = card->Find("CardFront/Text"))
    if (auto* label = text->GetComponent<engine::ui::Text>()) label->SetText(C_("memory card", name.c_str()));
  // A word card dealt as the partner of a picture has a picture entry too, so both cards of that
  // pair get the same sound.
  if (auto* sound = card->GetComponent<TOKPlaySound>(); sound && picture) sound->sound = picture->sound;
  if (eventSystem) eventSystem->SetSelectedGameObject(card);
}

void TOKGameController::SetCardsInteractable(bool value) {
  for (engine::Object* card : Cards()) {
    auto* button = ButtonOf(card);
    const auto* look = card->GetComponent<PairsCard>();
    // A found pair stays out of play (and out of the keyboard's way).
    if (button) button->SetInteractable(value && !(look && look->found));
  }
}

// Without a sound source the card's own sound is skipped as well as the effect.
void TOKGameController::PlayCardSound(engine::Object* card) {
  if (!soundSource) return;
  PlayEffect(soundSelect, SoundManager::Sound::soundSelect);
  if (auto* sound = card->GetComponent<TOKPlaySound>()) sound->PlaySoundCurrent();
}

// The first card of a turn only has its own button switched off, so it can't be picked as its own
// partner. The second switches off the whole board until Compare opens it again, which keeps a
// third card out of the turn.
void TOKGameController::SelectObject(engine::Object* selectedObject) {
  if (!selectedObject) return;
  if (firstOfPair) {
    if (auto* button = ButtonOf(selectedObject)) button->SetInteractable(false);
    if (eventSystem) eventSystem->SetSelectedGameObject(selectedObject);
    PlayState(selectedObject, "Select");
    firstObject = selectedObject;
    firstOfPair = false;
    PlayCardSound(selectedObject);
  } else {
    SetCardsInteractable(false);
    PlayState(selectedObject, "Select");
    PlayCardSound(selectedObject);
    StartRoutine(Compare(selectedObject));
  }
  PlayEffect(soundSelect, SoundManager::Sound::soundSelect);
}

// Takes the second card as a Ref by value, so the routine keeps its own copy across the waits;
// either card may be gone by the time they are compared.
engine::Routine TOKGameController::Compare(engine::Ref<engine::Object> selectedObject) {
  // Stays true through both waits, 0.7 seconds in all. Restart clears it itself, because a stopped
  // routine never reaches the last line.
  comparing_ = true;
  co_await engine::Seconds{0.4f};
  if (selectedObject && firstObject && firstObject->name == selectedObject->name) {
    for (engine::Object* card : {firstObject.get(), selectedObject.get()}) {
      PlayState(card, "Correct");
      // Set before the board is opened again below, where SetCardsInteractable reads it.
      if (auto* look = card->GetComponent<PairsCard>()) look->found = true;
      if (auto* button = ButtonOf(card)) {
        button->SetInteractable(false);
        button->onClick.RemoveAllListeners();
      }
    }
    ChangeScore(bonusPerLevel);
    if (CoinManager::instance) CoinManager::instance->AddCoin(Rules.coinsPerPair);
    if (CoinAnim) CoinAnim->PlayAt(selectedObject->position());
    PlayEffect(soundCorrect, SoundManager::Sound::soundCorrect);
    pairsLeft -= 1;
    // Runs beside this routine. Its 0.5 second wait before the next deal outlasts the 0.3 seconds
    // left here, so this turn ends on the old board.
    if (pairsLeft <= 0) StartRoutine(LevelUp(0.5f));
  } else {
    PlayState(firstObject.get(), "Wrong");
    PlayState(selectedObject.get(), "Wrong");
    PlayEffect(soundWrong, SoundManager::Sound::soundWrong);
  }
  co_await engine::Seconds{0.3f};
  firstOfPair = true;
  SetCardsInteractable(true);
  if (eventSystem) {
    for (engine::Object* card : Cards())
      if (auto* button = ButtonOf(card); button && button->interactable()) eventSystem->SetSelectedGameObject(card);
    eventSystem->SetSelectedGameObject(selectedObject.get());
  }
  comparing_ = false;
}

}  // namespace Plumwick::TwoOfAKindGame
