// The home scene's three picture lists and the templates of their entries.
#include <algorithm>
#include <string>

#include "common/CoinManager.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/HomeSceneBuilder.h"
#include "shell/SceneManagers.h"
#include "shell/SetImage.h"
#include "shell/widgets/ButtonSelctHandler.h"
#include "ui/LongPress.h"
#include "ui/ResponsiveLayout.h"
#include "ui/ScrollViews.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

using engine::Vec2;

constexpr float kHeader = 220;       // back button, title and coin counter
constexpr float kFreeDrawing = 210;  // the glow list's free-drawing banner
constexpr float kGap = 40;

// The dot is a child of the ring and sits at its top edge, so turning the ring carries it round.
// Linear easing keeps the speed even where one turn of 1.2 seconds meets the next.
engine::Object* Spinner(engine::Object* parent) {
  auto* ring = UiFactory::Image(parent, "LoadingIcon", Place::Centered({130, 130}), Shapes::Ring(),
                                Theme::Spinner);
  engine::Tweens::Rotate(ring->gameObject(), -360, 1.2f)->SetLoops(-1).SetEase(engine::Ease::Linear);
  UiFactory::Image(ring->gameObject(), "Dot", Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -8}, {34, 34}), Shapes::Disc(),
                   Theme::Pink);
  return ring->gameObject();
}

// Starts hidden and without a click action; the caller keeps the button and decides on both. The
// price is written once, when the entry is built, from CoinManager::UnlockPrice.
engine::ui::Button* CoinLock(engine::Object* entry) {
  auto* button = UiFactory::ChunkyButton(entry, "unlockCoinsButton", Place::At({0.5f, 0}, {0.5f, 0}, {0, 24}, {330, 124}),
                                         Theme::Gold, 62, nullptr, nullptr);
  engine::Object* face = button->gameObject()->Find("Face");
  UiFactory::Icon(face, "Lock", "lock", Place::At({0, 0.5f}, {0, 0.5f}, {16, 0}, {92, 92}));
  UiFactory::Label(face, "Price", Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {6, 0}, {120, 90}),
                   std::to_string(CoinManager::UnlockPrice), 62, Theme::Ink);
  UiFactory::Icon(face, "Coin", "coin", Place::At({1, 0.5f}, {1, 0.5f}, {-14, 0}, {92, 92}));
  button->gameObject()->SetActive(false);
  return button;
}

// Takes the same place as the coin lock, centred 24 units above the entry's lower edge, and is
// hidden at first like it.
engine::ui::Button* AdLock(engine::Object* entry) {
  auto* button = UiFactory::ChunkyButton(entry, "unlockAds", Place::At({0.5f, 0}, {0.5f, 0}, {0, 24}, {220, 124}),
                                         Theme::Sky, 62, nullptr, nullptr);
  UiFactory::Icon(button->gameObject()->Find("Face"), "Icon", "ad", Place::Fill(16));
  button->gameObject()->SetActive(false);
  return button;
}

// The disc is centred 30 units inside the upper right corner. With a radius of 65 it reaches 35
// units past both edges of the entry.
engine::ui::Image* PromotionBadge(engine::Object* entry) {
  auto* badge = UiFactory::Image(entry, "AdIcon", Place::At({1, 1}, {0.5f, 0.5f}, {-30, -30}, {130, 130}), Shapes::Disc(),
                                 Theme::Sunflower);
  UiFactory::Icon(badge->gameObject(), "Icon", "ad", Place::Fill(22));
  badge->gameObject()->SetActive(false);
  return badge;
}

// Builds one entry with its root on top, the card "playButton" under it and the thumbnail "image"
// under the card. GameManager::SelectedEntry climbs exactly these two levels, so the nesting must
// stay as it is.
engine::Object* BuildEntry(engine::Object* parent, bool glow) {
  engine::Object* root = UiFactory::Rect(parent, "Image", Place::Centered({480, 480}))->gameObject();
  auto* entry = root->AddComponent<SetImage>();
  // The frame that marks the picture the child has just come back from.
  auto* selection = root->AddComponent<ButtonSelctHandler>();
  // The frame reaches 16 units past the card on each side, and its corner radius is larger by the
  // same 16, so that the rim is equally wide round the corners.
  auto* frame = UiFactory::Image(root, "Outline", Place::Fill(-16), Shapes::RoundedRect(), Theme::Gold,
                                 Theme::CardRadius + 16);
  frame->gameObject()->SetActive(false);
  selection->Outline = frame->gameObject();
  UiFactory::Shadow(root, Place::Fill(), Theme::CardRadius, 0.22f);
  auto* card = UiFactory::Image(root, "playButton", Place::Fill(), Shapes::RoundedRect(),
                                glow ? Theme::Night : Theme::White, Theme::CardRadius);
  entry->playButton = UiFactory::Button(card->gameObject(), nullptr, nullptr);
  auto* thumbnail = UiFactory::Rect(card->gameObject(), "image", Place::Fill(22))->gameObject()->AddComponent<engine::ui::RawImage>();
  // Lets touches pass through the picture to the card's button.
  thumbnail->raycastTarget = false;
  entry->image = thumbnail;
  entry->LoadingIcon = Spinner(card->gameObject());
  entry->AdIcon = PromotionBadge(root);
  entry->unlockAds = AdLock(root);
  entry->unlockCoinsButton = CoinLock(root);
  if (!glow) {
    // Pages to colour in with crayons: the coloring book's pictures only.
    entry->printButton = UiFactory::RoundButton(root, "PrintButton", Place::At({0, 0}, {0.5f, 0.5f}, {56, 56}, {140, 140}),
                                                Theme::White, "printer", [entry] { entry->PrintOutline(); }, entry);
    // Hidden at first, like the locks. Glow entries have no such button, so printButton stays
    // unset for them and has to be tested before use.
    entry->printButton->gameObject()->SetActive(false);
    card->gameObject()->AddComponent<LongPress>()->onLongPress = [entry] { return entry->PrintOutline(); };
  }
  return root;
}

}  // namespace

// The prefab holds a function that builds a new entry under the parent it is given. `glow` is
// captured by value, because the function runs after this call has returned.
engine::Prefab HomeSceneBuilder::EntryTemplate(bool glow) {
  return engine::Prefab{glow ? "GlowImageTemplate" : "ImageTemplate",
                        [glow](engine::Object* parent) { return BuildEntry(parent, glow); }};
}

void HomeSceneBuilder::Lists() {
  game_.ScrollRectImage = List("ScrollRectImage", _("Color"), "coloring", Theme::Coral);
  game_.EmptyScrollRectImage = List("EmptyScrollRectImage", _("Outlines"), "outline", Theme::Sunflower);
  game_.GlowScroll = List("GlowScroll", _("Glow"), "glow", Theme::Violet);
  // Has to come after GlowScroll is set, which is dereferenced here.
  FreeDrawingButton(*game_.GlowScroll->gameObject());
}

// Builds a whole page: back button, title and scrolling grid. GameManager shows and hides the page
// through the returned scroll's object, and FreeDrawingButton looks for "Viewport" beneath that
// same object.
engine::ui::ScrollRect* HomeSceneBuilder::List(const std::string& name, const std::string& title,
                                               const std::string& icon, engine::Color colour) {
  engine::Object* view = UiFactory::Rect(safeArea_.gameObject(), name, Place::Fill())->gameObject();
  // A local pointer for the callback: naming game_ inside the lambda would capture this builder,
  // which would then have to live as long as the button.
  GameManager* game = &game_;
  UiFactory::RoundButton(view, "BackToMain", Place::At({0, 1}, {0, 1}, {Theme::Margin, -25}, {170, 170}),
                         Theme::White, "back", [game] { game->BackToMain(); }, game);
  // Between the back button and the coin counter, so that both stay clear on a phone.
  auto* pill = UiFactory::Image(view, "Title", Place::At({0, 1}, {0, 1}, {250, -40}, {430, 130}), Shapes::RoundedRect(),
                                colour, 65);
  UiFactory::Icon(pill->gameObject(), "Icon", icon, Place::At({0, 0.5f}, {0, 0.5f}, {14, 0}, {110, 110}));
  // The label is 150 narrower than the 430 wide pill and moved 60 to the right, so it runs from
  // 135 to 415 and clears the icon, which ends at 124.
  UiFactory::Label(pill->gameObject(), "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {60, 0}, {-150, -20}}, title, 68,
                   Theme::White);

  // A height smaller by 220 and a centre lowered by 110 put the upper edge 220 below the top,
  // while the lower edge stays at the bottom.
  auto* viewport = UiFactory::Image(view, "Viewport", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -kHeader / 2}, {0, -kHeader}},
                                    nullptr, engine::Color::clear());
  auto* scroll = ScrollViews::Grid(*view, *viewport, kGap, 24, 260);
  // Hidden until GameManager::ShowList picks this list.
  view->SetActive(false);
  return scroll;
}

// Free neon drawing has no picture list of its own: a banner above the glow pictures.
void HomeSceneBuilder::FreeDrawingButton(engine::Object& list) {
  auto* switcher = list.AddComponent<SceneManagers>();
  auto* button = UiFactory::ChunkyButton(&list, "Neon", Place::At({0.5f, 1}, {0.5f, 1}, {0, -kHeader - 10}, {900, 180}),
                                         Theme::Night, 60, [switcher] { switcher->Neon(); }, switcher);
  engine::Object* face = button->gameObject()->Find("Face");
  UiFactory::Icon(face, "Icon", "glow", Place::At({0, 0.5f}, {0, 0.5f}, {30, 0}, {140, 140}));
  UiFactory::Label(face, "Text", {{0.25f, 0.1f}, {0.95f, 0.9f}, {0.5f, 0.5f}, {}, {}}, _("Draw freely"), 72,
                   Theme::White);
  // Moves only the upper edge, from 220 down to 430 below the top. The banner covers 230 to 410,
  // which leaves 20 units free under it.
  if (auto* viewport = list.Find("Viewport")->GetComponent<engine::ui::RectTransform>()) {
    viewport->SetOffsetMax({0, -kHeader - kFreeDrawing});
  }
}

// Portrait has two columns: a width of 1080 gives cells of (1080 - 80 - 40) / 2 = 480. Landscape
// has one column for each full 600 units, but at least three: 2440 gives four columns of 560,
// which is also the largest cell. A list without content or grid is left alone.
void HomeSceneBuilder::LayoutList(engine::ui::ScrollRect& list, Vec2 size) {
  const bool landscape = ResponsiveLayout::IsLandscape(size);
  const int columns = landscape ? std::max(3, static_cast<int>((size.x - kGap) / 600)) : 2;
  const float cell = std::min(560.f, (size.x - 2 * kGap - kGap * (columns - 1)) / columns);
  if (auto* grid = list.content ? list.content->GetComponent<engine::ui::GridLayoutGroup>() : nullptr) {
    grid->constraintCount = columns;
    grid->cellSize = {cell, cell};
  }
}

}  // namespace Plumwick
