/*
 * Builds the parts of the paint screen once and moves them whenever the canvas size changes. Build
 * creates each part, mostly with a placeholder rectangle, keeps references to those Layout has to
 * move, and hands the parts the painting code needs to `DrawManager`. Taps go back the same way:
 * the button handlers call `DrawManager` through their own Ref and do nothing when it is empty.
 * Layout asks `ColoringLayout` for the rectangles, writes them into the kept references, and
 * finally has `DrawManager` refit the canvas. Build has to come before the first useful Layout.
 */
#include "paint/ColoringPanels.h"

#include <array>
#include <cmath>
#include <string>

#include "ads/AdManager.h"
#include "ads/RewardAdButton.h"
#include "common/CoinManager.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "paint/DrawManager.h"
#include "paint/PaintTools.h"
#include "ui/PopupPanel.h"
#include "ui/ScrollViews.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

using engine::ui::TextAnchor;

constexpr float kRound = ColoringLayout::kRound;
constexpr float kRadius = 48;      // corners of the cards and tiles
// Three places depend on this value. PlaceToolStrip takes it off each tile's height so that a
// raised face stays in its row. The halo is 16 + 14 = 30 taller than the tile and shifted up by 7,
// so it reaches 15 - 7 = 8 below and 15 + 7 = 22 above, which is 8 past a face raised by 14.
constexpr float kRaise = 14;       // the chosen tool tile stands this much higher
constexpr float kTweenSeconds = 0.18f;
constexpr float kSizeButton = 130, kSizePad = 20;
// Used both when the button is built and when it is placed: a palette height of 190 leaves 190 - 2
// * 22 = 146 for its side.
constexpr float kPaletteInset = 22;  // the size button, from the palette strip's edges

// One choice of the size panel. The radius is what `SizeValue` receives on a tap, and it is
// compared with `_OldBrushSize` to mark the size in use when the panel is built.
struct SizeEntry {
  const char* name;
  int radius;
  const char* icon;
};

constexpr std::array<SizeEntry, 3> kSizes = {{
    {"SizeSmall", 7, "size_small"},
    {"SizeMedium", 15, "size_medium"},
    {"SizeLarge", 32, "size_large"},
}};

// Raises the face of a chosen toggle and lowers it again when another is chosen.
void RaiseWhenOn(engine::ui::Toggle* toggle, engine::Object* face) {
  // The running move is dropped first, so that choosing and leaving a tool within 0.18 seconds
  // does not leave two tweens pulling the same face to different heights.
  toggle->onValueChanged.AddListener([face](bool on) {
    engine::Tweens::Kill(face);
    engine::Tweens::LocalMove(face, {0, on ? kRaise : 0.f, 0}, kTweenSeconds)->SetEase(engine::Ease::OutBack);
  }, toggle);
}

// An empty reference is skipped, so a part that has not been built does not stop the others from
// being placed.
void Apply(const engine::Ref<engine::ui::RectTransform>& rect, const Place& place) {
  if (rect) place.ApplyTo(*rect);
}

}  // namespace

engine::ui::Text* ColoringPanels::Build(DrawManager& draw) {
  // Set before anything else, because the builders below dereference `draw_` to store their parts
  // in it.
  draw_ = &draw;
  draw.canvas._CustomSize = UiFactory::Rect(gameObject(), "_CustomSize", Place::Fill());
  // The mats come before the frame, bars, dock and popups because siblings made later lie in
  // front, and the mats reach past every screen edge. Made later, they would cover the controls.
  // They also fill the whole canvas, picture included, until the first Layout.
  CanvasMats();
  CanvasFrame();
  engine::ui::Text* coins = TopBar();
  Actions();
  Dock();
  BrushSizePanel();
  StorePopup();
  SharePanel();
  return coins;
}

engine::ui::Text* ColoringPanels::TopBar() {
  topBar_ = UiFactory::Rect(gameObject(), "TopBar", Place::Fill());
  engine::Object* top = topBar_->gameObject();
  const float y = (ColoringLayout::kTopBarHeight - kRound) / 2, m = ColoringLayout::kMargin;
  const engine::Ref<DrawManager> draw = draw_;
  UiFactory::IconButton(top, "Back", Place::Area({m, y, kRound, kRound}), "back", [draw] { if (draw) draw->Back(); },
                        this);
  const UiFactory::CoinCounterLook look{kRadius, 92, 13, Place::Area({112, 0, 150, kRound - 20}), 60,
                                        TextAnchor::MiddleLeft, Theme::SoftInk, Theme::CardDrop};
  return UiFactory::CoinCounter(top, "Coins", Place::Area({m + kRound + 20, y + 10, 270, kRound - 20}), look);
}

// Clear, zoom, undo and done, right to left from done, the one a child looks for last.
void ColoringPanels::Actions() {
  actions_ = UiFactory::Rect(gameObject(), "Actions", Place::Fill());
  engine::Object* row = actions_->gameObject();
  const float y = (ColoringLayout::kTopBarHeight - kRound) / 2;
  // Slots count from the left at a pitch of 132 + 16 = 148, so the four buttons start at 0, 148,
  // 296 and 444 and the row ends at 576. Another button needs a matching `kActions`, and a layout
  // rectangle wide enough for it.
  auto at = [&](int slot) {
    return Place::Area({slot * (kRound + ColoringLayout::kActionGap), y, kRound, kRound});
  };
  const engine::Ref<DrawManager> draw = draw_;
  UiFactory::IconButton(row, "Clear", at(0), "clear", [draw] { if (draw) draw->Clear(); }, this);

  auto* zoom = UiFactory::IconButton(row, "ActiverZoom", at(1), "zoom", [draw] { if (draw) draw->ActiverZoom(); }, this);
  // The ring reaches 6 units past the button on every side. It is handed to `DrawManager` hidden,
  // to be shown while zooming.
  draw_->panels.ZoomIndicator = UiFactory::Image(zoom->gameObject(), "Selected", Place::Area({-6, -6, kRound + 12, kRound + 12}),
                                          Shapes::ThinRing(), Theme::SoftInk)->gameObject();
  draw_->panels.ZoomIndicator->SetActive(false);

  // Disabled until there is a stroke to take back.
  draw_->panels.UndoButton = UiFactory::IconButton(row, "UndoButton", at(2), "undo", [draw] { if (draw) draw->Undo(); }, this);
  draw_->panels.UndoButton->SetInteractable(false);

  UiFactory::IconButton(row, "Valide", at(3), "done", [draw] { if (draw) draw->Valide(); }, this, 0.86f);
}

void ColoringPanels::Dock() {
  dock_ = UiFactory::Card(gameObject(), "Dock", Place::Fill(), Theme::White, kRadius);
  PaletteStrip(dock_->gameObject());
  ToolStrip(dock_->gameObject());
}

void ColoringPanels::PaletteStrip(engine::Object* dock) {
  // The dots are sized from this value once, while PlaceDock sizes the button again from the
  // layout's palette height. The two must agree for the dots to keep fitting.
  const float button = ColoringLayout::kPaletteHeight - 2 * kPaletteInset;
  auto* sizeButton = UiFactory::Image(dock, "ShowBrushSizePanel", Place::Area({20, 0, button, button}),
                                      Shapes::RoundedRect(), Theme::SizeTile, kRadius);
  sizeButton_ = sizeButton->GetComponent<engine::ui::RectTransform>();
  // Three dots growing left to right: "how thick".
  const float dots[3] = {0.16f, 0.24f, 0.34f};
  const float gapX = button * 0.05f;
  // Half the dots' total width plus one gap, since the two gaps between three dots make half of
  // two. For a 146 button the dots are 23.36, 35.04 and 49.64 wide and the gap is 7.3, so x starts
  // at -61.32 and the last dot ends at +61.32, which centres the row.
  float x = -(dots[0] + dots[1] + dots[2]) * button / 2 - gapX;
  for (float share : dots) {
    const float d = share * button;
    UiFactory::Icon(sizeButton->gameObject(), "Dot", "size_large", Place::Centered({d, d}, {x + d / 2, 0}));
    x += d + gapX;
  }
  const engine::Ref<DrawManager> draw = draw_;
  UiFactory::Button(sizeButton->gameObject(), [draw] { if (draw) draw->ShowBrushSizePanel(); }, this);

  scroll_ = UiFactory::Rect(dock, "ToolsScrollRect", Place::Fill());
  // A clear viewport, so drags between items still scroll the strip; one palette row shows
  // at a time (ToolStrip::Show).
  auto* viewport = UiFactory::Image(scroll_->gameObject(), "Viewport", Place::Fill(), nullptr, engine::Color::clear());
  auto* scroll = ScrollViews::Row(*scroll_->gameObject(), *viewport, "ColorsParent");
  scroll->movementType = engine::ui::ScrollRect::MovementType::Elastic;  // the strip gives at its ends
  draw_->toolStrip.ToolsScrollRect = scroll;
  // A palette: a row that grows with its items.
  auto palette = [](engine::ui::RectTransform* rect) {
    ScrollViews::LaidOut(*rect, 8, {8, 8, 0, 0});
    rect->gameObject()->AddComponent<engine::ui::ToggleGroup>();
    return rect;
  };
  // The first palette is the content the scroll view was made with; the other three are further
  // rows of the same view. Each has its own toggle group, so a choice in one palette leaves the
  // choices in the others alone.
  draw_->toolStrip.ColorsParent = palette(scroll->content.get());
  draw_->toolStrip.GlitterParent = palette(ScrollViews::OtherRow(*scroll, "GlitterParent"));
  draw_->toolStrip.PatternParent = palette(ScrollViews::OtherRow(*scroll, "PatternParent"));
  draw_->toolStrip.StickerParent = palette(ScrollViews::OtherRow(*scroll, "StickerParent"));
}

// One tile per row of the tool table: a coloured card with the tool's icon, raised while it
// is the chosen one, with a halo ("Selected") behind it.
void ColoringPanels::ToolStrip(engine::Object* dock) {
  toolBar_ = UiFactory::Rect(dock, "ToolBar", Place::Fill());
  auto* group = toolBar_->gameObject()->AddComponent<engine::ui::ToggleGroup>();
  const engine::Ref<DrawManager> draw = draw_;
  for (const PaintTool& tool : PaintTools::All()) {
    auto* cell = UiFactory::Rect(toolBar_->gameObject(), tool.name, Place::Fill());
    // Kept in the order of the tool table; PlaceToolStrip works out column and row from the index
    // alone.
    toolCells_.push_back(cell);
    engine::Object* root = cell->gameObject();
    // The halo reaches 8 units past the tile, and past its raised face above.
    auto* glow = UiFactory::Image(root, "Selected", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, kRaise / 2}, {16, 16 + kRaise}},
                                  Shapes::RoundedRect(), Theme::SoftInk, kRadius);
    engine::Object* face = UiFactory::Rect(root, "Face", Place::Fill())->gameObject();
    auto* tile = UiFactory::Card(face, "Tile", Place::Fill(), tool.colour, kRadius);
    UiFactory::Icon(face, "Icon", tool.icon, {{0.11f, 0.11f}, {0.89f, 0.89f}, {0.5f, 0.5f}, {}, {}});
    // The toggle comes first: it is on by the time the handler runs.
    auto* toggle = UiFactory::Toggle(root, glow, group);
    RaiseWhenOn(toggle, face);
    auto handler = tool.handler;
    UiFactory::Button(root, [draw, handler] { if (draw) (draw.get()->*handler)(); }, this)->targetGraphic = tile;
    // Marks the starting tool. The raise listener is already attached, so its face goes up too,
    // but the tool's handler hangs on the button's click and is not called from here.
    if (tool.handler == &DrawManager::Futre) toggle->SetIsOn(true);
  }
}

void ColoringPanels::BrushSizePanel() {
  // Three buttons and four pads: 3 * 130 + 4 * 20 = 470 wide and 130 + 2 * 20 = 170 high.
  // PlaceDock repeats these sums when it places the panel, so a fourth size means changing both.
  const float width = 3 * kSizeButton + 4 * kSizePad, height = kSizeButton + 2 * kSizePad;
  sizePanel_ = UiFactory::Rect(gameObject(), "BrushSizePanel", Place::Area({0, 0, width, height}));
  engine::Object* holder = sizePanel_->gameObject();
  engine::Object* panel = UiFactory::Card(holder, "Card", Place::Fill(), Theme::White, kRadius)->gameObject();
  auto* group = panel->AddComponent<engine::ui::ToggleGroup>();
  const engine::Ref<DrawManager> draw = draw_;
  const engine::Ref<engine::Object> panelObject = holder;
  for (size_t i = 0; i < kSizes.size(); ++i) {
    const SizeEntry& size = kSizes[i];
    // The buttons start at x = 20, 170 and 320; the last ends at 450, leaving the same 20 on the
    // right.
    const engine::Rect area{kSizePad + i * (kSizeButton + kSizePad), kSizePad, kSizeButton, kSizeButton};
    auto* button = UiFactory::IconButton(panel, size.name, Place::Area(area), size.icon, nullptr, this);
    auto* ring = UiFactory::Image(button->gameObject(), "Selected",
                                  Place::Area({-6, -6, kSizeButton + 12, kSizeButton + 12}), Shapes::ThinRing(),
                                  Theme::SoftInk);
    auto* toggle = UiFactory::Toggle(button->gameObject(), ring, group);
    // Without notification, as this only shows the size already in use. If no entry has that
    // radius, no ring is lit.
    if (size.radius == draw_->tools._OldBrushSize) toggle->SetIsOnWithoutNotify(true);
    const engine::Ref<engine::ui::Toggle> chosen = toggle;
    const int radius = size.radius;
    // One tap lights the ring, sets the brush and closes the panel. The radius is copied into the
    // handler, because the loop's variables are gone by the time it runs.
    button->onClick.AddListener([draw, panelObject, chosen, radius] {
      if (!draw || !panelObject) return;
      if (chosen) chosen->SetIsOn(true);
      draw->SizeValue(radius);
      panelObject->SetActive(false);
    }, this);
  }
  holder->SetActive(false);
  draw_->panels.BrushSizePanel = holder;
}

void ColoringPanels::StorePopup() {
  // With an ad manager the store also offers 60 coins for watching a video, at the bottom.
  // The way to the memory game, where coins are won, always; above it the video when ads exist.
  const bool offerAd = static_cast<bool>(AdManager::instance);
  // Decided once, at Build: an ad manager that appears later adds no video button. `room` is the
  // height added at the card's bottom, 440 with the video and 220 without, making the card 1060 or
  // 840 high. Items placed from the centre move up by half of it and those placed from the bottom
  // by all of it, so the upper part looks the same in both cases.
  const float video = offerAd ? 220 : 0;
  const float room = video + 220;
  engine::ui::Image* card =
      UiFactory::Popup(gameObject(), "StorePopup", Theme::PopupVeil, Place::Centered({760, 620 + room}), Theme::White,
                       kRadius, true);
  engine::Object* face = card->gameObject();
  auto* store = face->parent()->GetComponent<PopupPanel>();
  UiFactory::Icon(face, "Lock", "lock", Place::Centered({150, 150}, {0, 170 + room / 2}));
  UiFactory::Icon(face, "Coin", "coin", Place::Centered({200, 200}, {-120, room / 2}));
  UiFactory::Label(face, "Price", Place::Area({380, 210 + room, 260, 200}), std::to_string(CoinManager::UnlockPrice), 120, Theme::SoftInk,
                   TextAnchor::MiddleLeft);
  UiFactory::IconButton(face, "Close", Place::Area({380 - 90, 40 + room, 180, 180}), "done", [store] { store->Close(); },
                        store);
  const engine::Ref<DrawManager> draw = draw_;
  // With the video, its button covers 40 to 210, this one 260 to 430, and the close button starts
  // at 480, with 50 between them. Without it, this button drops to 40 and the close button to 260,
  // keeping that gap.
  auto* earn = UiFactory::ChunkyButton(face, "EarnCoins", Place::At({0.5f, 0}, {0.5f, 0}, {0, 40 + video}, {560, 170}),
                                       Theme::Pink, 80, [draw] { if (draw) draw->EarnCoins(); }, this);
  // The icon and label go into the button's child named "Face", so this lookup depends on the name
  // ChunkyButton gives it.
  engine::Object* earnFace = earn->gameObject()->Find("Face");
  UiFactory::Icon(earnFace, "Icon", "memory", Place::At({0, 0.5f}, {0, 0.5f}, {30, 0}, {120, 120}));
  UiFactory::Label(earnFace, "Text", {{0.26f, 0.1f}, {0.96f, 0.9f}, {0.5f, 0.5f}, {}, {}}, _("Earn coins"), 60, Theme::White);
  if (offerAd) {
    auto* reward = face->AddComponent<RewardAdButton>();
    auto* watch = UiFactory::ChunkyButton(face, "RewardCoins", Place::At({0.5f, 0}, {0.5f, 0}, {0, 40}, {560, 170}),
                                          Theme::Sky, 80, [reward] { reward->RewardCoins(); }, reward);
    engine::Object* watchFace = watch->gameObject()->Find("Face");
    UiFactory::Icon(watchFace, "Icon", "ad", Place::At({0, 0.5f}, {0, 0.5f}, {30, 0}, {120, 120}));
    UiFactory::Label(watchFace, "Text", {{0.26f, 0.1f}, {0.96f, 0.9f}, {0.5f, 0.5f}, {}, {}}, _("Watch: +60"), 60,
                     Theme::White);
  }
  // The popup's root, not the card, so that showing or hiding it takes the veil along.
  draw_->panels.StorePopup = face->parent();
}

void ColoringPanels::CanvasMats() {
  // One mat for each side of the canvas; PlaceCanvas pairs them by index with its left, right,
  // below and above rectangles.
  for (int i = 0; i < 4; ++i) {
    auto* mat = UiFactory::Image(gameObject(), "CanvasMat", Place::Fill(), nullptr, Theme::Paper);
    mat->raycastTarget = true;
    mats_.push_back(mat->GetComponent<engine::ui::RectTransform>());
  }
}

void ColoringPanels::CanvasFrame() {
  auto* frame = UiFactory::Image(gameObject(), "CanvasFrame", Place::Fill(), Shapes::CornerMask(), Theme::Paper);
  frame->SetPixelsPerUnitMultiplier(1.5f);
  frame_ = frame->GetComponent<engine::ui::RectTransform>();
}

void ColoringPanels::Layout(engine::Vec2 units) {
  // The count passed here sets the columns and rows, so it must equal the number of tools
  // ToolStrip walks through; more tiles than that would run out of the strip.
  layout_ = ColoringLayout::For(units, PaintTools::Count);
  PlaceCanvas();
  Apply(topBar_, Place::Area(layout_.topBar));
  Apply(actions_, Place::Area(layout_.actions));
  PlaceDock();
  PlaceSharePanel();
  // Last, once `_CustomSize` has its new rectangle.
  if (draw_) draw_->RefitCanvas();
}

void ColoringPanels::PlaceCanvas() {
  const engine::Rect c = layout_.canvas;
  if (draw_ && draw_->canvas._CustomSize) Place::Area(c).ApplyTo(*draw_->canvas._CustomSize);
  // As each mat is as thick as the longer side of the screen, it covers everything beyond the
  // canvas wherever the canvas sits. On 1080 x 1920 units, a canvas starting at x = 24 gets a left
  // mat from -1896 to 24. The side mats also take the corners, so the other two need only the
  // canvas width.
  const float far = std::max(layout_.units.x, layout_.units.y);  // past every screen edge
  const engine::Rect mats[] = {
      {c.x - far, c.y - far, far, c.height + 2 * far},  // left
      {c.xMax(), c.y - far, far, c.height + 2 * far},   // right
      {c.x, c.y - far, c.width, far},                   // below
      {c.x, c.yMax(), c.width, far},                    // above
  };
  for (size_t i = 0; i < mats_.size(); ++i) Apply(mats_[i], Place::Area(mats[i]));
  Apply(frame_, Place::Area({c.x - 2, c.y - 2, c.width + 4, c.height + 4}));
}

void ColoringPanels::PlaceDock() {
  const engine::Rect p = layout_.palette, t = layout_.tools;
  const float m = ColoringLayout::kMargin;
  // One card behind both strips, from the bottom of the tools to the top of the palette, which
  // relies on the layout putting the palette above the tools. What lies inside the dock is placed
  // from the dock's own corner, hence the subtraction of `t.y` below.
  const engine::Rect dock{p.x + m, t.y, p.width - 2 * m, p.yMax() - t.y};
  if (dock_) UiFactory::PlaceCard(*dock_, Place::Area(dock));

  // The palette strip: the size button, then the palettes scrolling beside it.
  const float stripY = p.y - t.y, button = p.height - 2 * kPaletteInset;
  const engine::Rect at{20, stripY + kPaletteInset, button, button};
  Apply(sizeButton_, Place::Area(at));
  // The button's left inset, the button and a gap of 12: 20 + 146 + 12 = 178 for a palette 190
  // high. Another 12 stays free at the right end.
  const float left = 20 + button + 12;
  Apply(scroll_, Place::Area({left, stripY, dock.width - left - 12, p.height}));
  const float holderWidth = 3 * kSizeButton + 4 * kSizePad, holderHeight = kSizeButton + 2 * kSizePad;
  // Upright, above the size button, over the canvas; wide, the action row is there, so it
  // opens beside the button over the colour strip.
  const engine::Vec2 popupAt = layout_.landscape ? engine::Vec2{dock.x + at.xMax() + m, dock.y + at.center().y - holderHeight / 2}
                                    : engine::Vec2{dock.x + at.x - kSizePad, dock.y + at.yMax() + m};
  // The panel is a child of the root canvas, not of the dock, so its position has the dock's
  // corner added to the button's. Upright, x becomes dock.x + 20 - 20, the dock's left edge, which
  // brings the first size almost straight above the button.
  Apply(sizePanel_, Place::Area({popupAt.x, popupAt.y, holderWidth, holderHeight}));

  PlaceToolStrip({0, 0, dock.width, t.height});
}

void ColoringPanels::PlaceToolStrip(engine::Rect area) {
  constexpr float pad = 18, gap = 14;
  Apply(toolBar_, Place::Area(area));
  const int columns = layout_.toolColumns, rows = layout_.toolRows;
  // Rounded down to whole units so that the tiles never add up to more than the strip. A 1032 wide
  // dock with six columns gives (1032 - 36 - 70) / 6 = 154.3, so 154. Columns and rows must be at
  // least 1.
  const float width = std::floor((area.width - 2 * pad - (columns - 1) * gap) / columns);
  const float height = std::floor((area.height - 2 * pad - (rows - 1) * gap) / rows) - kRaise;
  for (size_t i = 0; i < toolCells_.size(); ++i) {
    const int column = static_cast<int>(i) % columns, line = rows - 1 - static_cast<int>(i) / columns;
    Apply(toolCells_[i], Place::Area({pad + column * (width + gap), pad + line * (height + kRaise + gap), width, height}));
  }
}

}  // namespace Plumwick
