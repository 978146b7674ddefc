#pragma once
// The handover and curtain object of the run. It carries the child's chosen picture across
// scene loads (id, kind, texture, and the home list it came from) and owns the curtain: a
// full-screen image above all UI whose alpha is the fade and whose hit test blocks input to
// everything below.
//
// Lifecycle: the first one to wake becomes `instance` and survives scene loads; a later one
// destroys its own object. Nothing here is ever reset during a run.
//
// Fades: FadeIN (opaque white -> clear, then input passes) when a scene starts; FadeOut
// (-> opaque, then CallBack, which loads the next scene; the curtain stays opaque and
// blocking) when one is left. A fade started by FadeIN or FadeOut replaces the one running,
// so a finishing fade-in never lets input through in the middle of a fade-out. Fades run on
// unscaled time: a game paused meanwhile (the app sent away) still gets its curtain out of
// the way, and a scene it was leaving still loads.
#include <functional>
#include <memory>
#include <string>

#include "common/TypeOfImage.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Texture;
namespace ui {
class Image;
}
}  // namespace engine

namespace Plumwick {

class SetDisablePanel : public engine::Component {
 public:
  static inline engine::Ref<SetDisablePanel> instance;

  engine::Ref<engine::ui::Image> m_Image;
  float Speed = 0.35f;
  int SelectedImageID = 0;
  std::string ImageType;
  std::shared_ptr<engine::Texture> SelectedImage;
  TypeOfImage typeOfImage = TypeOfImage::Default;

  void FadeIN();
  void FadeOut(std::function<void()> CallBack);
  // The fade routines themselves, for callers that run them on their own schedule.
  engine::Routine DoFadeIN();
  engine::Routine DoFadeOUT(std::function<void()> CallBack);
  // Whether the curtain blocks input, without changing its alpha.
  void blocksRaycasts(bool State);
  bool isBlocking() const;

 protected:
  void Awake() override;

 private:
  engine::TweenHandle FadeTo(float alpha);
  void Replace(engine::Routine fade);
  engine::RoutineId running_;
  engine::TweenHandle tween_;
};

}  // namespace Plumwick
