/*
 * Finds the user's pictures folder and saves PNG files into album folders under it. PicturesFolder
 * tries the environment, then the user-dirs file, then a default; its result is meant for the
 * constructor. SaveImage checks the names, creates the album, picks an unused file name and
 * writes, reporting the first failure through its error text.
 */
#include "platform/DesktopMediaGallery.h"

#include <cstdlib>
#include <fstream>

#include "engine/io/Files.h"

namespace Plumwick {
namespace {

// An unset variable and an empty one look the same to the callers.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool IsPathComponent(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// The value of one user-dirs.dirs line, XDG_PICTURES_DIR="$HOME/Pictures": shell quoting
// with backslash escapes, relative to $HOME or absolute. Empty for any other form.
std::string UserDirValue(const std::string& line, const std::string& home) {
  static const std::string key = "XDG_PICTURES_DIR=\"";
  const size_t start = line.find_first_not_of(" \t");
  // The key must be the first thing after any blanks, so a line commented out with # does not
  // match.
  if (start == std::string::npos || line.compare(start, key.size(), key) != 0) return "";
  std::string value;
  bool closed = false;
  for (size_t i = start + key.size(); i < line.size() && !closed; ++i) {
    // An escaped character is taken literally, so \" adds a quote to the value and does not end
    // it.
    if (line[i] == '\\' && i + 1 < line.size()) value += line[++i];
    else if (line[i] == '"') closed = true;
    else value += line[i];
  }
  if (!closed) return "";
  // $HOME must be a whole path component: with home /home/me, "$HOME/Art" gives /home/me/Art,
  // while "$HOMEWORK" falls through and yields empty.
  if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
    return home.empty() ? "" : home + value.substr(5);
  return value.rfind('/', 0) == 0 ? value : "";
}

std::string FromUserDirs(const std::string& home) {
  std::string config = Env("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored in favour of the default under home.
  if (config.empty() || config.front() != '/') config = home.empty() ? "" : home + "/.config";
  if (config.empty()) return "";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string found;
  // Reading goes on to the end, so the last valid entry wins, as it would if a shell ran the file.
  for (std::string line; std::getline(in, line);)
    if (std::string value = UserDirValue(line, home); !value.empty()) found = value;
  return found;
}

}  // namespace

DesktopMediaGallery::DesktopMediaGallery(std::string picturesFolder) : picturesFolder_(std::move(picturesFolder)) {}

std::string DesktopMediaGallery::PicturesFolder() {
  if (std::string direct = Env("XDG_PICTURES_DIR"); !direct.empty() && direct.front() == '/') return direct;
  const std::string home = Env("HOME");
  if (std::string configured = FromUserDirs(home); !configured.empty()) return configured;
  return home.empty() ? "" : home + "/Pictures";
}

std::optional<std::string> DesktopMediaGallery::SaveImage(std::span<const uint8_t> png, const std::string& album,
                                                          const std::string& fileName, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (picturesFolder_.empty()) return fail("There is no pictures folder (HOME is not set)");
  // Checked before any path is built, because both names are joined into it as they stand.
  if (!IsPathComponent(album) || !IsPathComponent(fileName)) return fail("Not a valid picture name: " + fileName);
  const std::string folder = picturesFolder_ + "/" + album;
  if (!engine::Files::CreateDirectory(folder)) return fail("Cannot create the album folder " + folder);
  std::string path = folder + "/" + fileName + ".png";
  // An existing picture is never chosen as the target: if "Cat.png" is taken the next tries are
  // "Cat (2).png" and "Cat (3).png". A folder of that name counts as taken too.
  for (int copy = 2; engine::Files::Exists(path) || engine::Files::DirectoryExists(path); ++copy)
    path = folder + "/" + fileName + " (" + std::to_string(copy) + ").png";
  std::string reason;
  if (!engine::Files::WriteAllBytes(path, png, &reason)) return fail(reason);
  return path;
}

}  // namespace Plumwick
