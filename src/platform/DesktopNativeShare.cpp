/*
 * Turns one file into a list of desktop commands and lets the app's chooser pick which one runs.
 * Share builds the choices from Targets, and a picked choice calls Send, whose result goes back to
 * the chooser.
 */
#include "platform/DesktopNativeShare.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "platform/ProgramLauncher.h"

namespace Plumwick {
namespace {

// Marks a label for translation: the chooser shows it in the child's language.
constexpr const char* ShareLabel(const char* text) { return text; }

}  // namespace

DesktopNativeShare::DesktopNativeShare(ShareChoicePresenter chooser) : chooser_(std::move(chooser)) {}

std::vector<ShareTarget> DesktopNativeShare::Targets(const std::string& absolutePath) {
  const std::string folder = std::filesystem::path(absolutePath).parent_path().string();
  return {
      {ShareLabel("Send by e-mail"), {"xdg-email", "--attach", absolutePath}},
      {ShareLabel("Open in the picture viewer"), {"xdg-open", absolutePath}},
      {ShareLabel("Show in its folder"), {"xdg-open", folder}},
  };
}

// True means the launcher found and forked the program; how the tool fares afterwards is not known
// here.
bool DesktopNativeShare::Send(const ShareTarget& target) {
  if (ProgramLauncher::Launch(target.command)) {
    engine::Log::Info("Shared through " + target.command.front() + ": " + target.command.back());
    return true;
  }
  engine::Log::Warn("No handler for " + target.label + " (" + target.command.front() + ")");
  return false;
}

void DesktopNativeShare::Share(const std::string& filePath, const std::string& chooserTitle) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(filePath, ec).lexically_normal();
  // Without a presenter nobody could pick a target, so this ends like a path that cannot be made
  // absolute.
  if (ec || !chooser_) {
    engine::Log::Warn("No handler for sharing " + filePath);
    return;
  }
  std::vector<ShareChoice> choices;
  // Each choice captures its own copy of the target, because the vector from Targets is gone after
  // this loop while a choice may run later.
  for (ShareTarget& target : Targets(absolute.string()))
    choices.push_back({target.label, [target] { return Send(target); }});
  chooser_(chooserTitle, std::move(choices));
}

}  // namespace Plumwick
