// ColoringPanels: the share panel that the done button opens. The finished picture fills most
// of a card in a sunny frame, with two big tiles under it (beside it on a landscape screen):
// "Save to gallery" and "Share". The close button, or a tap on the veil, goes back to painting.
#include <algorithm>

#include "engine/core/Object.h"
#include "common/Translate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "paint/ColoringPanels.h"
#include "paint/DrawManager.h"
#include "ui/PopupPanel.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

constexpr float kCardMargin = 40;
constexpr float kFrameWidth = 28;
constexpr float kClose = 120;
constexpr float kRadius = 48;

// Where the parts of the card go, in the card's own units.
struct SharePanelLayout {
  engine::Vec2 card;
  engine::Rect title, preview, gallery, share;
};

SharePanelLayout Portrait() {
  SharePanelLayout l;
  l.card = {1000, 1460};
  l.title = {60, 1290, 880, 130};
  l.preview = {70, 390, 860, 860};
  l.gallery = {60, 50, 430, 290};
  l.share = {510, 50, 430, 290};
  return l;
}

SharePanelLayout Landscape() {
  SharePanelLayout l;
  l.card = {1760, 1000};
  l.preview = {50, 50, 900, 900};
  l.title = {1000, 800, 700, 140};
  l.gallery = {1020, 420, 660, 320};
  l.share = {1020, 70, 660, 320};
  return l;
}

// A big tile with an icon over its label.
engine::ui::Image* LabelledTile(engine::Object* parent, const char* name, engine::Color colour, const char* icon,
                                const char* label) {
  auto* tile = UiFactory::Card(parent, name, Place::Fill(), colour, kRadius);
  UiFactory::Icon(tile->gameObject(), "Icon", icon, Place::Centered({1, 1}));
  UiFactory::Label(tile->gameObject(), "Label", Place::Fill(), _(label), 54, Theme::SoftInk);
  return tile;
}

void PlaceLabelledTile(engine::ui::Image& tile, engine::Rect area) {
  UiFactory::PlaceCard(tile, Place::Area(area));
  engine::Object* o = tile.gameObject();
  const float iconSize = area.height * 0.5f;
  if (auto* icon = o->Find("Icon")) Place::Centered({iconSize, iconSize}, {0, area.height * 0.14f}).ApplyTo(*icon->GetComponent<engine::ui::RectTransform>());
  if (auto* label = o->Find("Label"))
    Place::Area({20, 18, area.width - 40, area.height * 0.26f}).ApplyTo(*label->GetComponent<engine::ui::RectTransform>());
}

}  // namespace

void ColoringPanels::SharePanel() {
  engine::ui::Image* card =
      UiFactory::Popup(gameObject(), "SharePanel", Theme::PopupVeil, Place::Centered({1, 1}), Theme::White, kRadius, true);
  engine::Object* face = card->gameObject();
  sharePopup_ = face->parent()->GetComponent<PopupPanel>();

  shareTitle_ = UiFactory::Label(face, "Title", Place::Fill(), _("Well done!"), 84, Theme::SoftInk)
                    ->GetComponent<engine::ui::RectTransform>();

  // `ShareBordure` is given the canvas size at set-up and scaled to fit this box.
  sharePreview_ = UiFactory::Rect(face, "Preview", Place::Fill());
  engine::ui::Image* frame = UiFactory::Image(sharePreview_->gameObject(), "ShareBordure", Place::Centered({1, 1}),
                                              Shapes::RoundedRect(), Theme::PictureFrame, kRadius);
  auto* raw = UiFactory::Rect(frame->gameObject(), "ShareRawimage", Place::Fill(kFrameWidth))
                  ->gameObject()->AddComponent<engine::ui::RawImage>();
  raw->raycastTarget = false;
  draw_->panels.ShareBordure = frame->GetComponent<engine::ui::RectTransform>();
  draw_->saver.ShareRawimage = raw;

  const engine::Ref<DrawManager> draw = draw_;
  shareGallery_ = LabelledTile(face, "SaveToGallery", Theme::Pastel::Sky, "gallery", N_("Save to gallery"));
  UiFactory::Button(shareGallery_->gameObject(), [draw] { if (draw) draw->SaveToGallery(); }, this);
  shareShare_ = LabelledTile(face, "Share", Theme::Pastel::Coral, "share", N_("Share"));
  UiFactory::Button(shareShare_->gameObject(), [draw] { if (draw) draw->Share(); }, this);

  auto* close = UiFactory::Image(face, "CloseSharePanel", Place::At({1, 1}, {1, 1}, {-30, -30}, {kClose, kClose}),
                                 UiFactory::IconSprite("close"), Theme::White);
  close->SetPreserveAspect(true);
  PopupPanel* popup = sharePopup_.get();
  UiFactory::Button(close->gameObject(), [popup] { popup->Close(); }, popup);

  draw_->panels.SharePanel = face->parent();
}

void ColoringPanels::PlaceSharePanel() {
  if (!sharePopup_ || !sharePopup_->card) return;
  const SharePanelLayout l = layout_.landscape ? Landscape() : Portrait();
  const engine::Vec2 u = layout_.units;
  Place::Centered(l.card).ApplyTo(*sharePopup_->card->GetComponent<engine::ui::RectTransform>());
  // The card keeps its proportions and shrinks to fit screens shorter or narrower than its own.
  sharePopup_->SetCardScale(std::min({1.f, (u.x - 2 * kCardMargin) / l.card.x, (u.y - 2 * kCardMargin) / l.card.y}));
  if (shareTitle_) Place::Area(l.title).ApplyTo(*shareTitle_);
  if (sharePreview_) Place::Area(l.preview).ApplyTo(*sharePreview_);
  if (shareGallery_) PlaceLabelledTile(*shareGallery_, l.gallery);
  if (shareShare_) PlaceLabelledTile(*shareShare_, l.share);
}

}  // namespace Plumwick
