#include "app/FreshData.h"

#include <filesystem>
#include <fnmatch.h>
#include <string_view>

#include "share/ShareManager.h"

namespace Plumwick {
namespace {

namespace fs = std::filesystem;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// What the app writes at the top of its data folder. The folders are the app's own, made and
// named by it, so what they hold goes with them.
bool IsAppEntry(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  std::error_code ec;
  const fs::file_status status = entry.symlink_status(ec);
  if (ec) return false;
  if (fs::is_directory(status)) return name == "MyCreation" || name == "SaveFiles" || name == "cache";
  if (!fs::is_regular_file(status)) return false;
  return name == "settings.json" || StartsWith(name, "settings.json.corrupt") || StartsWith(name, ".settings.json.tmp") ||
         ::fnmatch(ShareManager::ShareFilePattern, name.c_str(), FNM_PERIOD) == 0;  // left by earlier versions
}

}  // namespace

bool EmptyDataFolder(const std::string& folder, std::string& error) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(folder, ec))) return true;
  if (!fs::is_directory(fs::symlink_status(folder, ec))) {
    error = "--fresh-data refuses " + folder + ": it is not a folder";
    return false;
  }
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsAppEntry(*it)) continue;
    error = "--fresh-data refuses to empty " + folder + ": it holds " + it->path().filename().string() +
            ", which is not the app's; name a folder of its own";
    return false;
  }
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) fs::remove_all(it->path(), ec);
  if (ec) {
    error = "--fresh-data cannot empty " + folder + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace Plumwick
