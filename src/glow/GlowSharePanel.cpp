#include "glow/GlowSharePanel.h"

#include <algorithm>

#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "glow/GlowScenery.h"
#include "glow/GlowSnapshot.h"
#include "ui/ResponsiveLayout.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

using engine::Vec2;

struct Buttons {
  engine::ui::RectTransform* save;
  engine::ui::RectTransform* share;
  engine::ui::RectTransform* back;
};

engine::ui::RectTransform* Action(engine::Object* card, const char* name, const char* icon, const char* label,
                                  engine::Color face, std::function<void()> onClick, const engine::Trackable* owner) {
  auto* button = UiFactory::ChunkyButton(card, name, Place::Centered({300, 220}), face, 50, std::move(onClick), owner);
  engine::Object* faceObject = button->gameObject()->Find("Face");
  UiFactory::Icon(faceObject, "Icon", icon, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -18}, {120, 120}});
  UiFactory::Label(faceObject, "Label", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {-20, 70}}, _(label), 50, Theme::White);
  return button->GetComponent<engine::ui::RectTransform>();
}

void Arrange(engine::ui::RectTransform* card, engine::ui::RectTransform* title, engine::ui::RectTransform* preview,
             const Buttons& b, Vec2 size) {
  if (ResponsiveLayout::IsLandscape(size)) {
    // The picture on the left, the title and the buttons in a column on the right.
    const Vec2 c{std::min(2600.f, size.x - 160), std::min(1500.f, size.y - 160)};
    card->SetSizeDelta(c);
    // On a 3413 x 1920 canvas the card is 2600 x 1500 and the side 1380; with 60 free at the left,
    // the preview is centred at x -550.
    const float side = c.y - 120;
    preview->SetAnchoredPosition({-c.x / 2 + 60 + side / 2, 0});
    preview->SetSizeDelta({side, side});
    // Midpoint between the preview's right edge and the card's: in the same example, 140 and 1300
    // give 720.
    const float column = (-c.x / 2 + 60 + side + c.x / 2) / 2;
    title->SetAnchoredPosition({column, -50});
    title->SetSizeDelta({c.x - side - 160, 150});
    b.save->SetAnchoredPosition({column, 250});
    b.share->SetAnchoredPosition({column, -110});
    b.back->SetAnchoredPosition({column, -470});
    for (auto* r : {b.save, b.share, b.back}) r->SetSizeDelta({560, 300});
    return;
  }
  const Vec2 c{std::min(1000.f, size.x - 60), std::min(1640.f, size.y - 120)};
  card->SetSizeDelta(c);
  title->SetAnchoredPosition({0, -40});
  title->SetSizeDelta({c.x - 80, 130});
  // The 520 is kept for the other rows: 190 above the preview for the title and 330 below it for
  // the buttons. On a 1080 x 1920 canvas the card is 1000 x 1640 and the box min(920, 1120) = 920,
  // centred at y 170.
  const float box = std::min(c.x - 80, c.y - 520);
  preview->SetAnchoredPosition({0, c.y / 2 - 190 - box / 2});
  preview->SetSizeDelta({box, box});
  const float y = -c.y / 2 + 150;
  // Steps of a third of the inner width: 920 / 3 puts the centres about 307 apart, so buttons 280
  // wide keep about 27 between them.
  b.save->SetAnchoredPosition({-(c.x - 80) / 3, y});
  b.share->SetAnchoredPosition({0, y});
  b.back->SetAnchoredPosition({(c.x - 80) / 3, y});
  for (auto* r : {b.save, b.share, b.back}) r->SetSizeDelta({280, 220});
}

}  // namespace

GlowSnapshot* BuildGlowSnapshot(engine::Object* canvas, engine::Object* controller, engine::Object* mainPanel) {
  constexpr float kMargin = 40;
  auto* snapshot = controller->AddComponent<GlowSnapshot>();
  snapshot->MainPanel = mainPanel;
  snapshot->ShareBordure = UiFactory::Rect(
      canvas, "ShareBordure",
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (GlowScenery::DockHeight - GlowScenery::TopBar) / 2},
       {-2 * kMargin, -GlowScenery::TopBar - GlowScenery::DockHeight - kMargin}});
  const engine::Ref<GlowSnapshot> owner = snapshot;
  snapshot->SaveButon = GlowScenery::ToolButton(mainPanel, "Takescreenshot", "camera", Theme::Sunflower, {1, 1},
                                                {-kMargin - 80, -kMargin - 80}, [owner] { if (owner) owner->Takescreenshot(); },
                                                snapshot);

  // Nothing under the panel is drawn on; only its buttons leave it.
  auto* card = UiFactory::Popup(canvas, "SharePanel", Theme::Dim, Place::Centered({1000, 1600}), Theme::Night,
                                Theme::CardRadius, false);
  engine::Object* root = card->gameObject()->parent();
  engine::Object* face = card->gameObject();
  auto* title = UiFactory::Label(face, "Title", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {900, 130}},
                                 _("What a glow!"), 84, Theme::White);

  // A square box; the snapshot keeps its shape inside it (fitted when it is taken).
  auto* box = UiFactory::Image(face, "Preview", Place::Centered({800, 800}), Shapes::RoundedRect(),
                               Theme::DeepNight, 30);
  engine::Object* picture = UiFactory::Rect(box->gameObject(), "ShareRawimage", Place::Fill(16))->gameObject();
  auto* raw = picture->AddComponent<engine::ui::RawImage>();
  raw->raycastTarget = false;
  snapshot->ShareRawimage = raw;

  const Buttons buttons{
      Action(face, "SaveScreenshot", "gallery", N_("Save"), Theme::Mint, [owner] { if (owner) owner->SaveScreenshot(); }, snapshot),
      Action(face, "ShareScreenshot", "share", N_("Share"), Theme::Sky, [owner] { if (owner) owner->ShareScreenshot(); }, snapshot),
      Action(face, "BackToDraw", "glow", N_("Draw more"), Theme::Violet, [owner] { if (owner) owner->BackToDraw(); }, snapshot),
  };

  auto* fit = root->AddComponent<ResponsiveLayout>();
  fit->canvas = canvas->GetComponent<engine::ui::RectTransform>();
  auto* cardRect = card->GetComponent<engine::ui::RectTransform>();
  auto* titleRect = title->GetComponent<engine::ui::RectTransform>();
  auto* previewRect = box->GetComponent<engine::ui::RectTransform>();
  fit->layout = [cardRect, titleRect, previewRect, buttons](Vec2 size) {
    Arrange(cardRect, titleRect, previewRect, buttons, size);
  };
  snapshot->SharePanel = root;
  return snapshot;
}

}  // namespace Plumwick
