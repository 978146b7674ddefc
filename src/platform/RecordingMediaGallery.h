#pragma once
// Test double of the gallery plugin: keeps every picture it is given, in order, and fails
// every save (with `failure` as the reason) while `failure` is not empty.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/MediaGallery.h"

namespace Plumwick {

class RecordingMediaGallery : public MediaGallery {
 public:
  struct Saved {
    std::string album, fileName;
    std::vector<uint8_t> png;
  };
  std::optional<std::string> SaveImage(std::span<const uint8_t> png, const std::string& album,
                                       const std::string& fileName, std::string* error = nullptr) override {
    if (!failure.empty()) {
      if (error) *error = failure;
      return std::nullopt;
    }
    saved.push_back({album, fileName, {png.begin(), png.end()}});
    return album + "/" + fileName + ".png";
  }
  std::vector<Saved> saved;
  std::string failure;
};

}  // namespace Plumwick
