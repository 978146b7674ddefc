#pragma once
// One more question before a tap that cannot be taken back (erasing a finished picture,
// spending coins): a big friendly card over the whole screen with the question, a picture of
// what it is about, and two big buttons, "ConfirmYes" and "ConfirmNo". No, the veil around
// the card and Escape keep everything as it was; only yes runs the action, after the card
// has closed. The panel has its own overlay canvas, so it fits every screen and orientation;
// it belongs to the scene that asked, and one question shows at a time.
//
// Objects: "ConfirmPanel" (canvas) / "Veil" / "Card" / "Question", "Picture" (a slot the
// asker may fill; the icon shows when it does not), "Detail", "ConfirmYes", "ConfirmNo".
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Texture;
}

namespace Plumwick {

class ConfirmPanel : public engine::Component {
 public:
  struct Question {
    std::string text;    // every text as shown, translated
    std::string yes;     // empty: "Yes"
    std::string no;      // empty: "No"
    std::string icon;    // a ui icon shown in the picture slot
    std::string detail;  // a short line under the picture
  };

  // The question before coins are spent: the price, and the coins the child has.
  static Question Unlock(int price, int coins);

  // Shows the question (replacing one still open, which counts as no).
  static ConfirmPanel* Ask(const Question& question, std::function<void()> onYes);
  // The question showing now, or null.
  static ConfirmPanel* current() { return current_.get(); }
  // Escape: answers no to the question showing; false when none shows.
  static bool CloseOpen();

  // The picture slot of the card, for a picture of what the question is about.
  engine::Object* picture() const { return picture_.get(); }
  // Shows texture in the picture slot, fitted and in place of the icon.
  void ShowPicture(std::shared_ptr<engine::Texture> texture);
  void Answer(bool yes);

 private:
  static inline engine::Ref<ConfirmPanel> current_;
  std::function<void()> onYes_;
  engine::Ref<engine::Object> picture_;
};

}  // namespace Plumwick
