#pragma once
// Test double of the Android bridge: counts "setContext", keeps every "callToast" and
// "addImageToGallery" call in order, and answers the latter with `galleryResult`.
#include <string>
#include <vector>

#include "platform/Shinecraft.h"

namespace Plumwick {

class RecordingShinecraft : public Shinecraft {
 public:
  struct Toast {
    std::string message;
    int duration;
  };
  void setContext() override { ++contextsSet; }
  int addImageToGallery(const std::string& path) override {
    galleryPaths.push_back(path);
    return galleryResult;
  }
  void callToast(const std::string& message, int duration) override { toasts.push_back({message, duration}); }

  int contextsSet = 0;
  int galleryResult = 1;
  std::vector<std::string> galleryPaths;
  std::vector<Toast> toasts;
};

}  // namespace Plumwick
