// The built catalogs: every language of po/LINGUAS is there, and the app's fonts draw every
// letter of it (Polish ą ę ł ń ś ź ż, the French œ, the German ß, the typographic quotes).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "content/ContentFiles.h"
#include "engine/backend/sdl/SdlFontRasterizer.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontRasterizer.h"

namespace {

// Every translation of a .mo file (its header, entry 0, left out; plural forms apart).
std::vector<std::string> Translations(const std::string& relative) {
  const auto bytes = engine::Files::ReadAllBytes(contenttest::AssetPath(relative));
  std::vector<std::string> texts;
  if (!bytes || bytes->size() < 20) return texts;
  auto word = [&](size_t at) {
    uint32_t value = 0;
    if (at + 4 <= bytes->size()) std::memcpy(&value, bytes->data() + at, 4);
    return value;
  };
  if (word(0) != 0x950412de) return texts;
  const uint32_t count = word(8), table = word(16);
  for (uint32_t i = 1; i < count; ++i) {
    const uint32_t length = word(table + 8 * i), offset = word(table + 8 * i + 4);
    if (offset + length > bytes->size()) break;
    const std::string all(reinterpret_cast<const char*>(bytes->data()) + offset, length);
    for (size_t start = 0; start <= all.size();) {
      const size_t end = std::min(all.find('\0', start), all.size());
      texts.push_back(all.substr(start, end - start));
      start = end + 1;
    }
  }
  return texts;
}

TEST(TranslationContent, TheFontsDrawEveryLetterOfEveryLanguage) {
  engine::ui::FontRasterizer::SetCurrent(engine::CreateSdlFontRasterizer());
  std::ifstream list(PLUMWICK_PO_DIR "/LINGUAS");
  std::string language;
  int languages = 0;
  while (list >> language) {
    ++languages;
    const auto texts = Translations("locale/" + language + "/LC_MESSAGES/plumwick.mo");
    EXPECT_GT(texts.size(), 100u) << language;
    // The app's faces, and the fallback a desktop without Quicksand gets.
    for (const auto& font : {engine::ui::Font::Default(), engine::ui::Font::DefaultBold(),
                             engine::ui::Font::FromFamilies({"DejaVu Sans"}), engine::ui::Font::FromFamilies({"DejaVu Sans"}, true)}) {
      ASSERT_NE(font, nullptr);
      for (const std::string& text : texts)
        EXPECT_TRUE(engine::ui::FontRasterizer::Current().Covers(*font, text)) << language << ": " << text << " in " << font->path();
    }
  }
  EXPECT_GE(languages, 7);
  // A letter of a script neither font has is found missing.
  EXPECT_FALSE(engine::ui::FontRasterizer::Current().Covers(*engine::ui::Font::Default(), "Kot 猫"));
  engine::ui::FontRasterizer::SetCurrent(nullptr);
}

}  // namespace
