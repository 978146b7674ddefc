#pragma once
// Rasterised text blocks (all lines of one Text) packed into shared atlas pages, so texts
// batch into one draw. A block is kept while a Text holds its handle and found again by its
// key (font, size, wrapping, alignment, the string). Pages are reused once they hold no live
// block; when pages run out, live blocks are repacked into fresh pages and generation()
// changes, which tells Texts to rebuild their meshes with the new coordinates.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {
class Texture;
}

namespace engine::ui {

struct TextBlock {
  std::shared_ptr<Texture> page;
  RectInt rect;  // pixels of the block in its page
  Rect uv() const;
  std::string key;
  int pageIndex = -1;
};

class TextAtlas {
 public:
  using Handle = std::shared_ptr<TextBlock>;
  static constexpr int kPageSize = 1024;

  static TextAtlas& Instance();
  // The cached block of key, or a new one from render() (called only on a miss).
  Handle Get(const std::string& key, const std::function<Image()>& render);
  long generation() const { return generation_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  size_t blockCount() const { return blocks_.size(); }

 private:
  struct Page {
    std::shared_ptr<Texture> texture;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
    int live = 0;
  };
  bool Place(Page& page, int w, int h, RectInt& out);
  bool Pack(const Image& pixels, TextBlock& block);
  void Compact();
  void Release(TextBlock* block);

  std::vector<Page> pages_;
  std::unordered_map<std::string, std::weak_ptr<TextBlock>> blocks_;
  long generation_ = 0;
  bool compacting_ = false;
};

}  // namespace engine::ui
