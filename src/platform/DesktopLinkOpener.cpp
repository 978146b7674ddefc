/*
 * Opens links through an external program, asking the policy before anything is started. Both
 * kinds of failure log a warning and return false.
 */
#include "platform/DesktopLinkOpener.h"

#include "engine/core/Log.h"
#include "platform/ProgramLauncher.h"

namespace Plumwick {

DesktopLinkOpener::DesktopLinkOpener(LinkPolicy policy, std::string launcher)
    : policy_(std::move(policy)), launcher_(std::move(launcher)) {}

bool DesktopLinkOpener::Open(const std::string& link) {
  if (!policy_.Allows(link)) {
    engine::Log::Warn("Link refused: " + link);
    return false;
  }
  if (!ProgramLauncher::Launch({launcher_, link})) {
    engine::Log::Warn("No handler for link: " + link);
    return false;
  }
  // Success means the launcher was started, not that it could show the link.
  engine::Log::Info("Opened link: " + link);
  return true;
}

}  // namespace Plumwick
