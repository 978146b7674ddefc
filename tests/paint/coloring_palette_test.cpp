// The palettes of the tool strip: what a first run shows, which items are locked, and paying
// 100 coins for one, which must stick across a restart and concern that one item only.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ColoringApp.h"
#include "common/CoinManager.h"
#include "common/JsonHelper.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "paint/SPManager.h"
#include "paint/SelectColor.h"
#include "paint/SelectPattern.h"
#include "paint/SelectSticker.h"
#include "support/TestPaths.h"

namespace painttest {
namespace {

using Plumwick::DrawManager;
using Plumwick::PaintToolState;

engine::Object* Palette(ColoringApp& c, const std::string& name) { return c.Palette(name); }

// A colour's component sits on the first child of its palette entry, one level deeper than for
// patterns and stickers, where LockedItems reads it from the entry itself. An index outside the
// palette is not checked here.
Plumwick::SelectColor* Swatch(ColoringApp& c, const char* palette, int i) {
  return Palette(c, palette)->GetChild(i)->GetChild(0)->GetComponent<Plumwick::SelectColor>();
}

// The badges are read from the icon objects, not from the lock flags, so a test can catch a flag
// and its icon drifting apart.
bool CoinBadge(const Plumwick::PaletteItem* item) { return item->CoinsLockedIcon->activeSelf(); }
bool AdBadge(const Plumwick::PaletteItem* item) { return item->AdsLockedIcon->activeSelf(); }

// Needs a running app, since the label is refreshed through CoinManager::instance; call it after
// the ColoringApp is built. Setting the count and redrawing the label are two separate steps.
void SetCoins(int coins) {
  Plumwick::CoinManager::SetCoinCount(coins);
  Plumwick::CoinManager::instance->UpdateCoins();
}

// at(0) throws when no coin label is registered, so a missing label fails the test instead of
// reading past the end.
std::string CoinLabel() { return Plumwick::CoinManager::instance->CoinTexts.at(0)->text(); }

// Fixes the state a child meets with nothing stored yet: tool, size, colour, visible palette and a
// balance of 300 coins. LockedItems relies on that 300 when it expects 200 after one purchase.
TEST(ColoringPalettes, FirstRunStartsWithTheMarkerAndTheFirstColour) {
  auto c = ColoringApp::Boxes();
  DrawManager& d = c->draw();
  EXPECT_EQ(d.tools.drawMode, PaintToolState::DrawMode::Futre);
  EXPECT_EQ(d.tools.playMode, PaintToolState::PlayMode::Paint);
  EXPECT_EQ(d.tools.mode, PaintToolState::Mode::Draw);
  EXPECT_EQ(d.tools._BrushSize, 15);
  // The material keeps the play mode as a float of its own, so it is checked apart from
  // tools.playMode.
  EXPECT_EQ(d.layer._blitMaterial.GetFloat("_PlayMode"), 1.f);
  // The plain and the glitter selection both start from the first entry of the same colour table.
  const engine::Color first = d.toolStrip.m_Colors.at(0).ToColor();
  EXPECT_EQ(d.tools._color, first);
  EXPECT_EQ(d.tools.SelectedNormalColor, first);
  EXPECT_EQ(d.tools.SelectedGlitterColor, first);
  EXPECT_TRUE(Swatch(*c, "ColorsParent", 0)->toggle->isOn());
  EXPECT_TRUE(Swatch(*c, "GlitterParent", 0)->toggle->isOn());
  EXPECT_TRUE(Palette(*c, "ColorsParent")->activeSelf());
  for (const char* hidden : {"GlitterParent", "PatternParent", "StickerParent"})
    EXPECT_FALSE(Palette(*c, hidden)->activeSelf()) << hidden;
  EXPECT_TRUE(c->app().Find("Futre")->GetComponent<engine::ui::Toggle>()->isOn());
  EXPECT_EQ(CoinLabel(), "300");
  EXPECT_EQ(c->app().audio().PlayCount("MarkerMode"), 0) << "set-up selects the marker silently";
}

// Colour i is locked by coins when i mod 5 = 0 (i > 0), on both its swatches; its
// advertisement lock (i mod 5 = 2) is off while no ad manager exists.
TEST(ColoringPalettes, EveryFifthColourIsLockedByCoinsOnBothSwatches) {
  auto c = ColoringApp::Boxes();
  const int n = static_cast<int>(c->draw().toolStrip.m_Colors.size());
  // With at least 12 colours the loop meets two coin locks, at 5 and 10, and two advertisement
  // cases, at 2 and 7.
  ASSERT_GE(n, 12);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE("colour " + std::to_string(i));
    const bool coins = i > 0 && i % 5 == 0;
    for (const char* palette : {"ColorsParent", "GlitterParent"}) {
      auto* s = Swatch(*c, palette, i);
      EXPECT_EQ(s->LockedByCoins, coins);
      EXPECT_EQ(CoinBadge(s), coins);
      EXPECT_FALSE(s->LockedByAds);
      EXPECT_FALSE(AdBadge(s));
      EXPECT_EQ(s->toggle->interactable(), !coins);
    }
    // The two swatches of a colour share one number range without clashing: glitter takes the even
    // keys, plain the odd ones. Colour 5 gives 10 for glitter and 11 for plain, so one can be
    // unlocked without the other.
    EXPECT_EQ(Swatch(*c, "GlitterParent", i)->Index, 2 * i);
    EXPECT_EQ(Swatch(*c, "ColorsParent", i)->Index, 2 * i + 1);
  }
}

// The balance equals the price, so this is the lowest one that can pay, and it ends at 0. The
// folder is declared outside the inner block because both runs of the app read and write it.
TEST(ColoringPalettes, ExactlyHundredCoinsUnlockThePlainSwatchOnlyAndItStaysUnlocked) {
  testsupport::TempDir data;
  {
    // This app lives in its own block, so it is destroyed before the second one opens the same
    // folder; what the second one sees must come from storage.
    auto c = ColoringApp::Boxes(data.str());
    SetCoins(100);
    const engine::Color before = c->draw().tools.SelectedNormalColor;
    c->ClickItem("ColorsParent", 5);
    auto* plain = Swatch(*c, "ColorsParent", 5);
    EXPECT_TRUE(plain->LockedByCoins) << "nothing is spent before the child says yes";
    c->Click("ConfirmYes");
    EXPECT_FALSE(plain->LockedByCoins);
    EXPECT_FALSE(CoinBadge(plain));
    EXPECT_TRUE(plain->toggle->interactable());
    EXPECT_FALSE(plain->toggle->isOn());
    EXPECT_EQ(Plumwick::CoinManager::CoinCount(), 0);
    EXPECT_EQ(CoinLabel(), "0");
    // The stored id is the swatch's Index, not its position: the plain swatch of colour 5 has 2 *
    // 5 + 1 = 11.
    EXPECT_EQ(Plumwick::StoredIdList::Read("UnlockedColors"), std::vector<int>{11});
    EXPECT_TRUE(Swatch(*c, "GlitterParent", 5)->LockedByCoins) << "key 10 is another item";
    EXPECT_EQ(c->draw().tools.SelectedNormalColor, before) << "unlocking does not choose";
    EXPECT_TRUE(c->app().LogContains("Pattern Locked By Coins"));

    // The same click now chooses the colour, because the item is no longer locked; the first one
    // led to the purchase question.
    c->ClickItem("ColorsParent", 5);
    EXPECT_EQ(c->draw().tools.SelectedNormalColor, c->draw().toolStrip.m_Colors[5].ToColor());
  }
  // A second app on the same folder stands for the restart. Colour 10 was never paid for, so its
  // lock must still follow from the multiple-of-five rule.
  auto again = ColoringApp::Boxes(data.str());
  EXPECT_FALSE(Swatch(*again, "ColorsParent", 5)->LockedByCoins);
  EXPECT_TRUE(Swatch(*again, "GlitterParent", 5)->LockedByCoins);
  EXPECT_TRUE(Swatch(*again, "ColorsParent", 10)->LockedByCoins);
  EXPECT_EQ(Plumwick::CoinManager::CoinCount(), 0);
}

// The strip stays where the child left it: tapping the same spot again chooses the same colour.
TEST(ColoringPalettes, TappingTheSameSpotAgainChoosesTheSameColour) {
  auto c = ColoringApp::Boxes();
  c->Click("Futre");
  // Neither 4 nor 1 is a multiple of five, so a tap chooses the colour instead of asking for
  // coins.
  for (int item : {4, 1}) {
    const std::optional<engine::Rect> swatch = c->app().RectOf("ColorsParent/Color " + std::to_string(item));
    ASSERT_TRUE(swatch) << item;
    // The spot is worked out once and used for both taps. Looking the swatch up again would hide a
    // strip that scrolled under the finger after the first tap.
    const engine::Vec2 spot = swatch->center();
    c->app().Tap(spot.x, spot.y);
    c->app().Seconds(0.5f);
    const engine::Color chosen = c->draw().tools.SelectedNormalColor;
    EXPECT_EQ(chosen, c->draw().toolStrip.m_Colors[static_cast<size_t>(item)].ToColor()) << item;
    c->app().Tap(spot.x, spot.y);
    c->app().Seconds(0.5f);
    EXPECT_EQ(c->draw().tools.SelectedNormalColor, chosen) << "the second tap on colour " << item;
  }
}

// The brush sizes open where they cover none of the buttons around them, upright and wide.
TEST(ColoringPalettes, TheBrushSizesCoverNoOtherButton) {
  for (const engine::Vec2Int size : {engine::Vec2Int{720, 1280}, engine::Vec2Int{1280, 800}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    auto c = ColoringApp::Boxes("", size.x, size.y);
    c->Click("ShowBrushSizePanel");
    const std::optional<engine::Rect> sizes = c->app().RectOf("BrushSizePanel");
    ASSERT_TRUE(sizes);
    EXPECT_TRUE(sizes->x >= 0 && sizes->y >= 0 && sizes->xMax() <= size.x && sizes->yMax() <= size.y) << "on screen";
    for (const char* button : {"Clear", "ActiverZoom", "UndoButton", "Valide", "Back", "ShowBrushSizePanel"}) {
      const std::optional<engine::Rect> rect = c->app().RectOf(button);
      ASSERT_TRUE(rect) << button;
      // The comparisons are strict, so rectangles that merely share an edge do not overlap: a
      // panel ending at x = 100 beside a button starting at 100 passes.
      const bool overlap = sizes->x < rect->xMax() && rect->x < sizes->xMax() && sizes->y < rect->yMax() && rect->y < sizes->yMax();
      EXPECT_FALSE(overlap) << button;
    }
  }
}

// 99 is one coin short of the price. The popup opens on the tap itself, with no ConfirmYes in
// between.
TEST(ColoringPalettes, TooFewCoinsOpenTheStorePopupAndSpendNothing) {
  auto c = ColoringApp::Boxes();
  SetCoins(99);
  c->Click("GlitterMode");
  c->ClickItem("GlitterParent", 10);
  EXPECT_TRUE(c->draw().panels.StorePopup->activeSelf());
  EXPECT_TRUE(Swatch(*c, "GlitterParent", 10)->LockedByCoins);
  EXPECT_EQ(Plumwick::CoinManager::CoinCount(), 99);
  // No list may be written at all, which is stricter than finding an empty one.
  EXPECT_FALSE(engine::Settings::HasKey("UnlockedColors"));
  EXPECT_TRUE(c->app().LogContains("Pattern Locked By Coins"));

  const engine::Image before = c->paint();
  c->TapCanvas({0.05f, 0.5f});  // beside the popup's card: its veil takes the tap
  // This form of std::equal walks the length of the first range, so it relies on the canvas
  // keeping its size between the two pictures.
  EXPECT_TRUE(std::equal(before.pixels().begin(), before.pixels().end(), c->paint().pixels().begin()));
  EXPECT_FALSE(c->draw().panels.StorePopup->activeSelf());
}

// The store shows where coins are won: the memory game, with the painting kept on the way.
TEST(ColoringPalettes, TheStoreLeadsToTheMemoryGameAndKeepsThePainting) {
  auto c = ColoringApp::Catalog("full", 2);
  SetCoins(0);
  // The fill gives the painting something to keep, and the empty purse makes the tap on locked
  // glitter colour 10 open the store.
  c->Click("Fill");
  c->TapCanvas({0.05f, 0.05f});
  c->Click("GlitterMode");
  c->ClickItem("GlitterParent", 10);
  ASSERT_TRUE(c->draw().panels.StorePopup->activeSelf());
  c->Click("StorePopup/EarnCoins");
  c->app().Seconds(2);
  EXPECT_EQ(c->app().SceneName(), "MemoryGame");
  // The file name follows from the arguments given to Catalog: "full" and 2 make image_full_2.png.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(c->app().dataDir()) / "MyCreation" / "image_full_2.png"))
      << "the painting is saved before leaving";
}

// Patterns and stickers keep their own lists; the catalog's first coin-locked entry of each.
struct ItemCase {
  // Button that selects the tool. It also becomes the test's name suffix, so it must keep to
  // letters, digits and underscores.
  const char* tool;
  const char* palette;
  // Settings key holding the unlocked ids of this kind.
  const char* key;
};

class LockedItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(LockedItems, UnlockWithCoinsIsStoredUnderTheirOwnKey) {
  auto c = ColoringApp::Boxes();
  c->Click(GetParam().tool);
  engine::Object* palette = Palette(*c, GetParam().palette);
  int locked = -1;
  // The loop stops at the first coin-locked entry, so the test does not depend on which one the
  // catalog locks. If none is found, locked stays -1 and the assertion below ends the test before
  // it is used as an index.
  for (int i = 0; i < palette->childCount() && locked < 0; ++i)
    if (palette->GetChild(i)->GetComponent<Plumwick::PaletteItem>()->LockedByCoins) locked = i;
  ASSERT_GE(locked, 0) << "the catalog locks some items by coins";
  EXPECT_TRUE(CoinBadge(palette->GetChild(locked)->GetComponent<Plumwick::PaletteItem>()));

  c->ClickItem(GetParam().palette, locked);
  c->Click("ConfirmYes");
  auto* item = palette->GetChild(locked)->GetComponent<Plumwick::PaletteItem>();
  EXPECT_FALSE(item->LockedByCoins);
  EXPECT_FALSE(item->toggle->isOn()) << "unlocking does not choose";
  // The first-run balance of 300 less the price of 100.
  EXPECT_EQ(Plumwick::CoinManager::CoinCount(), 200);
  // Here the stored id is the entry's position in the palette, unlike colours, which store 2 * i
  // or 2 * i + 1.
  EXPECT_EQ(Plumwick::StoredIdList::Read(GetParam().key), std::vector<int>{locked});
  EXPECT_FALSE(engine::Settings::HasKey("UnlockedColors"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LockedItems,
                         ::testing::Values(ItemCase{"PatternMode", "PatternParent", "UnlockedPattern"},
                                           ItemCase{"StickerMode", "StickerParent", "UnlockedSticker"}),
                         [](const auto& param) { return std::string(param.param.tool); });

// Brush and sticker tools share the material's _BrushTex slot, so going to the brush replaces the
// sticker there. Coming back must bind the second sticker again, not the first one of the palette.
TEST(ColoringPalettes, ChoosingTheStickerToolAgainRebindsTheChosenSticker) {
  auto c = ColoringApp::Boxes();
  c->Click("StickerMode");
  auto* first = Palette(*c, "StickerParent")->GetChild(0)->GetComponent<Plumwick::SelectSticker>();
  // Addresses are compared, not pixels: the material must point at the sticker's own image.
  EXPECT_EQ(c->draw().layer._blitMaterial.GetImage("_BrushTex"), &first->StickerTex->image());
  c->ClickItem("StickerParent", 1);
  auto* second = Palette(*c, "StickerParent")->GetChild(1)->GetComponent<Plumwick::SelectSticker>();
  EXPECT_TRUE(second->Selected);
  EXPECT_FALSE(first->Selected);

  c->Click("Brush");
  EXPECT_EQ(c->draw().layer._blitMaterial.GetImage("_BrushTex"), &c->draw().tools.BrushTexture->image());
  c->Click("StickerMode");
  EXPECT_EQ(c->draw().layer._blitMaterial.GetImage("_BrushTex"), &second->StickerTex->image());
  EXPECT_EQ(c->draw().tools._BrushSize, 50);
}

TEST(ColoringPalettes, SizesApplyToStrokesButNotToTheFillOrStickerTools) {
  auto c = ColoringApp::Boxes();
  c->Click("ShowBrushSizePanel");
  EXPECT_TRUE(c->draw().panels.BrushSizePanel->activeSelf());
  c->Click("SizeLarge");
  EXPECT_EQ(c->draw().tools._BrushSize, 32);
  EXPECT_FALSE(c->draw().panels.BrushSizePanel->activeSelf());

  c->Click("ShowBrushSizePanel");
  c->TapCanvas({0.1f, 0.1f});
  EXPECT_FALSE(c->draw().panels.BrushSizePanel->activeSelf()) << "a press on the canvas puts it away";

  c->Click("Fill");
  // While Fill is chosen, _BrushSize holds the canvas width times its height in place of the
  // child's size.
  EXPECT_EQ(c->draw().tools._BrushSize, c->W() * c->H());
  c->Click("ShowBrushSizePanel");
  EXPECT_FALSE(c->draw().panels.BrushSizePanel->activeSelf());
  // Called directly because the size panel does not open under Fill. The 7 must neither replace
  // the fill's value now nor turn up later, when Brush brings back 32.
  c->draw().SizeValue(7);
  EXPECT_EQ(c->draw().tools._BrushSize, c->W() * c->H());
  c->Click("Brush");
  EXPECT_EQ(c->draw().tools._BrushSize, 32) << "the child's size comes back";
}

TEST(ColoringPalettes, ZoomStateStopsPaintingUntilAToolIsChosen) {
  auto c = ColoringApp::Boxes();
  c->Click("ActiverZoom");
  EXPECT_EQ(c->draw().tools.mode, PaintToolState::Mode::Zoom);
  const engine::Image before = c->paint();
  // The drag runs across the canvas, where a drawing tool would leave a stroke; in zoom mode the
  // pixels must stay identical.
  c->DragCanvas({0.3f, 0.5f}, {0.45f, 0.5f});
  EXPECT_TRUE(std::equal(before.pixels().begin(), before.pixels().end(), c->paint().pixels().begin()));
  c->Click("Futre");
  EXPECT_EQ(c->draw().tools.mode, PaintToolState::Mode::Draw);
}

TEST(ColoringPalettes, BackClosesTheCurtainAndReturnsHome) {
  auto c = ColoringApp::Catalog("full", 2);
  c->Click("Back");
  // The scene changes after the curtain has closed, so time has to run before the name is checked.
  c->app().Seconds(1.5f);
  EXPECT_EQ(c->app().SceneName(), "New");
}

}  // namespace
}  // namespace painttest
