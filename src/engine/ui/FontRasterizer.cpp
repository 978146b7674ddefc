/*
 * Keeps the current rasteriser in a single slot, which Current() fills with a fallback that draws
 * nothing when it is empty.
 */
#include "engine/ui/FontRasterizer.h"

#include "engine/core/Log.h"

namespace engine::ui {
namespace {
// Built on the first call, so it also works during static initialisation.
std::unique_ptr<FontRasterizer>& Slot() {
  static std::unique_ptr<FontRasterizer> rasterizer;
  return rasterizer;
}

class NoFontRasterizer : public FontRasterizer {
 public:
  std::string FindFamily(std::string_view, bool) override {
    if (!warned_) Log::Warn("No font rasteriser is installed: text is not drawn");
    warned_ = true;
    return {};
  }
  FontMetrics Metrics(const Font&, int) override { return {}; }
  int MeasureWidth(const Font&, int, std::string_view) override { return 0; }
  Image Render(const Font&, int, std::string_view) override { return {}; }
  bool Covers(const Font&, std::string_view) override { return false; }

 private:
  // Per instance, so a newly created fallback warns once more.
  bool warned_ = false;
};
}  // namespace

FontRasterizer& FontRasterizer::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<NoFontRasterizer>();
  return *slot;
}

// Destroys the previous rasteriser, so references from Current() must not outlive this call; after
// null, the next Current() creates a fallback.
void FontRasterizer::SetCurrent(std::unique_ptr<FontRasterizer> rasterizer) { Slot() = std::move(rasterizer); }

}  // namespace engine::ui
