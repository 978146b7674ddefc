#pragma once
// The desktop share sheet: the app's own chooser (shown by the presenter given by the
// app) lists desktop targets that each hand the file to a desktop tool as separate
// arguments (ProgramLauncher): an e-mail with the file attached (xdg-email --attach FILE),
// the default viewer (xdg-open FILE) and the file's folder (xdg-open DIR). The file is
// passed as an absolute path, so no name can pass for an option. A tool that is not
// installed is logged ("No handler for Send by e-mail (xdg-email)"), and its choice tells the
// chooser it went nowhere.
#include <functional>
#include <string>
#include <vector>

#include "platform/NativeShare.h"

namespace Plumwick {

struct ShareChoice {
  std::string label;
  std::function<bool()> choose;  // false: the picture went nowhere (no program took it)
  std::string name = "";  // of its button; the label when empty
  std::string icon = "";  // beside the label, for a child who cannot read it
};
// Shows a titled list of choices in the app; a choice's `choose` runs when it is picked.
using ShareChoicePresenter = std::function<void(const std::string& title, std::vector<ShareChoice> choices)>;

// One desktop app a file can go to: its label in the chooser, and the command handing the
// file over (program first).
struct ShareTarget {
  std::string label;
  std::vector<std::string> command;
};

class DesktopNativeShare : public NativeShare {
 public:
  explicit DesktopNativeShare(ShareChoicePresenter chooser);
  void Share(const std::string& filePath, const std::string& chooserTitle) override;

  // The targets for one file, given by its absolute path.
  static std::vector<ShareTarget> Targets(const std::string& absolutePath);
  // Hands the file over; false when the target's tool is missing or cannot start.
  static bool Send(const ShareTarget& target);

 private:
  ShareChoicePresenter chooser_;
};

}  // namespace Plumwick
