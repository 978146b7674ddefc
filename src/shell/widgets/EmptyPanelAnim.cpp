/*
 * Slides a panel with tweens; both handlers first kill the tweens on the object, then move it from
 * wherever it stands.
 */
#include "shell/widgets/EmptyPanelAnim.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Plumwick {

void EmptyPanelAnim::OnEnable() {
  engine::Object* self = gameObject();
  engine::Tweens::Kill(self);
  // The current y and z are passed back in, so only x changes.
  engine::Tweens::LocalMove(self, {AwayX, self->localPosition.y, self->localPosition.z}, 1.f);
}

void EmptyPanelAnim::OnDisable() {
  engine::Tweens::Kill(gameObject());
  if (auto* rect = GetComponent<engine::ui::RectTransform>())
    engine::ui::UiTweens::AnchorPosX(rect, 0, 0.2f)->SetEase(engine::Ease::InBounce);
}

}  // namespace Plumwick
