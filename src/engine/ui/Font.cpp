/*
 * Looks up font files by family through the current FontRasterizer and numbers each new Font. Both
 * defaults are found on first use and kept, so setting another rasteriser later does not change
 * them.
 */
#include "engine/ui/Font.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/ui/FontRasterizer.h"

namespace engine::ui {
namespace {
// Atomic, so that fonts made on different threads still get different ids.
std::atomic<int> g_nextId{1};
}  // namespace

Font::Font(std::string path) : path_(std::move(path)), id_(g_nextId++) {}

std::shared_ptr<Font> Font::FromFamilies(std::initializer_list<std::string_view> families, bool bold) {
  for (std::string_view family : families) {
    std::string path = FontRasterizer::Current().FindFamily(family, bold);
    if (!path.empty()) return std::make_shared<Font>(std::move(path));
  }
  return nullptr;
}

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font = [] {
    auto f = FromFamilies({"Quicksand", "DejaVu Sans"});
    if (!f) Log::Tagged(LogLevel::Warn, "UI", "no font found (Quicksand or DejaVu Sans); texts stay empty");
    // A font with an empty path stands in, so Default() does not return null.
    return f ? f : std::make_shared<Font>("");
  }();
  return font;
}

std::shared_ptr<Font> Font::DefaultBold() {
  static std::shared_ptr<Font> font = [] {
    auto f = FromFamilies({"Quicksand", "DejaVu Sans"}, true);
    // Without a bold file, bold text shares the regular face and its id.
    return f ? f : Default();
  }();
  return font;
}

}  // namespace engine::ui
