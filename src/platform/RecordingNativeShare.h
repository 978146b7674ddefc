#pragma once
// Test double of the share plugin: keeps every file offered and the chooser title, in order.
#include <string>
#include <vector>

#include "platform/NativeShare.h"

namespace Plumwick {

class RecordingNativeShare : public NativeShare {
 public:
  struct Shared {
    std::string filePath, chooserTitle;
  };
  void Share(const std::string& filePath, const std::string& chooserTitle) override {
    shared.push_back({filePath, chooserTitle});
  }
  std::vector<Shared> shared;
};

}  // namespace Plumwick
