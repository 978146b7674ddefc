#pragma once
// The system's link opener: web pages, the store's "market://" links and the privacy page
// shipped with the app. The app reaches it through LinkOpener::Current(); the app host
// installs the desktop one, tests install a RecordingLinkOpener.
//
// Contract: Open never throws and never blocks on the opened program. A link the app does not
// use (another scheme, a local file other than the allowed pages) is refused; a link nothing
// on this machine can handle is logged ("No handler for link: ...") and refused.
#include <string>

namespace Plumwick {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // True when the link was handed to a handler.
  virtual bool Open(const std::string& link) = 0;

  // The opener of the run; a null opener logs "No handler for link: ..." for every link.
  static LinkOpener& Current();
  // Installs an opener (not owned; it must outlive its use), or nullptr for the null one.
  static void SetCurrent(LinkOpener* opener);
};

}  // namespace Plumwick
