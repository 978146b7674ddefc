#pragma once
// Who the app is to the outside world: the store identifier (rate links), the product name,
// and the name of its folders (data, cache, installed content).
#include <string>

namespace Plumwick {

struct AppIdentity {
  static std::string identifier() { return "art.plumwick.kids"; }
  static std::string productName() { return "Plumwick Art"; }
  static std::string folderName() { return "plumwick"; }
  static std::string version();
};

}  // namespace Plumwick
