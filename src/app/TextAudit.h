#pragma once
// Checks every text on screen, for tests (--check-texts): one warning line per text that
// does not fit its box ("Text does not fit") and, in the pseudo-language, per text shown
// without passing through the translation ("Untranslated text": a letter outside brackets).
// A text is checked once it has kept its words and box for two frames, so a screen still
// being laid out is never reported.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace Plumwick {

class TextAudit : public engine::Component {
 public:
  // Makes the run-long object that checks every frame.
  static void Install();
  // Whether a letter of `text` stands outside the pseudo-language's brackets.
  static bool HasUnbracketedLetter(std::string_view text);

  void LateUpdate() override;

 private:
  void Check(const engine::ui::Text& text);

  struct Seen {
    std::string signature;
    bool checked = false;
  };
  std::map<const engine::ui::Text*, Seen> seen_;
  std::set<std::string> reported_;
};

}  // namespace Plumwick
