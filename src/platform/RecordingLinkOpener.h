#pragma once
// Test double of the link opener: keeps every link it is asked to open, in order, and
// answers as the desktop opener would for links its policy refuses.
#include <string>
#include <vector>

#include "platform/LinkOpener.h"
#include "platform/LinkPolicy.h"

namespace Plumwick {

class RecordingLinkOpener : public LinkOpener {
 public:
  explicit RecordingLinkOpener(LinkPolicy policy = LinkPolicy()) : policy_(std::move(policy)) {}
  bool Open(const std::string& link) override {
    opened.push_back(link);
    return policy_.Allows(link);
  }
  std::vector<std::string> opened;

 private:
  LinkPolicy policy_;
};

}  // namespace Plumwick
