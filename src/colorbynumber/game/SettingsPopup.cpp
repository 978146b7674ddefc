/*
 * Builds the settings card in code and ties its three switches to the music, the sound effects and
 * the region numbers. Build creates the widgets and stores the toggles; OnShowing copies the
 * current settings into them on each showing and attaches the change handlers on the first. The
 * popup keeps no setting values itself: they live in SoundManagerBynumber and behind
 * RegionNumbers.
 */
#include "colorbynumber/game/SettingsPopup.h"

#include <string>

#include "colorbynumber/framework/PopupCard.h"
#include "colorbynumber/framework/ToggleSlider.h"
#include "colorbynumber/game/ButtonSound.h"
#include "colorbynumber/game/RegionNumbers.h"
#include "colorbynumber/game/SoundManagerBynumber.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {
namespace {
// The handle is 26 units smaller than the track is high, which leaves a margin of 13 above and
// below it.
constexpr float kTrackWidth = 260, kTrackHeight = 130, kHandle = 104;
const engine::Color kOffTrack = engine::Color::FromHex(0xC9C2D6);

// One row: an icon, the name and a big slide switch on the right.
ToggleSlider* Row(engine::Object* face, const std::string& name, const std::string& icon, const std::string& label, float y) {
  // The name matters to callers: Build finds the numbers row again by it. Rows are 170 high and
  // Build sets them 200 apart, which leaves gaps of 30.
  engine::Object* row = UiFactory::Rect(face, name, {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-100, 170}})->gameObject();
  auto* pill = UiFactory::Image(row, "Back", Place::Fill(), Shapes::RoundedRect(), Theme::White, 60);
  pill->raycastTarget = false;
  if (!icon.empty()) UiFactory::Icon(row, "Icon", icon, Place::At({0, 0.5f}, {0, 0.5f}, {30, 0}, {100, 100}));
  // Callers pass the label marked with N_ but untranslated; the lookup happens here, so
  // translating it earlier would look it up twice.
  UiFactory::Label(row, "Label", {{0, 0}, {1, 1}, {0, 0.5f}, {150, 0}, {-450, 0}}, _(label.c_str()), 60, Theme::Ink,
                   engine::ui::TextAnchor::MiddleLeft);
  auto* track = UiFactory::Image(row, "Switch", Place::At({1, 0.5f}, {1, 0.5f}, {-25, 0}, {kTrackWidth, kTrackHeight}),
                                 Shapes::RoundedRect(), kOffTrack, kTrackHeight / 2);
  // The track is the part of the row that takes the press; the back and the handle are switched
  // off as targets so that they don't catch it.
  track->raycastTarget = true;
  auto* slider = track->gameObject()->AddComponent<ToggleSlider>();
  slider->handleSlideArea = UiFactory::Rect(track->gameObject(), "SlideArea", Place::Fill(kTrackHeight / 2));
  auto* handle = UiFactory::Image(slider->handleSlideArea->gameObject(), "Handle", Place::Centered({kHandle, kHandle}), Shapes::Disc(),
                                  Theme::White);
  handle->raycastTarget = false;
  slider->handle = handle->rectTransform();
  slider->handleColorGraphic = track;
  slider->handleOnColor = Theme::Mint;
  slider->handleOffColor = kOffTrack;
  // Each word fills one half of the track, On the left and Off the right. The "switch" context
  // lets translators tell these short words from other uses.
  slider->onText = UiFactory::Label(track->gameObject(), "On", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {10, 0}, {0, 0}}, C_("switch", "On"), 40, Theme::White);
  slider->offText = UiFactory::Label(track->gameObject(), "Off", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {-10, 0}, {0, 0}}, C_("switch", "Off"), 40,
                                     Theme::Ink);
  return slider;
}
}  // namespace

SettingsPopup* SettingsPopup::Build(engine::Object* parent) {
  engine::Object* object = UiFactory::Rect(parent, "SettingsPopup", Place::Fill())->gameObject();
  auto* popup = object->AddComponent<SettingsPopup>();
  engine::Object* face = PopupCard::Build(popup, {880, 1000});
  UiFactory::Label(face, "Title", Place::At({0.5f, 1}, {0.5f, 1}, {0, -40}, {700, 130}), _("Settings"), 80, Theme::Violet);
  popup->musicToggle = Row(face, "Music", "sound_on", N_("Music"), -200);
  popup->soundToggle = Row(face, "Sounds", "sound_on", N_("Sounds"), -400);
  popup->numbersToggle = Row(face, "Numbers", "", N_("Numbers"), -600);
  // The numbers row has no icon, so a sample number takes the same place and size.
  UiFactory::Label(face->Find("Numbers"), "Badge", Place::At({0, 0.5f}, {0, 0.5f}, {30, 0}, {100, 100}), "12", 52, Theme::Sky);
  // The button's callback holds a Ref and tests it before use, so it does nothing if the popup is
  // gone by then.
  engine::Ref<SettingsPopup> self(popup);
  auto* close = UiFactory::RoundButton(face, "Close", Place::At({0.5f, 0}, {0.5f, 0}, {0, 40}, {170, 170}), Theme::Mint, "done",
                                       [self] { if (self) self->Hide(true); }, popup);
  close->gameObject()->AddComponent<ButtonSound>()->soundId = "button_click";
  return popup;
}

void SettingsPopup::OnShowing(const ObjectList& inData) {
  Popup::OnShowing(inData);
  SoundManagerBynumber* sounds = SoundManagerBynumber::Exists() ? SoundManagerBynumber::Instance() : nullptr;
  // Without a sound manager both sound switches show as on.
  if (musicToggle) musicToggle->SetToggle(!sounds || sounds->IsMusicOn, false);
  if (soundToggle) soundToggle->SetToggle(!sounds || sounds->IsSoundEffectsOn, false);
  if (numbersToggle) numbersToggle->SetToggle(RegionNumbers::Visible(), false);
  // The handlers are attached once, after the first states are set, so setting those cannot call
  // them.
  if (subscribed_) return;
  subscribed_ = true;
  using Type = SoundManagerBynumber::SoundType;
  auto switchFor = [](Type type) {
    return [type](bool on) {
      // The manager is looked up at each change instead of being captured, so no pointer to it is
      // kept; without one the change has no effect.
      if (SoundManagerBynumber::Exists()) SoundManagerBynumber::Instance()->SetSoundTypeOnOff(type, on);
    };
  };
  if (musicToggle) musicToggle->OnValueChanged = switchFor(Type::Music);
  if (soundToggle) soundToggle->OnValueChanged = switchFor(Type::SoundEffect);
  // Nothing else needs to be told: RegionNumbers reads the setting in each LateUpdate that has a
  // layer.
  if (numbersToggle) numbersToggle->OnValueChanged = [](bool on) { RegionNumbers::SetVisible(on); };
}

}  // namespace Plumwick::PictureColoring
