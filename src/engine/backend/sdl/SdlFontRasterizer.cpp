/*
 * Measures text and renders it to images with SDL_ttf, and looks up font files with fontconfig.
 * Measuring, metrics, coverage and rendering all get their open font from Face, which keeps one
 * SDL_ttf face per file path and pixel size, so a size is opened once and reused. A font that
 * won't open gives fallback values or empty results instead of an error to the caller. The faces
 * need SDL_ttf running, so they close before it is shut down.
 */
#include "engine/backend/sdl/SdlFontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <map>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontRasterizer.h"

namespace engine {
namespace {

class SdlFontRasterizer final : public ui::FontRasterizer {
 public:
  SdlFontRasterizer() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::Tagged(LogLevel::Error, "UI", std::string("TTF_Init failed: ") + TTF_GetError());
    ownsTtf_ = TTF_WasInit() > 0;
  }
  ~SdlFontRasterizer() override {
    for (auto& [key, face] : faces_)
      if (face) TTF_CloseFont(face);
    if (ownsTtf_) TTF_Quit();
  }
  SdlFontRasterizer(const SdlFontRasterizer&) = delete;

  std::string FindFamily(std::string_view family, bool bold) override;
  ui::FontMetrics Metrics(const ui::Font& font, int pixelSize) override;
  int MeasureWidth(const ui::Font& font, int pixelSize, std::string_view utf8) override;
  Image Render(const ui::Font& font, int pixelSize, std::string_view utf8) override;
  bool Covers(const ui::Font& font, std::string_view utf8) override;

 private:
  TTF_Font* Face(const ui::Font& font, int pixelSize);
  // A null value records a file that failed to open at that size, so the failure is logged once
  // and not tried again for every string.
  std::map<std::pair<std::string, int>, TTF_Font*> faces_;
  bool ownsTtf_ = false;
};

std::string SdlFontRasterizer::FindFamily(std::string_view family, bool bold) {
  if (!FcInit()) return {};
  const std::string name(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Both substitution steps must come before FcFontMatch: they apply the configuration's rules and
  // fill in what the pattern leaves unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string path;
  FcChar8* matchedFamily = nullptr;
  FcChar8* file = nullptr;
  // fontconfig always answers with something; only an exact family counts.
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      strcasecmp(reinterpret_cast<const char*>(matchedFamily), name.c_str()) == 0 &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    path = reinterpret_cast<const char*>(file);
  // `file` and `matchedFamily` point into the match, so the path is copied out before the match is
  // destroyed.
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return path;
}

TTF_Font* SdlFontRasterizer::Face(const ui::Font& font, int pixelSize) {
  if (font.path().empty() || pixelSize <= 0 || TTF_WasInit() == 0) return nullptr;
  auto key = std::make_pair(font.path(), pixelSize);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  TTF_Font* face = TTF_OpenFont(font.path().c_str(), pixelSize);
  if (!face) Log::Tagged(LogLevel::Warn, "UI", "cannot open font " + font.path() + ": " + TTF_GetError());
  faces_.emplace(key, face);
  return face;
}

ui::FontMetrics SdlFontRasterizer::Metrics(const ui::Font& font, int pixelSize) {
  TTF_Font* face = Face(font, pixelSize);
  if (!face) return {pixelSize, 0, pixelSize};
  // SDL_ttf counts the descent as negative below the baseline, so a face's -5 is returned as 5.
  return {TTF_FontAscent(face), -TTF_FontDescent(face), TTF_FontLineSkip(face)};
}

int SdlFontRasterizer::MeasureWidth(const ui::Font& font, int pixelSize, std::string_view utf8) {
  TTF_Font* face = Face(font, pixelSize);
  if (!face || utf8.empty()) return 0;
  const std::string text(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

bool SdlFontRasterizer::Covers(const ui::Font& font, std::string_view utf8) {
  // One fixed size serves every check, so a font adds at most one face to the cache for this.
  TTF_Font* face = Face(font, 32);
  if (!face) return false;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The lead byte keeps only its payload bits: for the two bytes C3 A9 the mask is 0x1F, which
    // leaves 3, and the next byte adds six bits to give E9.
    Uint32 codepoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
      codepoint = (codepoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += length;
    // Control characters such as a newline have no glyph to look for and count as covered.
    if (codepoint >= 0x20 && !TTF_GlyphIsProvided32(face, codepoint)) return false;
  }
  return true;
}

Image SdlFontRasterizer::Render(const ui::Font& font, int pixelSize, std::string_view utf8) {
  TTF_Font* face = Face(font, pixelSize);
  if (!face || utf8.empty()) return {};
  const std::string text(utf8);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return {};
  Image out(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by the pitch, which may be wider than the pixels in a row.
    const auto* src = static_cast<const Color32*>(static_cast<const void*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch));
    // SDL's top row comes first and the image's bottom row comes first: in a text 20 pixels high,
    // row 0 goes to row 19.
    Color32* dst = out.row(rgba->h - 1 - y);
    for (int x = 0; x < rgba->w; ++x) dst[x] = {255, 255, 255, src[x].a};
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace

std::unique_ptr<ui::FontRasterizer> CreateSdlFontRasterizer() { return std::make_unique<SdlFontRasterizer>(); }

}  // namespace engine

// fontconfig keeps its configuration and caches for the life of the process; a leak checker
// (sanitizer builds) should not report them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
