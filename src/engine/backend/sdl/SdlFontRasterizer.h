#pragma once
// The UI's font rasteriser over SDL_ttf, with fontconfig for finding font files by family.
// Opened faces are kept per file and pixel size for the life of the rasteriser.
#include <memory>

namespace engine::ui {
class FontRasterizer;
}

namespace engine {

std::unique_ptr<ui::FontRasterizer> CreateSdlFontRasterizer();

}  // namespace engine
