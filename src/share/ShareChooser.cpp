#include "share/ShareChooser.h"

#include "common/SoundManager.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/GrownUpGate.h"
#include "ui/Theme.h"
#include "ui/Toast.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

constexpr int kSortingOrder = 900;  // above every scene canvas, below the toast
// Rows as tall as the smallest button the menus use, on a rounded card like every panel's.
constexpr float kWidth = 900, kTitleHeight = 180, kRowHeight = Theme::TapMin + 30, kButtonHeight = Theme::TapMin,
                kMargin = Theme::Margin, kButtonRadius = 36, kIconSize = 110;

void PlayClick() {
  SoundManager::Play(SoundManager::Sound::Click);
}

}  // namespace

ShareChooser* ShareChooser::Show(const std::string& title, std::vector<ShareChoice> choices) {
  if (ShareChooser* showing = current_.get()) showing->Close();
  engine::Object* root = UiFactory::Canvas("ShareChooser", kSortingOrder, false);
  auto* chooser = root->AddComponent<ShareChooser>();
  chooser->title_ = title;
  chooser->choices_ = std::move(choices);
  chooser->Build();
  current_ = chooser;
  return chooser;
}

void ShareChooser::Build() {
  engine::Object* root = gameObject();
  UiFactory::Veil(root, "Backdrop", Theme::Dim, [this] { Cancel(); }, this);
  const float rows = static_cast<float>(choices_.size() + 1);
  const float height = kTitleHeight + rows * kRowHeight + kMargin;
  // A card takes taps, so a tap on it between buttons does not reach the backdrop.
  engine::Object* panel =
      UiFactory::Card(root, "Panel", Place::Centered({kWidth, height}), Theme::Cream, Theme::CardRadius)->gameObject();
  const float buttonWidth = kWidth - 2 * kMargin;
  const engine::Vec2 top{0.5f, 1};
  UiFactory::Label(panel, "Title", Place::At(top, top, {0, -kMargin}, {buttonWidth, kTitleHeight - kMargin}), _(title_.c_str()), 60,
                   Theme::Ink);
  auto addButton = [&](const ShareChoice& choice, size_t row, engine::Color color, std::function<void()> onClick) {
    const float y = -kTitleHeight - static_cast<float>(row) * kRowHeight;
    const std::string& name = choice.name.empty() ? choice.label : choice.name;
    engine::ui::Button* button = UiFactory::ChunkyButton(panel, name, Place::At(top, top, {0, y}, {buttonWidth, kButtonHeight}),
                                                         color, kButtonRadius, std::move(onClick), this);
    engine::Object* face = button->gameObject()->FindDescendant("Face");
    // An icon takes room on both sides, so that the label stays centred.
    const float labelWidth = choice.icon.empty() ? buttonWidth - 60 : buttonWidth - 2 * (kIconSize + 30);
    if (!choice.icon.empty())
      UiFactory::Icon(face, "Icon", choice.icon, Place::At({0, 0.5f}, {0, 0.5f}, {24, 0}, {kIconSize, kIconSize}));
    UiFactory::Label(face, "Label", Place::Centered({labelWidth, kButtonHeight - 30}), _(choice.label.c_str()), 50,
                     engine::Color::white());
  };
  for (size_t i = 0; i < choices_.size(); ++i) addButton(choices_[i], i, Theme::Sky, [this, i] { Choose(i); });
  addButton({N_("Cancel"), nullptr}, choices_.size(), Theme::Muted, [this] { Cancel(); });
}

void ShareChooser::Choose(size_t index) {
  if (index >= choices_.size()) return;
  PlayClick();
  ShareChoice choice = choices_[index];
  Close();
  // Every choice hands the picture to another program: a grown-up's decision, who is told
  // when there is none to take it.
  if (!choice.choose) return;
  GrownUpGate::Ask([choose = std::move(choice.choose)] {
    if (!choose()) Toast::Show(_(NoProgramMessage), Toast::LongSeconds);
  });
}

void ShareChooser::Cancel() {
  PlayClick();
  Close();
}

void ShareChooser::Close() {
  // Cleared only when it still refers to this chooser, so closing an older one cannot drop a newer
  // one.
  if (current_.get() == this) current_.reset();
  engine::Object::Destroy(gameObject());
}

}  // namespace Plumwick
