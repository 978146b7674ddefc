/*
 * Holds the one current rasteriser and creates the SDL one when Current() finds none. Setting
 * another destroys the previous one, which ends references got from Current() before.
 */
#include "engine/ui/FontRasterizer.h"

#include "engine/backend/sdl/SdlFontRasterizer.h"

namespace engine::ui {
namespace {
std::unique_ptr<FontRasterizer>& Slot() {
  static std::unique_ptr<FontRasterizer> rasterizer;
  return rasterizer;
}
}  // namespace

FontRasterizer& FontRasterizer::Current() {
  auto& slot = Slot();
  if (!slot) slot = CreateSdlFontRasterizer();
  return *slot;
}

void FontRasterizer::SetCurrent(std::unique_ptr<FontRasterizer> rasterizer) { Slot() = std::move(rasterizer); }

}  // namespace engine::ui
