#include "share/ShareChooser.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "shell/SoundManager.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

constexpr int kSortingOrder = 900;  // above every scene canvas, below the toast
constexpr float kWidth = 860, kTitleHeight = 170, kRowHeight = 150, kButtonHeight = 120, kMargin = 40;
constexpr engine::Color kBackdropColor{0.05f, 0.04f, 0.1f, 0.55f};
constexpr engine::Color kPanelColor{1, 1, 1, 1};
constexpr engine::Color kTitleColor{0.2f, 0.17f, 0.32f, 1};
constexpr engine::Color kChoiceColor{0.36f, 0.55f, 0.98f, 1};
constexpr engine::Color kCancelColor{0.62f, 0.6f, 0.7f, 1};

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
  UiFactory::Veil(root, "Backdrop", kBackdropColor, [this] { Cancel(); }, this);
  const float rows = static_cast<float>(choices_.size() + 1);
  const float height = kTitleHeight + rows * kRowHeight + kMargin;
  engine::ui::Image* panelImage = UiFactory::Image(root, "Panel", Place::Centered({kWidth, height}), nullptr, kPanelColor);
  // The panel is hit first, so a tap on it between buttons does not reach the backdrop.
  panelImage->raycastTarget = true;
  engine::Object* panel = panelImage->gameObject();
  const float buttonWidth = kWidth - 2 * kMargin;
  const engine::Vec2 top{0.5f, 1};
  UiFactory::Label(panel, "Title", Place::At(top, top, {0, -kMargin}, {buttonWidth, kTitleHeight - kMargin}), title_, 56,
                   kTitleColor);
  auto addButton = [&](const std::string& label, size_t row, engine::Color color, std::function<void()> onClick) {
    const float y = -kTitleHeight - static_cast<float>(row) * kRowHeight;
    auto* face = UiFactory::Image(panel, label, Place::At(top, top, {0, y}, {buttonWidth, kButtonHeight}), nullptr, color);
    UiFactory::Label(face->gameObject(), "Label", Place::Centered({buttonWidth - 40, kButtonHeight - 20}), label, 46,
                     engine::Color::white());
    UiFactory::Button(face->gameObject(), std::move(onClick), this);
  };
  for (size_t i = 0; i < choices_.size(); ++i) addButton(choices_[i].label, i, kChoiceColor, [this, i] { Choose(i); });
  addButton("Cancel", choices_.size(), kCancelColor, [this] { Cancel(); });
}

void ShareChooser::Choose(size_t index) {
  if (index >= choices_.size()) return;
  PlayClick();
  ShareChoice choice = choices_[index];
  Close();
  if (choice.choose) choice.choose();
}

void ShareChooser::Cancel() {
  PlayClick();
  Close();
}

void ShareChooser::Close() {
  if (current_.get() == this) current_.reset();
  engine::Object::Destroy(gameObject());
}

}  // namespace Plumwick
