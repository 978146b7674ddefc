/*
 * File helpers that report failure through their return value, using error_code overloads and
 * POSIX calls. Writing goes to a temporary file beside the target, which is synced and then
 * renamed over it, so a reader finds the old content or the new, not a mixture. Names of temporary
 * files carry the writer's process id, which lets a later write to the same target clear leftovers
 * of dead processes. MoveAside renames a file to a numbered copy and keeps only the newest few.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// Reads errno, so call it straight after the failing call, before another one can overwrite the
// value.
std::string ErrnoText(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Hidden (leading dot) and unique per process and call, so List() never shows it and two
// writers never share one.
std::string TempPathFor(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  const std::string name = "." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                           std::to_string(counter.fetch_add(1));
  return (target.parent_path() / name).string();
}

// write may accept only part of the data, so the loop goes on from the first unwritten byte.
bool WriteFully(int fd, std::span<const uint8_t> bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    // A signal arrived before anything was written; trying again loses nothing.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A write killed between creating its temporary file and the rename leaves that file behind.
// Removes the leftovers of this target whose writer process no longer exists.
void RemoveStaleTemps(const fs::path& target) {
  const std::string prefix = "." + target.filename().string() + ".tmp";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(target.parent_path().empty() ? "." : target.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // Parsing stops at the dash: ".save.dat.tmp4242-3" gives 4242. A name without a number gives 0
    // and is skipped below.
    const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    // Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH proves it is
    // gone; EPERM means it runs under another user, so its file stays.
    if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    fs::remove(entry.path(), ec);
  }
}

// The numbers N of the copies "<prefix>N" kept aside in folder, ascending.
std::vector<long> KeptAsideNumbers(const fs::path& folder, const std::string& prefix) {
  std::vector<long> numbers;
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!it->is_regular_file(ec) || name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    // Nine digits at most keep the number within even a 32-bit long.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos || digits.size() > 9) continue;
    numbers.push_back(std::strtol(name.c_str() + prefix.size(), nullptr, 10));
  }
  // Sorts by value, so 10 comes after 9, and the caller can take the last as the highest.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::CreateDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories returns false for a folder that was already there, so success is judged by
  // whether the folder exists now.
  return DirectoryExists(path);
}

bool Files::Delete(const std::string& path) {
  std::error_code ec;
  return Exists(path) && fs::remove(path, ec);
}

bool Files::DeleteDirectory(const std::string& path) {
  std::error_code ec;
  if (!DirectoryExists(path)) return false;
  fs::remove_all(path, ec);
  return !ec;
}

std::vector<std::string> Files::List(const std::string& folder, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  const std::string glob(pattern);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    // FNM_PERIOD keeps a leading wildcard from matching a dot, so "*" passes over hidden files,
    // including the temporary ones written here.
    if (::fnmatch(glob.c_str(), name.c_str(), FNM_PERIOD) == 0) names.push_back(name);
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes;
  // One read of the known size; then whatever remains (a file that grew, or a pipe whose
  // size is unknown) in chunks.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // Clears the error flags of a failed seek or tellg, which would make the following reads fail.
  in.clear();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // Drops the zero-filled tail if the file turned out shorter than its measured size.
    bytes.resize(static_cast<size_t>(in.gcount()));
  }
  char chunk[1 << 16];
  // The last, partly filled chunk makes read fail but still has a gcount above 0, so it is
  // appended before the loop ends.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    bytes.insert(bytes.end(), chunk, chunk + in.gcount());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
  auto bytes = ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  const fs::path target(path);
  if (DirectoryExists(path)) {
    SetError(error, "Cannot write " + path + ": it is a folder");
    return false;
  }
  const std::string temp = TempPathFor(target);
  // The temporary file sits in the target's folder because rename cannot cross file systems.
  // O_EXCL refuses a name that already exists.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    SetError(error, ErrnoText("Cannot create a file next to", path));
    return false;
  }
  bool ok = WriteFully(fd, bytes);
  // The text is built at once, since close and unlink below may change errno.
  std::string reason = ok ? "" : ErrnoText("Cannot write", path);
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    reason = ErrnoText("Cannot flush", path);
  }
  // close runs even after a failure so the descriptor is not leaked, but the first error's reason
  // is kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    reason = ErrnoText("Cannot close", path);
  }
  // rename replaces an existing target in one step; until then the old file is untouched.
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    reason = ErrnoText("Cannot replace", path);
  }
  if (!ok) {
    ::unlink(temp.c_str());
    SetError(error, reason);
    return false;
  }
  RemoveStaleTemps(target);
  SyncFolder(target.parent_path());
  return true;
}

bool Files::WriteAllText(const std::string& path, std::string_view text, std::string* error) {
  return WriteAllBytes(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error);
}

std::optional<std::string> Files::MoveAside(const std::string& path, const std::string& suffix) {
  if (!Exists(path)) return std::nullopt;
  const fs::path target(path);
  const std::string prefix = target.filename().string() + suffix + ".";
  std::vector<long> kept = KeptAsideNumbers(target.parent_path(), prefix);
  // Counts on from the highest number left, not from how many there are: copies 4 and 5 lead to 6.
  const long next = kept.empty() ? 1 : kept.back() + 1;
  const std::string aside = path + suffix + "." + std::to_string(next);
  if (::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  kept.push_back(next);
  // Deletes from the oldest: if kKeptAside were 3, five copies would lose the first two. Adding on
  // the left avoids an unsigned subtraction that would wrap when there are fewer copies than the
  // limit.
  for (size_t i = 0; i + kKeptAside < kept.size(); ++i)
    ::unlink((path + suffix + "." + std::to_string(kept[i])).c_str());
  return aside;
}

}  // namespace engine
