#pragma once
// Which links the app may open: https pages, the store's "market://" links, and "file://"
// links to the local pages the app ships (compared as exact, normalised paths, so that
// "file:///.../privacy/../../etc/passwd" is not a shipped page).
#include <string>
#include <vector>

namespace Plumwick {

class LinkPolicy {
 public:
  explicit LinkPolicy(std::vector<std::string> allowedFiles = {});
  // True for a link of an allowed scheme with no spaces or control characters.
  bool Allows(const std::string& link) const;

  // "file://" followed by the absolute path, percent-encoded where a URL needs it.
  static std::string FileLink(const std::string& absolutePath);

 private:
  bool AllowsFile(const std::string& encodedPath) const;
  std::vector<std::string> allowedFiles_;  // normalised absolute paths
};

}  // namespace Plumwick
