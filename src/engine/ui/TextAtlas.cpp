/*
 * Caches rendered text images by key and packs them into shared texture pages. Get returns a live
 * block or renders and packs a new one. The map holds weak references, so callers' handles decide
 * how long a block lives, and the handle's deleter gives its place back. Pages fill shelf by shelf
 * without reusing single gaps; Compact recovers that space by repacking the live blocks.
 */
#include "engine/ui/TextAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine::ui {
namespace {
constexpr int kPadding = 1;       // transparent texels around a block, against bilinear bleed
// A threshold, not a limit: if repacking does not make enough room, Pack still adds a page.
constexpr int kPagesBeforeCompacting = 4;

void ClearRect(Image& image, RectInt r) {
  for (int y = std::max(0, r.y); y < std::min(image.height(), r.yMax()); ++y)
    for (int x = std::max(0, r.x); x < std::min(image.width(), r.xMax()); ++x) image.SetPixel(x, y, {});
}
}  // namespace

Rect TextBlock::uv() const {
  if (!page) return {};
  const float w = static_cast<float>(page->width()), h = static_cast<float>(page->height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

TextAtlas& TextAtlas::Instance() {
  static TextAtlas atlas;
  return atlas;
}

TextAtlas::Handle TextAtlas::Get(const std::string& key, const std::function<Image()>& render) {
  if (auto it = blocks_.find(key); it != blocks_.end())
    if (Handle existing = it->second.lock()) return existing;
  Image pixels = render();
  Handle block(new TextBlock, [this](TextBlock* b) {
    Release(b);
    delete b;
  });
  block->key = key;
  // An empty image gets no page and keeps pageIndex at -1, but is cached like the others, so it is
  // not rendered again while held.
  if (!pixels.empty()) Pack(pixels, *block);
  blocks_[key] = block;
  return block;
}

bool TextAtlas::Place(Page& page, int w, int h, RectInt& out) {
  const int width = page.texture->width(), height = page.texture->height();
  if (w > width || h > height) return false;
  // A block opens a new shelf when it is too tall or too wide for the rest of the current one. At
  // cursorX 1000 on a 1024 wide page, a width of 50 does not fit. The page is changed only after
  // the height check, so a failed call leaves it as it was.
  if (page.shelfHeight < h || page.cursorX + w > width) {
    // A new shelf above the current one (an empty page has one of zero height).
    const int y = page.shelfY + page.shelfHeight;
    if (y + h > height) return false;
    page.shelfY = y;
    page.shelfHeight = h;
    page.cursorX = 0;
  }
  out = {page.cursorX, page.shelfY, w, h};
  page.cursorX += w;
  return true;
}

bool TextAtlas::Pack(const Image& pixels, TextBlock& block) {
  const int w = pixels.width() + 2 * kPadding, h = pixels.height() + 2 * kPadding;
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (size_t i = 0; i < pages_.size(); ++i) {
      RectInt cell;
      if (!Place(pages_[i], w, h, cell)) continue;
      Page& page = pages_[i];
      Image& image = page.texture->image();
      // Resetting a page does not wipe its pixels, so old text could otherwise remain in the
      // padding.
      ClearRect(image, cell);
      image.Blit(pixels, {0, 0, pixels.width(), pixels.height()}, cell.x + kPadding, cell.y + kPadding);
      page.texture->Apply(cell);
      ++page.live;
      block.page = page.texture;
      block.pageIndex = static_cast<int>(i);
      block.rect = {cell.x + kPadding, cell.y + kPadding, pixels.width(), pixels.height()};
      return true;
    }
    // Compact calls Pack itself; compacting_ stops that from recursing.
    if (attempt == 0 && !compacting_ && static_cast<int>(pages_.size()) >= kPagesBeforeCompacting) Compact();
  }
  // A block larger than a normal page gets a page of its own size, so the repeated call finds
  // room.
  const int side = std::max({kPageSize, w, h});
  pages_.push_back({std::make_shared<Texture>(Image(side, side)), 0, 0, 0, 0});
  return Pack(pixels, block);
}

void TextAtlas::Release(TextBlock* block) {
  if (block->pageIndex >= 0 && block->pageIndex < static_cast<int>(pages_.size())) {
    Page& page = pages_[block->pageIndex];
    // Space returns only when the page's last live block goes.
    if (--page.live == 0) page.shelfY = page.shelfHeight = page.cursorX = 0;
  }
  if (auto it = blocks_.find(block->key); it != blocks_.end() && it->second.expired()) blocks_.erase(it);
}

void TextAtlas::Compact() {
  struct Moving {
    Handle block;
    Image pixels;
  };
  compacting_ = true;
  std::vector<Moving> moving;
  // All pixels are copied out before any page is reset, because repacking writes over the same
  // pages. The handles keep the blocks alive meanwhile.
  for (auto& [key, weak] : blocks_) {
    Handle block = weak.lock();
    if (!block || !block->page) continue;
    Image pixels(block->rect.width, block->rect.height);
    pixels.Blit(block->page->image(), block->rect, 0, 0);
    moving.push_back({block, std::move(pixels)});
  }
  for (Page& page : pages_) page.live = page.shelfY = page.shelfHeight = page.cursorX = 0;
  // Tallest first, so later blocks never need a higher shelf than the current one.
  std::sort(moving.begin(), moving.end(), [](const Moving& a, const Moving& b) { return a.pixels.height() > b.pixels.height(); });
  for (Moving& m : moving) Pack(m.pixels, *m.block);
  compacting_ = false;
  ++generation_;
}

}  // namespace engine::ui
