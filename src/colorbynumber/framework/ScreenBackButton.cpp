/*
 * Polls the ScreenManager each frame and fades the button's canvas group when the answer to "is
 * this the home screen?" changes; a click is handed to ScreenManager::Back.
 */
#include "colorbynumber/framework/ScreenBackButton.h"

#include "colorbynumber/framework/ScreenManager.h"
#include "colorbynumber/framework/UIAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Plumwick::PictureColoring {

void ScreenBackButton::Awake() {
  auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  if (!group) group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
  group->alpha = 0;
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>())
    button->onClick.AddListener([] {
      if (ScreenManager::Exists()) ScreenManager::Instance()->Back();
    }, this);
}

void ScreenBackButton::Update() {
  if (!ScreenManager::Exists()) return;
  const ScreenManager* screens = ScreenManager::Instance();
  const int onHome = screens->CurrentScreenId() == screens->HomeScreenId() ? 1 : 0;
  if (onHome == onHome_) return;
  // onHome_ starts at -1, so the first frame that finds a manager counts as a change. On the home
  // screen no fade is played then, as Awake has already set alpha to 0.
  const bool first = onHome_ < 0;
  onHome_ = onHome;
  if (first && onHome) return;  // starts invisible
  UIAnimation* fade = UIAnimation::Alpha(gameObject(), onHome ? 1.f : 0.f, onHome ? 0.f : 1.f, fadeDuration);
  fade->style = UIAnimation::Style::EaseOut;
  fade->Play();
}

}  // namespace Plumwick::PictureColoring
