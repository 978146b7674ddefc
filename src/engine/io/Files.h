#pragma once
// File and folder operations used by the app. Every write is atomic: the bytes go to a
// temporary file in the same folder, are flushed, then renamed over the target, so a crash
// or a full disk leaves the old file or the new one, never a torn one.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
 public:
  // Exists is for files; DirectoryExists for folders.
  static bool Exists(const std::string& path);
  static bool DirectoryExists(const std::string& path);
  static bool CreateDirectory(const std::string& path);  // with parents; true if it exists after
  static bool Delete(const std::string& path);
  static bool DeleteDirectory(const std::string& path);  // recursive
  // Files directly in a folder whose names match a glob pattern ("*.png"), sorted. Hidden
  // files (a leading dot, as the temporary files of a write in progress) are not listed.
  static std::vector<std::string> List(const std::string& folder, std::string_view pattern = "*");

  static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
  static std::optional<std::string> ReadAllText(const std::string& path);
  // Atomic replace (see above). On failure returns false, leaves any old file intact and,
  // when error is given, says why in a short sentence.
  static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, std::string* error = nullptr);
  static bool WriteAllText(const std::string& path, std::string_view text, std::string* error = nullptr);
  // Moves a file that cannot be read out of the way under a name of its own, "<path><suffix>.N"
  // ("settings.json.corrupt.1", then ".2", ...: one more than the highest kept), so that a
  // second bad file never replaces the first. Only the newest kKeptAside copies of one file
  // stay; older ones are deleted. Returns the path it was kept as; nothing when the file is
  // not there or cannot be moved (then it is left where it was).
  static constexpr int kKeptAside = 5;
  static std::optional<std::string> MoveAside(const std::string& path, const std::string& suffix);
};

}  // namespace engine
