#pragma once
// The app's own share sheet (desktop): a modal panel over the app with the chooser title
// ("Select sharing app"), one button per choice and "Cancel". Picking a choice closes the
// panel and then runs the choice once a grown-up has passed the gate (GrownUpGate); a choice
// that no program here takes says so in a toast. "Cancel", or a tap beside the panel, only
// closes it.
// While it shows, the dimmed backdrop takes every tap, so nothing below is painted on.
// Only one shows at a time: a new one replaces the one showing.
//
// Objects: "ShareChooser" (its own overlay canvas) / "Backdrop", "Panel" / "Title", one
// button per choice named after its label (or the name it gives), "Cancel".
#include <string>
#include <vector>

#include "common/Translate.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/DesktopNativeShare.h"

namespace Plumwick {

class ShareChooser : public engine::Component {
 public:
  static constexpr const char* NoProgramMessage = N_("Sorry, no program here can take the picture.");

  static ShareChooser* Show(const std::string& title, std::vector<ShareChoice> choices);
  static ShareChooser* current() { return current_.get(); }

  const std::string& title() const { return title_; }
  const std::vector<ShareChoice>& choices() const { return choices_; }
  // What the buttons do.
  void Choose(size_t index);
  void Cancel();

 private:
  void Build();
  void Close();

  static inline engine::Ref<ShareChooser> current_;
  std::string title_;
  std::vector<ShareChoice> choices_;
};

}  // namespace Plumwick
