#pragma once
// The desktop link opener: hands an allowed link to a launcher program (xdg-open) as its one
// argument. No shell runs, so nothing in the link is ever interpreted as a command. The
// launcher is started in its own process and never waited for; a missing launcher is
// logged as "No handler for link: ..." and the link is refused.
#include <string>
#include <vector>

#include "platform/LinkOpener.h"
#include "platform/LinkPolicy.h"

namespace Plumwick {

class DesktopLinkOpener : public LinkOpener {
 public:
  // launcher: a program name looked up in PATH, or a path with a slash.
  explicit DesktopLinkOpener(LinkPolicy policy, std::string launcher = "xdg-open");
  bool Open(const std::string& link) override;

 private:
  LinkPolicy policy_;
  std::string launcher_;
};

}  // namespace Plumwick
