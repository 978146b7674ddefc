/*
 * Holds the opener of the run behind a pointer that is never null, since SetCurrent swaps null for
 * the logging opener, so callers of Current() need no check.
 */
#include "platform/LinkOpener.h"

#include "engine/core/Log.h"

namespace Plumwick {
namespace {

class NullLinkOpener : public LinkOpener {
 public:
  bool Open(const std::string& link) override {
    engine::Log::Warn("No handler for link: " + link);
    return false;
  }
};

NullLinkOpener g_null;
LinkOpener* g_current = &g_null;

}  // namespace

LinkOpener& LinkOpener::Current() { return *g_current; }

void LinkOpener::SetCurrent(LinkOpener* opener) { g_current = opener ? opener : &g_null; }

}  // namespace Plumwick
