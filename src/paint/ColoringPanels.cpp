#include "paint/ColoringPanels.h"

#include <array>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Font.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "paint/ColoringLayout.h"
#include "paint/DrawManager.h"
#include "paint/PaintSprites.h"
#include "paint/PaintTheme.h"
#include "ui/PopupPanel.h"
#include "paint/UiBuild.h"
#include "ads/AdManager.h"
#include "ads/RewardAdButton.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

constexpr float kRound = ColoringLayout::kRound;
constexpr float kShadowDrop = 7;   // how far shadows fall below their card
constexpr float kRaise = 14;       // the chosen tool tile stands this much higher
constexpr float kTweenSeconds = 0.18f;

struct ToolEntry {
  const char* name;
  void (DrawManager::*operation)();
  std::shared_ptr<engine::Sprite> PaintIcons::*icon;
};

constexpr std::array<ToolEntry, 6> kTools = {{
    {"Fill", &DrawManager::Fill, &PaintIcons::bucket},
    {"Futre", &DrawManager::Futre, &PaintIcons::marker},
    {"Brush", &DrawManager::Brush, &PaintIcons::brush},
    {"GlitterMode", &DrawManager::GlitterMode, &PaintIcons::glitter},
    {"PatternMode", &DrawManager::PatternMode, &PaintIcons::pattern},
    {"StickerMode", &DrawManager::StickerMode, &PaintIcons::sticker},
}};

struct SizeEntry {
  const char* name;
  int radius;
  std::shared_ptr<engine::Sprite> PaintIcons::*icon;
};

constexpr std::array<SizeEntry, 3> kSizes = {{
    {"SizeSmall", 7, &PaintIcons::sizeSmall},
    {"SizeMedium", 15, &PaintIcons::sizeMedium},
    {"SizeLarge", 32, &PaintIcons::sizeLarge},
}};

// Raises the face of a chosen toggle and lowers it again when another is chosen.
void RaiseWhenOn(engine::ui::Toggle* toggle, engine::Object* face) {
  toggle->onValueChanged.AddListener([face](bool on) {
    engine::Tweens::Kill(face);
    engine::Tweens::LocalMove(face, {0, on ? kRaise : 0.f, 0}, kTweenSeconds)->SetEase(engine::Ease::OutBack);
  }, toggle);
}

}  // namespace

engine::Object* ColoringPanels::Card(engine::Object* parent, const char* name, engine::Rect area,
                                     engine::Color colour) {
  UiBuild::Image(parent, std::string(name) + "Shadow", {area.x, area.y - kShadowDrop, area.width, area.height},
                 sprites_.roundedRect, PaintTheme::Shadow);
  return UiBuild::Image(parent, name, area, sprites_.roundedRect, colour, true)->gameObject();
}

engine::ui::Text* ColoringPanels::Label(engine::Object* parent, const char* name, engine::Rect area, int size,
                                        engine::ui::TextAnchor alignment) {
  engine::Object* o = UiBuild::Rect(parent, name, area)->gameObject();
  auto* text = o->AddComponent<engine::ui::Text>();
  text->SetFont(engine::ui::Font::DefaultBold());
  text->SetFontSize(size);
  text->SetAlignment(alignment);
  text->SetColor(PaintTheme::Ink);
  text->raycastTarget = false;
  return text;
}

PaintIcons PaintIcons::Load() {
  auto icon = [](const char* name) { return UiBuild::LoadSprite(std::string("ui/icons/") + name + ".png"); };
  return {icon("bucket"), icon("marker"),     icon("brush"), icon("glitter"),     icon("pattern"),
          icon("sticker"), icon("back"),      icon("zoom"),  icon("undo"),        icon("coin"),
          icon("lock"),    icon("ad"),        icon("done"),  icon("clear"),       icon("gallery"),
          icon("share"),   icon("close"),     icon("size_small"), icon("size_medium"), icon("size_large")};
}

engine::Object* ColoringPanels::RoundButton(engine::Object* parent, const char* name, engine::Rect area,
                                            const std::shared_ptr<engine::Sprite>& icon, float iconShare) {
  UiBuild::Image(parent, std::string(name) + "Shadow", {area.x, area.y - kShadowDrop, area.width, area.height},
                 sprites_.disc, PaintTheme::Shadow);
  engine::Object* button = UiBuild::Image(parent, name, area, sprites_.disc, PaintTheme::Card, true)->gameObject();
  UiBuild::Icon(button, "Icon", icon, area.width * iconShare);
  return button;
}

engine::ui::Text* ColoringPanels::TopBar() {
  const engine::Rect bar = layout_.topBar;
  engine::Object* top = UiBuild::Rect(&canvas_, "TopBar", bar)->gameObject();
  const float y = (bar.height - kRound) / 2, m = ColoringLayout::kMargin;
  const engine::Ref<DrawManager> draw = &draw_;

  engine::Object* back = RoundButton(top, "Back", {m, y, kRound, kRound}, icons_.back);
  UiBuild::Button(back, [draw] { if (draw) draw->Back(); });

  engine::Object* pill = Card(top, "Coins", {m + kRound + 20, y + 10, 270, kRound - 20});
  UiBuild::Icon(pill, "Coin", icons_.coin, 92, {-76, 0});
  engine::ui::Text* count = Label(pill, "CoinText", {112, 0, 150, kRound - 20}, 60);
  return count;
}

// Clear, zoom, undo and done, right to left from done, the one a child looks for last.
void ColoringPanels::Actions() {
  const engine::Rect area = layout_.actions;
  engine::Object* row = UiBuild::Rect(&canvas_, "Actions", area)->gameObject();
  const float y = (area.height - kRound) / 2;
  auto at = [&](int slot) {
    return engine::Rect{slot * (kRound + ColoringLayout::kActionGap), y, kRound, kRound};
  };
  const engine::Ref<DrawManager> draw = &draw_;
  engine::Object* clear = RoundButton(row, "Clear", at(0), icons_.clear);
  UiBuild::Button(clear, [draw] { if (draw) draw->Clear(); });

  engine::Object* zoom = RoundButton(row, "ActiverZoom", at(1), icons_.zoom);
  draw_.ZoomIndicator = UiBuild::Image(zoom, "Selected", {-6, -6, kRound + 12, kRound + 12}, sprites_.ring,
                                       PaintTheme::Ink)->gameObject();
  draw_.ZoomIndicator->SetActive(false);
  UiBuild::Button(zoom, [draw] { if (draw) draw->ActiverZoom(); });

  // Disabled until there is a stroke to take back.
  engine::Object* undo = RoundButton(row, "UndoButton", at(2), icons_.undo);
  draw_.UndoButton = UiBuild::Button(undo, [draw] { if (draw) draw->Undo(); });
  draw_.UndoButton->SetInteractable(false);

  engine::Object* done = RoundButton(row, "Valide", at(3), icons_.done, 0.86f);
  UiBuild::Button(done, [draw] { if (draw) draw->Valide(); });
}

void ColoringPanels::Dock() {
  const engine::Rect p = layout_.palette, t = layout_.tools;
  const float m = ColoringLayout::kMargin;
  const engine::Rect dockArea{p.x + m, t.y, p.width - 2 * m, p.yMax() - t.y};
  engine::Object* dock = Card(&canvas_, "Dock", dockArea);
  PaletteStrip(dock, {0, p.y - t.y, dockArea.width, p.height});
  ToolRow(dock, {0, 0, dockArea.width, t.height});
}

void ColoringPanels::PaletteStrip(engine::Object* dock, engine::Rect area) {
  const float button = area.height - 44;
  const engine::Rect at{area.x + 20, area.y + 22, button, button};
  engine::ui::RectTransform* dockRect = dock->GetComponent<engine::ui::RectTransform>();
  const engine::Vec2 dockCorner = dockRect->anchoredPosition() - dockRect->sizeDelta() / 2;
  sizeButtonArea_ = {dockCorner.x + at.x, dockCorner.y + at.y, at.width, at.height};
  engine::Object* sizeButton =
      UiBuild::Image(dock, "ShowBrushSizePanel", at, sprites_.roundedRect, PaintTheme::SizeTile, true)->gameObject();
  // Three dots growing left to right: "how thick".
  const float dots[3] = {0.16f, 0.24f, 0.34f};
  const float gapX = button * 0.05f;
  float x = -(dots[0] + dots[1] + dots[2]) * button / 2 - gapX;
  for (int i = 0; i < 3; ++i) {
    const float d = dots[i] * button;
    UiBuild::Icon(sizeButton, "Dot", icons_.sizeLarge, d, {x + d / 2, 0});
    x += d + gapX;
  }
  const engine::Ref<DrawManager> draw = &draw_;
  UiBuild::Button(sizeButton, [draw] { if (draw) draw->ShowBrushSizePanel(); });

  const float left = 20 + button + 12;
  auto* scrollRect = UiBuild::Rect(dock, "ToolsScrollRect", {left, area.y, area.width - left - 12, area.height});
  auto* scroll = scrollRect->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->vertical = false;
  engine::ui::RectTransform* viewport = UiBuild::Fill(scrollRect->gameObject(), "Viewport");
  viewport->gameObject()->AddComponent<engine::ui::RectMask2D>();
  // A clear hit target, so drags between items still scroll the strip.
  viewport->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color::clear());
  scroll->viewport = viewport;
  draw_.ToolsScrollRect = scroll;
  draw_.ColorsParent = Palette(viewport->gameObject(), "ColorsParent")->GetComponent<engine::ui::RectTransform>();
  draw_.GlitterParent = Palette(viewport->gameObject(), "GlitterParent")->GetComponent<engine::ui::RectTransform>();
  draw_.PatternParent = Palette(viewport->gameObject(), "PatternParent")->GetComponent<engine::ui::RectTransform>();
  draw_.StickerParent = Palette(viewport->gameObject(), "StickerParent")->GetComponent<engine::ui::RectTransform>();
}

// A palette: a row that grows with its items, anchored to the viewport's left edge.
engine::Object* ColoringPanels::Palette(engine::Object* viewport, const char* name) {
  engine::Object* o = engine::Object::Create(name, viewport);
  auto* rect = o->AddComponent<engine::ui::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 1});
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  auto* row = o->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = 8;
  row->padding = {8, 8, 0, 0};
  row->childAlignment = engine::ui::TextAnchor::MiddleLeft;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  o->AddComponent<engine::ui::ContentSizeFitter>()->horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  o->AddComponent<engine::ui::ToggleGroup>();
  return o;
}

void ColoringPanels::ToolRow(engine::Object* dock, engine::Rect area) {
  constexpr float pad = 18, gap = 14;
  const int columns = layout_.toolColumns, rows = (static_cast<int>(kTools.size()) + columns - 1) / columns;
  const float width = std::floor((area.width - 2 * pad - (columns - 1) * gap) / columns);
  const float height = std::floor((area.height - 2 * pad - (rows - 1) * gap) / rows) - kRaise;
  engine::Object* row = UiBuild::Rect(dock, "ToolBar", area)->gameObject();
  auto* group = row->AddComponent<engine::ui::ToggleGroup>();
  const engine::Ref<DrawManager> draw = &draw_;
  for (size_t i = 0; i < kTools.size(); ++i) {
    const ToolEntry& tool = kTools[i];
    const int column = static_cast<int>(i) % columns, line = rows - 1 - static_cast<int>(i) / columns;
    const engine::Rect cell{pad + column * (width + gap), pad + line * (height + kRaise + gap), width, height};
    engine::Object* root = UiBuild::Rect(row, tool.name, cell)->gameObject();
    engine::ui::Image* glow = UiBuild::Image(root, "Selected", {-8, -8, width + 16, height + 16 + kRaise},
                                             sprites_.roundedRect, PaintTheme::Ink);
    engine::Object* face = UiBuild::Fill(root, "Face")->gameObject();
    UiBuild::Image(face, "TileShadow", {0, -kShadowDrop, width, height}, sprites_.roundedRect, PaintTheme::Shadow);
    UiBuild::Image(face, "Tile", {0, 0, width, height}, sprites_.roundedRect, PaintTheme::Tools[i], true);
    UiBuild::Icon(face, "Icon", icons_.*tool.icon, std::min(width, height) * 0.78f);
    auto* toggle = root->AddComponent<engine::ui::Toggle>();
    toggle->graphic = glow;
    toggle->transition = engine::ui::Selectable::Transition::None;
    toggle->SetGroup(group);
    RaiseWhenOn(toggle, face);
    auto operation = tool.operation;
    UiBuild::Button(root, [draw, operation] { if (draw) (draw.get()->*operation)(); })->transition =
        engine::ui::Selectable::Transition::None;
    if (tool.operation == &DrawManager::Futre) toggle->SetIsOn(true);
  }
}

void ColoringPanels::BrushSizePanel() {
  const float m = ColoringLayout::kMargin, button = 130, pad = 20;
  const engine::Rect at = sizeButtonArea_;
  const float width = 3 * button + 4 * pad, height = button + 2 * pad;
  engine::Object* holder =
      UiBuild::Rect(&canvas_, "BrushSizePanel", {at.x - pad, at.yMax() + m, width, height})->gameObject();
  engine::Object* panel = Card(holder, "Card", {0, 0, width, height});
  auto* group = panel->AddComponent<engine::ui::ToggleGroup>();
  const engine::Ref<DrawManager> draw = &draw_;
  for (size_t i = 0; i < kSizes.size(); ++i) {
    const SizeEntry& size = kSizes[i];
    engine::Object* b = RoundButton(panel, size.name, {pad + i * (button + pad), pad, button, button}, icons_.*size.icon);
    engine::ui::Image* ring = UiBuild::Image(b, "Selected", {-6, -6, button + 12, button + 12}, sprites_.ring,
                                             PaintTheme::Ink);
    auto* toggle = b->AddComponent<engine::ui::Toggle>();
    toggle->graphic = ring;
    toggle->transition = engine::ui::Selectable::Transition::None;
    toggle->SetGroup(group);
    if (size.radius == draw_._OldBrushSize) toggle->SetIsOnWithoutNotify(true);
    const engine::Ref<engine::Object> panelObject = holder;
    const int radius = size.radius;
    UiBuild::Button(b, [draw, panelObject, radius] {
      if (!draw || !panelObject) return;
      draw->SizeValue(radius);
      panelObject->SetActive(false);
    });
  }
  holder->SetActive(false);
  draw_.BrushSizePanel = holder;
}

void ColoringPanels::StorePopup() {
  engine::Object* popup = UiBuild::Fill(&canvas_, "StorePopup")->gameObject();
  popup->AddComponent<engine::ui::Image>()->SetColor(PaintTheme::Popup);
  auto* store = popup->AddComponent<PopupPanel>();
  UiBuild::Button(popup, [store] { store->Close(); })->transition = engine::ui::Selectable::Transition::None;

  // With an ad manager the store also offers 60 coins for watching a video, at the bottom.
  const bool offerAd = static_cast<bool>(AdManager::instance);
  const float room = offerAd ? 220 : 0;
  engine::Object* card = engine::Object::Create("Card", popup);
  auto* cardRect = card->AddComponent<engine::ui::RectTransform>();
  cardRect->SetSizeDelta({760, 620 + room});
  auto* face = card->AddComponent<engine::ui::Image>();
  face->SetSprite(sprites_.roundedRect);
  face->SetType(engine::ui::Image::Type::Sliced);
  UiBuild::Icon(card, "Lock", icons_.lock, 150, {0, 170 + room / 2});
  UiBuild::Icon(card, "Coin", icons_.coin, 200, {-120, room / 2});
  engine::ui::Text* price = Label(card, "Price", {380, 210 + room, 260, 200}, 120);
  price->SetText("100");
  engine::Object* ok = RoundButton(card, "Close", {380 - 90, 40 + room, 180, 180}, icons_.done);
  UiBuild::Button(ok, [store] { store->Close(); });
  if (offerAd) {
    auto* reward = card->AddComponent<RewardAdButton>();
    auto* watch = UiFactory::ChunkyButton(card, "RewardCoins", Place::At({0.5f, 0}, {0.5f, 0}, {0, 40}, {560, 170}),
                                          Theme::Sky, 80, [reward] { reward->RewardCoins(); }, reward);
    engine::Object* watchFace = watch->gameObject()->Find("Face");
    UiFactory::Icon(watchFace, "Icon", "ad", Place::At({0, 0.5f}, {0, 0.5f}, {30, 0}, {120, 120}));
    UiFactory::Label(watchFace, "Text", {{0.26f, 0.1f}, {0.96f, 0.9f}, {0.5f, 0.5f}, {}, {}}, "Watch: +60", 60,
                     Theme::White);
  }
  store->card = card;
  popup->SetActive(false);
  draw_.StorePopup = popup;
}

void ColoringPanels::CanvasMats() {
  const engine::Rect c = layout_.canvas;
  const float far = std::max(layout_.units.x, layout_.units.y);  // past every screen edge
  const engine::Rect mats[] = {
      {c.x - far, c.y - far, far, c.height + 2 * far},  // left
      {c.xMax(), c.y - far, far, c.height + 2 * far},   // right
      {c.x, c.y - far, c.width, far},                   // below
      {c.x, c.yMax(), c.width, far},                    // above
  };
  for (const engine::Rect& mat : mats)
    UiBuild::Image(&canvas_, "CanvasMat", mat, nullptr, PaintTheme::Background, true);
}

void ColoringPanels::CanvasFrame() {
  const engine::Rect c = layout_.canvas;
  auto* frame = UiBuild::Image(&canvas_, "CanvasFrame", {c.x - 2, c.y - 2, c.width + 4, c.height + 4}, sprites_.frame,
                               PaintTheme::Background);
  frame->SetPixelsPerUnitMultiplier(1.5f);
}

}  // namespace Plumwick
