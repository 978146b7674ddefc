// ColoringPanels: the share panel that the done button opens. The finished picture fills most
// of a card in a sunny frame, with two big tiles under it (beside it on a landscape screen):
// "Save to gallery" and "Share". The close button, or a tap on the veil, goes back to painting.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "paint/ColoringLayout.h"
#include "paint/ColoringPanels.h"
#include "paint/DrawManager.h"
#include "paint/PaintSprites.h"
#include "paint/PaintTheme.h"
#include "ui/PopupPanel.h"
#include "paint/UiBuild.h"

namespace Plumwick {
namespace {

constexpr float kCardMargin = 40;
constexpr float kFrameWidth = 28;
constexpr float kClose = 120;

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

}  // namespace

engine::Object* ColoringPanels::LabelledTile(engine::Object* parent, const char* name, engine::Rect area,
                                             engine::Color colour, const std::shared_ptr<engine::Sprite>& icon,
                                             const char* label) {
  engine::Object* tile = Card(parent, name, area, colour);
  const float iconSize = area.height * 0.5f;
  UiBuild::Icon(tile, "Icon", icon, iconSize, {0, area.height * 0.14f});
  engine::ui::Text* text =
      Label(tile, "Label", {20, 18, area.width - 40, area.height * 0.26f}, 54, engine::ui::TextAnchor::MiddleCenter);
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(30);
  text->SetResizeTextMaxSize(54);
  text->SetText(label);
  return tile;
}

void ColoringPanels::SharePanel() {
  engine::Object* panel = UiBuild::Fill(&canvas_, "SharePanel")->gameObject();
  panel->AddComponent<engine::ui::Image>()->SetColor(PaintTheme::Popup);
  auto* popup = panel->AddComponent<PopupPanel>();
  UiBuild::Button(panel, [popup] { popup->Close(); })->transition = engine::ui::Selectable::Transition::None;

  const SharePanelLayout l = layout_.landscape ? Landscape() : Portrait();
  const engine::Vec2 u = layout_.units;
  // The card keeps its proportions and shrinks to fit screens shorter or narrower than its own.
  const float fit = std::min({1.f, (u.x - 2 * kCardMargin) / l.card.x, (u.y - 2 * kCardMargin) / l.card.y});
  engine::Object* card = UiBuild::Image(panel, "Card", {(u.x - l.card.x) / 2, (u.y - l.card.y) / 2, l.card.x, l.card.y},
                                        sprites_.roundedRect, PaintTheme::Card, true)->gameObject();
  card->localScale = {fit, fit, 1};
  popup->card = card;

  Label(card, "Title", l.title, 84, engine::ui::TextAnchor::MiddleCenter)->SetText("Well done!");

  // `ShareBordure` is given the canvas size at set-up and scaled to fit this box.
  engine::Object* box = UiBuild::Rect(card, "Preview", l.preview)->gameObject();
  engine::ui::Image* frame = UiBuild::Image(box, "ShareBordure", {0, 0, l.preview.width, l.preview.height},
                                            sprites_.roundedRect, PaintTheme::Frame);
  frame->GetComponent<engine::ui::RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  frame->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, 0});
  engine::Object* picture = UiBuild::Fill(frame->gameObject(), "ShareRawimage", kFrameWidth)->gameObject();
  auto* raw = picture->AddComponent<engine::ui::RawImage>();
  raw->raycastTarget = false;
  draw_.ShareBordure = frame->GetComponent<engine::ui::RectTransform>();
  draw_.ShareRawimage = raw;

  const engine::Ref<DrawManager> draw = &draw_;
  engine::Object* gallery = LabelledTile(card, "SaveToGallery", l.gallery, PaintTheme::Tools[2], icons_.gallery,
                                         "Save to gallery");
  UiBuild::Button(gallery, [draw] { if (draw) draw->SaveToGallery(); });
  engine::Object* share = LabelledTile(card, "Share", l.share, PaintTheme::Tools[0], icons_.share, "Share");
  UiBuild::Button(share, [draw] { if (draw) draw->Share(); });

  engine::Object* close = UiBuild::Image(card, "CloseSharePanel", {l.card.x - kClose - 30, l.card.y - kClose - 30, kClose, kClose},
                                         icons_.close, PaintTheme::Card, true)->gameObject();
  close->GetComponent<engine::ui::Image>()->SetPreserveAspect(true);
  UiBuild::Button(close, [popup] { popup->Close(); });

  panel->SetActive(false);
  draw_.SharePanel = panel;
}

}  // namespace Plumwick
