/*
 * Looks at every text each frame and logs the ones that overflow or were not translated.
 * LateUpdate waits until a text's signature repeats, then Check tests it once; seen_ holds the
 * state of the last frame, and reported_ keeps a warning from coming twice.
 */
#include "app/TextAudit.h"

#include "common/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Plumwick {
namespace {

// Position is left out, so a text that slides across the screen can still settle and be checked.
std::string Signature(const engine::ui::Text& text) {
  const engine::ui::RectTransform* rect = text.rectTransform();
  const engine::ui::Canvas* canvas = text.canvas();
  const engine::Rect r = rect ? rect->rect() : engine::Rect{};
  const float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.f;
  return std::to_string(r.width) + 'x' + std::to_string(r.height) + '@' + std::to_string(scale) + '|' + text.text();
}

// A language is named in itself in every language, never translated.
bool IsLanguageName(const std::string& text) {
  for (const Language::Shipped& language : Language::All())
    if (text == language.name) return true;
  return false;
}

}  // namespace

void TextAudit::Install() {
  engine::Object* object = engine::Object::Create("TextAudit");
  engine::Object::DontDestroyOnLoad(object);
  object->AddComponent<TextAudit>();
}

// "[Play] 3" passes, "[Play] now" is caught at the n. Bytes from 0x80 up belong to non-ASCII UTF-8
// characters and count as letters.
bool TextAudit::HasUnbracketedLetter(std::string_view text) {
  int depth = 0;
  for (const char c : text) {
    if (c == '[') ++depth;
    else if (c == ']' && depth > 0) --depth;
    else if (depth == 0 && (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80))
      return true;
  }
  return false;
}

void TextAudit::LateUpdate() {
  std::map<const engine::ui::Text*, Seen> now;
  for (engine::ui::Text* text : engine::Object::FindObjectsOfType<engine::ui::Text>()) {
    if (!text->enabled() || text->text().empty()) continue;
    Seen seen{Signature(*text)};
    if (auto before = seen_.find(text); before != seen_.end() && before->second.signature == seen.signature) {
      seen.checked = before->second.checked;
      if (!seen.checked) Check(*text);
      seen.checked = true;
    }
    now.emplace(text, std::move(seen));
  }
  // Replacing the map forgets texts that are gone, hidden or empty; one that returns has to settle
  // again.
  seen_ = std::move(now);
}

void TextAudit::Check(const engine::ui::Text& text) {
  const std::string where = "\"" + text.text() + "\" in " + text.gameObject()->Path();
  // The insert comes last, so only a real finding is recorded; the prefixes keep the two kinds of
  // warning apart.
  if (!text.Fits() && reported_.insert("fit|" + where).second) engine::Log::Warn("Text does not fit: " + where);
  if (Language::Current() == Language::Pseudo && HasUnbracketedLetter(text.text()) && !IsLanguageName(text.text()) &&
      reported_.insert("tr|" + where).second)
    engine::Log::Warn("Untranslated text: " + where);
}

}  // namespace Plumwick
