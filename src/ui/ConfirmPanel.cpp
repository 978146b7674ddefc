/*
 * Builds a yes/no card in code and routes each way of answering it into Answer. Ask drops a
 * question still open, builds the canvas, veil, card and buttons, then stores the action and makes
 * the panel current. The buttons, the veil and CloseOpen all end in Answer, which takes the panel
 * down and runs the stored action only for yes. The static current_ is what ties these together:
 * it must be empty again before the action runs, so that the action can ask a question of its own.
 */
#include "ui/ConfirmPanel.h"

#include "common/BackKey.h"
#include "common/SoundManager.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupPanel.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

constexpr int kSortingOrder = 900;  // above every scene canvas, under the toast
constexpr engine::Vec2 kCard{900, 1120};
constexpr engine::Vec2 kButton{390, 180};
constexpr float kPicture = 460;

engine::ui::Button* AnswerButton(engine::Object* card, const std::string& name, const std::string& label, engine::Color face,
                           float x, ConfirmPanel* panel, bool yes) {
  // The click handler holds a Ref and tests it at the press instead of relying on the raw panel
  // pointer.
  const engine::Ref<ConfirmPanel> self(panel);
  auto* button = UiFactory::ChunkyButton(card, name, Place::At({0.5f, 0}, {0.5f, 0}, {x, 50}, kButton), face, 80,
                                         [self, yes] { if (self) self->Answer(yes); }, panel);
  UiFactory::Label(button->gameObject()->Find("Face"), "Text", Place::Fill(16), label, 58, Theme::White);
  return button;
}

}  // namespace

ConfirmPanel* ConfirmPanel::Ask(const Question& question, std::function<void()> onYes) {
  // The old question is dropped without going through Answer, so no click sounds. Its action is
  // cleared first, so nothing can run it while the object is being destroyed; current_ is set to
  // the new panel further down.
  if (ConfirmPanel* open = current_.get()) {
    open->onYes_ = nullptr;
    engine::Object::Destroy(open->gameObject());
  }
  BackKey::closeQuestion = &ConfirmPanel::CloseOpen;
  engine::Object* root = UiFactory::Canvas("ConfirmPanel", kSortingOrder, false);
  auto* panel = root->AddComponent<ConfirmPanel>();
  engine::ui::Image* card = UiFactory::Popup(root, "Veil", Theme::PopupVeil, Place::Centered(kCard), Theme::Cream,
                                             Theme::CardRadius, false);
  engine::Object* veil = card->gameObject()->parent();
  const engine::Ref<ConfirmPanel> self(panel);
  veil->GetComponent<engine::ui::Button>()->onClick.AddListener([self] { if (self) self->Answer(false); }, panel);
  engine::Object* face = card->gameObject();
  auto* text = UiFactory::Label(face, "Question", Place::At({0.5f, 1}, {0.5f, 1}, {0, -50}, {kCard.x - 100, 200}),
                                question.text, 70, Theme::Ink);
  // The texts and the picture frame take no raycasts, so they do not catch taps meant for the
  // controls of the card.
  text->raycastTarget = false;
  auto* frame = UiFactory::Image(face, "Picture", Place::At({0.5f, 1}, {0.5f, 1}, {0, -270}, {kPicture, kPicture}),
                                 Shapes::RoundedRect(), Theme::White, Theme::CardRadius);
  frame->raycastTarget = false;
  panel->picture_ = frame->gameObject();
  if (!question.icon.empty()) UiFactory::Icon(frame->gameObject(), "Icon", question.icon, Place::Fill(70));
  UiFactory::Label(face, "Detail", Place::At({0.5f, 0}, {0.5f, 0}, {0, 250}, {kCard.x - 100, 90}), question.detail, 52,
                   Theme::SoftInk, engine::ui::TextAnchor::MiddleCenter, false)->raycastTarget = false;
  // The safe answer on the left, where it is met first.
  AnswerButton(face, "ConfirmNo", question.no.empty() ? _("No") : question.no, Theme::Mint, -kButton.x / 2 - 25, panel, false);
  // The two buttons mirror each other about the card's middle: 390 / 2 + 25 puts their centres at
  // -220 and 220, so they span -415 to -25 and 25 to 415, with 50 between them and 35 to each edge
  // of the 900 wide card.
  AnswerButton(face, "ConfirmYes", question.yes.empty() ? _("Yes") : question.yes, Theme::Coral, kButton.x / 2 + 25, panel, true);
  panel->onYes_ = std::move(onYes);
  current_ = panel;
  // The veil is switched on last, when the card is complete and the action is in place.
  veil->SetActive(true);
  return panel;
}

ConfirmPanel::Question ConfirmPanel::Unlock(int price, int coins) {
  // The values follow the order of Question's fields: text, yes, no, icon, detail. P_ gets the
  // count both to choose between the two forms and to fill in the number.
  return {P_("Unlock for %d coin?", "Unlock for %d coins?", price), _("Unlock"), _("Not now"), "coin",
          P_("You have %d coin", "You have %d coins", coins)};
}

void ConfirmPanel::ShowPicture(std::shared_ptr<engine::Texture> texture) {
  if (!texture || !picture_) return;
  if (engine::Object* icon = picture_->Find("Icon")) icon->SetActive(false);
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  const float side = kPicture - 40;
  // The longer side becomes 420 (460 less a margin of 20 all round) and the other keeps the
  // proportion: 800 x 400 gives 420 x 210, and 400 x 800 gives 210 x 420.
  const engine::Vec2 size = w >= h ? engine::Vec2{side, side * h / w} : engine::Vec2{side * w / h, side};
  auto* raw = UiFactory::Rect(picture_.get(), "Image", Place::Centered(size))->gameObject()->AddComponent<engine::ui::RawImage>();
  raw->SetTexture(std::move(texture));
  raw->raycastTarget = false;
}

bool ConfirmPanel::CloseOpen() {
  ConfirmPanel* open = current_.get();
  if (!open) return false;
  open->Answer(false);
  return true;
}

void ConfirmPanel::Answer(bool yes) {
  SoundManager::Play(SoundManager::Sound::Click);
  // The action is moved out to a local because the panel that owns it is destroyed before it runs.
  // Clearing onYes_ also means that a second Answer on the same panel has nothing left to run.
  std::function<void()> action = yes ? std::move(onYes_) : nullptr;
  onYes_ = nullptr;
  current_ = nullptr;
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
  if (action) action();
}

}  // namespace Plumwick
