#pragma once
// Folders tests work in: the built assets, and a fresh temporary folder per test.
#include <filesystem>
#include <string>

namespace testsupport {

inline std::filesystem::path AssetsDir() { return PLUMWICK_TEST_ASSETS; }

// A new empty folder under the system temp dir, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
