/*
 * Fills the grid with pairs of cards, board after board. ChooseList settles which list is in play,
 * then each Deal hides the old cards, colours the template, makes two cards per entry and mixes
 * their order in the grid. currentPair carries the place in the list from one board to the next
 * until it wraps or StartListOver resets it. pairsLeft is only raised here, once per pair, and
 * also supplies the name that the two cards share.
 */
#include "pairs/PairsDeal.h"

#include <algorithm>

#include "common/Translate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pairs/MemoryRules.h"
#include "pairs/PairsCard.h"
#include "pairs/TOKPlaySound.h"

namespace Plumwick::TwoOfAKindGame {
namespace {

void SetActive(engine::Object* card, const char* path, bool value) {
  if (engine::Object* child = card->Find(path)) child->SetActive(value);
}

}  // namespace

// Pictures win when both lists are filled. The shuffle reorders the list itself, so the deal can
// simply walk it by index.
bool PairsDeal::ChooseList() {
  if (!pairsImage.empty()) {
    pairsType = "Image";
    if (randomizePairs) Shuffle(pairsImage);
  } else if (!pairsText.empty()) {
    pairsType = "Text";
    if (randomizePairs) Shuffle(pairsText);
  }
  return !pairsType.empty();
}

// Cards come in their grid order, and found ones are included as long as they are active.
std::vector<engine::Object*> PairsDeal::Cards() const {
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

bool PairsDeal::Deal(int pairsCount, const std::function<void(engine::Object*)>& select, engine::Component* owner,
                     engine::ui::EventSystem* eventSystem) {
  dealtThisBoard_ = 0;
  // One for a single pair, two for four pairs, three otherwise. A PairsGridFit on the same grid
  // replaces this in its LateUpdate.
  if (gridLayoutObject) gridLayoutObject->constraintCount = pairsCount <= 1 ? 1 : pairsCount == 4 ? 2 : 3;
  // The old board goes at the end of the frame; hidden now, it takes no cell of the new one.
  for (engine::Object* card : Cards()) {
    card->SetActive(false);
    engine::Object::Destroy(card);
  }
  const bool dealt = static_cast<bool>(cardObject);
  if (dealt) {
    engine::Object* cardTemplate = cardObject->gameObject();
    cardTemplate->SetActive(true);
    // Must come before the cards are made, since MakeCard copies the template's colours.
    ColourTemplate(*cardTemplate);
    currentPair = std::clamp(currentPair, 0, Rules.dealIndexLimit);
    const int end = currentPair + pairsCount;
    engine::Log::Info(std::to_string(end) + "//" + std::to_string(currentPair));
    int index = currentPair;
    // Stops early when the list runs out: with 30 pictures, currentPair 28 and 4 pairs asked for,
    // only 28 and 29 are dealt and pairsLeft rises by 2.
    for (; index < static_cast<int>(pairsImage.size()) && index < end; ++index) {
      MakeCard(false, index, select, owner, eventSystem);
      MakeCard(matchImageToName, index, select, owner, eventSystem);
      ++currentPair;
      // Raised only after both cards are made, because MakeCard names each card with the present
      // value. Counting from 0, the first pair is "0" and "0", the next "1" and "1".
      ++pairsLeft;
    }
    // A list of words deals cards that show the word on both sides of the pair.
    for (; index < static_cast<int>(pairsText.size()) && index < end; ++index) {
      MakeCard(true, index, select, owner, eventSystem);
      MakeCard(true, index, select, owner, eventSystem);
      ++currentPair;
      ++pairsLeft;
    }
    // Example: four pairs dealt from 37 end at 41, and the next board starts at 0.
    if (currentPair == Rules.dealIndexLimit) currentPair = 0;
    cardTemplate->SetActive(false);
  }
  ShuffleGridOrder();
  // Tells whether there was a template, not whether cards were made; a used-up list still gives
  // true.
  return dealt;
}

void PairsDeal::ColourTemplate(engine::Object& cardTemplate) {
  if (cardColors.empty()) return;
  cardColorIndex = std::clamp(cardColorIndex, 0, static_cast<int>(cardColors.size()) - 1);
  for (const char* path : {"CardFront", "CardFront/CardBack"})
    if (engine::Object* part = cardTemplate.Find(path))
      if (auto* image = part->GetComponent<engine::ui::Image>()) image->SetColor(cardColors[cardColorIndex]);
  // Three colours run 0, 1, 2, 0 from board to board.
  cardColorIndex = cardColorIndex + 1 < static_cast<int>(cardColors.size()) ? cardColorIndex + 1 : 0;
}

// Mixes the board by sibling order, which the grid lays out by, so no card is placed by hand. The
// template and the old cards are moved as well, but being inactive they take no cell.
void PairsDeal::ShuffleGridOrder() {
  if (!cardsGridObject) return;
  engine::Object* grid = cardsGridObject->gameObject();
  for (int i = 1; i < grid->childCount(); ++i) {
    engine::Object* child = grid->GetChild(i);
    if (engine::Random::value() > 0.5f) child->SetAsFirstSibling();
    else child->SetAsLastSibling();
  }
}

void PairsDeal::MakeCard(bool showName, int pictureIndex, const std::function<void(engine::Object*)>& select,
                         engine::Component* owner, engine::ui::EventSystem* eventSystem) {
  if (!cardsGridObject || !cardPrefab) return;
  engine::Object* card = engine::Object::Instantiate(cardPrefab, cardsGridObject->gameObject());
  card->name = std::to_string(pairsLeft);
  if (auto* button = card->GetComponent<engine::ui::Button>()) {
    // The listener holds a reference it can test, so a click that comes after the card is
    // destroyed calls nothing.
    engine::Ref<engine::Object> self = card;
    button->onClick.AddListener([select, self] { if (self) select(self.get()); }, owner);
  }
  const engine::Object* cardTemplate = cardObject ? cardObject->gameObject() : nullptr;
  if (cardTemplate) card->localScale = cardTemplate->localScale;
  card->localPosition = {};
  // The scale has to be set by now, as PopIn takes it for the resting size. Cards start 0.03 s
  // apart, so the last of 16 starts at 0.45 s.
  PairsCard::PopIn(card, 0.03f * static_cast<float>(dealtThisBoard_++));
  if (auto* look = card->GetComponent<PairsCard>(); look && cardTemplate) look->TakeColours(*cardTemplate);

  // Both lists share one index. Past the end of the pictures the name comes from the word list, so
  // the index must lie within that one.
  const bool fromImages = pictureIndex < static_cast<int>(pairsImage.size());
  const PairsPicture* picture = fromImages ? &pairsImage[static_cast<size_t>(pictureIndex)] : nullptr;
  const std::string name = picture ? picture->name : pairsText[static_cast<size_t>(pictureIndex)];
  SetActive(card, "CardFront/Image", !showName);
  SetActive(card, "CardFront/Text", showName);
  if (engine::Object* image = card->Find("CardFront/Image"); image && picture)
    if (auto* graphic = image->GetComponent<engine::ui::Image>()) graphic->SetSprite(picture->sprite);
  // The label is filled on picture cards too, where it merely stays inactive.
  if (engine::Object* text = card->Find("CardFront/Text"))
    if (auto* label = text->GetComponent<engine::ui::Text>()) label->SetText(C_("memory card", name.c_str()));
  if (auto* sound = card->GetComponent<TOKPlaySound>(); sound && picture) sound->sound = picture->sound;
  if (eventSystem) eventSystem->SetSelectedGameObject(card);
}

void PairsDeal::SetCardsInteractable(bool value) {
  for (engine::Object* card : Cards()) {
    auto* button = card->GetComponent<engine::ui::Button>();
    const auto* look = card->GetComponent<PairsCard>();
    if (button) button->SetInteractable(value && !(look && look->found));
  }
}

// Any type but "Text" counts the pictures, an unset one included.
int PairsDeal::ListLength() const {
  return static_cast<int>(pairsType == "Text" ? pairsText.size() : pairsImage.size());
}

// Leaves the present board and pairsLeft alone; the new order shows from the next Deal.
void PairsDeal::StartListOver() {
  if (randomizePairs) {
    if (pairsType == "Text") Shuffle(pairsText);
    else Shuffle(pairsImage);
  }
  currentPair = 0;
}

}  // namespace Plumwick::TwoOfAKindGame
