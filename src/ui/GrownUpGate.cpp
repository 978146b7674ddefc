/*
 * Puts a sum between a request and its action, and runs the action only when the sum is answered.
 * Ask closes a gate still showing, builds the new one, draws a sum and counts the gate in
 * BackKey::modalsOpen. Each key goes through Press, which settles the answer on the second digit:
 * it either closes the gate and runs the action, or draws another sum. Every gate counted must be
 * uncounted exactly once, and the counted_ flag sees to that across Close and OnDestroy.
 */
#include "ui/GrownUpGate.h"

#include <random>

#include "common/BackKey.h"
#include "common/SoundManager.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/LinkOpener.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/Toast.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

constexpr int kSortingOrder = 950;  // over the share chooser, under the toast
constexpr engine::Vec2 kCard{900, 1320};
constexpr engine::Vec2 kKey{230, 180};
constexpr float kKeyGap = 30;

}  // namespace

GrownUpGate* GrownUpGate::Ask(std::function<void()> onPassed) {
  // Close does not run the old gate's action, so a request that is replaced is dropped.
  if (GrownUpGate* showing = current_.get()) showing->Close();
  engine::Object* root = UiFactory::Canvas("GrownUpGate", kSortingOrder, false);
  auto* gate = root->AddComponent<GrownUpGate>();
  gate->onPassed_ = std::move(onPassed);
  gate->Build();
  gate->NewSum();
  ++BackKey::modalsOpen;
  gate->counted_ = true;
  current_ = gate;
  return gate;
}

void GrownUpGate::OpenLink(const std::string& link) {
  // The link is captured by value, since the answer comes long after the caller's string may be
  // gone.
  Ask([link] { OpenPassed(link); });
}

void GrownUpGate::OpenPassed(const std::string& link) {
  if (!LinkOpener::Current().Open(link)) Toast::Show(_("Sorry, no program here can open this page."), Toast::LongSeconds);
}

void GrownUpGate::Build() {
  engine::Object* root = gameObject();
  UiFactory::Veil(root, "Backdrop", Theme::PopupVeil, [this] { Cancel(); }, this);
  auto* card = UiFactory::Card(root, "Card", Place::Centered(kCard), Theme::Paper, Theme::CardRadius);
  card_ = card->gameObject();
  engine::Object* face = card->gameObject();
  UiFactory::RoundButton(face, "Close", Place::At({1, 1}, {0.5f, 0.5f}, {-60, -60}, {Theme::TapMin, Theme::TapMin}),
                         Theme::Coral, "close", [this] { Cancel(); }, this);
  question_ = UiFactory::Label(face, "Question", Place::At({0.5f, 1}, {0.5f, 1}, {0, -70}, {700, 170}), "", 130,
                               Theme::SoftInk);
  for (int i = 0; i < 2; ++i) {
    // The slots stand at x -95 and 95; being 170 wide, they leave a gap of 20.
    auto* slot = UiFactory::Image(face, "Slot " + std::to_string(i),
                                  Place::At({0.5f, 1}, {0.5f, 1}, {(i - 0.5f) * 190, -250}, {170, 190}),
                                  Shapes::RoundedRect(), Theme::White, 36);
    slots_[i] = UiFactory::Label(slot->gameObject(), "Digit", Place::Fill(), "", 120, Theme::SoftInk);
  }
  // 1 2 3 / 4 5 6 / 7 8 9 / 0, as on a phone.
  const engine::Color colours[] = {Theme::Sky, Theme::Mint, Theme::Sunflower, Theme::Coral, Theme::Muted};
  for (int digit = 0; digit <= 9; ++digit) {
    // Digits 1 to 9 fill rows 0 to 2 from the top, and 0 sits alone in the middle of row 3.
    // Heights count up from the card's bottom edge: 9 is row 2, column 2, so its centre is at x
    // 260, y 40 + 90 + 210 = 340, while 0 is at x 0, y 130.
    const int row = digit == 0 ? 3 : (digit - 1) / 3, column = digit == 0 ? 1 : (digit - 1) % 3;
    const engine::Vec2 at{(column - 1) * (kKey.x + kKeyGap), 40 + kKey.y / 2 + (3 - row) * (kKey.y + kKeyGap)};
    auto* key = UiFactory::ChunkyButton(face, "Digit " + std::to_string(digit), Place::At({0.5f, 0}, {0.5f, 0.5f}, at, kKey),
                                        colours[digit % 5], 44, [this, digit] { Press(digit); }, this);
    UiFactory::Label(key->gameObject()->FindDescendant("Face"), "Label", Place::Fill(), std::to_string(digit), 110,
                     Theme::White);
  }
}

// Two-digit numbers whose ones carry: beyond counting on fingers, a moment for an adult.
void GrownUpGate::NewSum() {
  // A generator of its own reads the run's seed without drawing from engine::Random. The static
  // asked_ goes up with each sum, across gates too, so that the seed changes every time.
  std::seed_seq seed{engine::Random::State().seed, 0x6a7e5u, asked_++};
  std::mt19937 draw(seed);
  auto range = [&draw](int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw); };
  // The right ones start at 10 - leftOnes, so the ones add up to 10 or more: with 3 on the left,
  // the right gets 7 to 9. The sums run from 13 + 17 = 30 to 49 + 49 = 98, so the answer has two
  // digits, as Press needs.
  const int leftOnes = range(3, 9), rightOnes = range(10 - leftOnes, 9);
  left_ = 10 * range(1, 4) + leftOnes;
  right_ = 10 * range(1, 4) + rightOnes;
  if (question_) question_->SetText(std::to_string(left_) + " + " + std::to_string(right_));
  entry_.clear();
  ShowEntry();
}

void GrownUpGate::ShowEntry() {
  for (int i = 0; i < 2; ++i)
    if (slots_[i]) slots_[i]->SetText(i < static_cast<int>(entry_.size()) ? entry_.substr(i, 1) : "");
}

void GrownUpGate::Press(int digit) {
  SoundManager::Play(SoundManager::Sound::Click);
  // Takes a single digit, 0 to 9; a larger value would add a character that std::stoi cannot read
  // as intended.
  entry_ += static_cast<char>('0' + digit);
  ShowEntry();
  if (entry_.size() < 2) return;
  if (std::stoi(entry_) == answer()) {
    // The action is moved out first because Close destroys the gate that holds it. It runs after
    // Close, when current_ is free, so it may open another gate.
    std::function<void()> passed = std::move(onPassed_);
    Close();
    if (passed) passed();
    return;
  }
  if (card_) engine::Tweens::ShakePosition(card_.get(), 0.4f, 30, 12);
  // Also empties the entry, so the next digit starts a fresh answer.
  NewSum();
}

void GrownUpGate::Cancel() {
  SoundManager::Play(SoundManager::Sound::Click);
  Close();
}

void GrownUpGate::Update() {
  if (!engine::Input::GetButtonDown("Cancel")) return;
  BackKey::ModalTookIt();
  Cancel();
}

void GrownUpGate::Close() {
  // Cleared only when it still refers to this gate, so that closing one gate cannot forget
  // another.
  if (current_.get() == this) current_.reset();
  if (counted_) --BackKey::modalsOpen;
  counted_ = false;
  engine::Object::Destroy(gameObject());
}

// After Close the flag is already false and the count stays as it is; only a gate destroyed in
// some other way is uncounted here.
void GrownUpGate::OnDestroy() {
  // A scene change takes the gate with it.
  if (counted_) --BackKey::modalsOpen;
  counted_ = false;
}

}  // namespace Plumwick
