/*
 * Judges a link by its scheme prefix and, for a file link, decodes the path and looks it up among
 * the paths given at construction. Both sides go through the same normalisation, so they compare
 * as plain strings. FileLink works the other way: it escapes a path so that decoding the link
 * gives the same bytes back.
 */
#include "platform/LinkPolicy.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace Plumwick {
namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::string Normalise(const std::string& path) {
  std::error_code ec;
  // Resolves symlinks and ".." parts, and accepts a path whose tail does not exist. An error gives
  // an empty string, which callers treat as no match.
  auto canonical = std::filesystem::weakly_canonical(path, ec);
  return ec ? std::string() : canonical.string();
}

bool HasUnsafeCharacters(const std::string& link) {
  // With a signed char, UTF-8 bytes from 0x80 up would be negative and count as control
  // characters.
  return std::any_of(link.begin(), link.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// nullopt for a malformed escape or an encoded NUL.
std::optional<std::string> PercentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') { out += s[i]; continue; }
    // Two digits must follow the sign: in "%4" i + 2 equals the size, so it is refused.
    if (i + 2 >= s.size()) return std::nullopt;
    int hi = HexValue(s[i + 1]), lo = HexValue(s[i + 2]);
    // A decoded NUL would cut the path short in system calls that take C strings.
    if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
    // "%2F" gives 2 * 16 + 15 = 47, the slash.
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

bool IsUnreservedInPath(unsigned char c) {
  return std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
}

}  // namespace

LinkPolicy::LinkPolicy(std::vector<std::string> allowedFiles) {
  for (auto& file : allowedFiles)
    if (auto normal = Normalise(file); !normal.empty()) allowedFiles_.push_back(normal);
}

bool LinkPolicy::Allows(const std::string& link) const {
  if (link.empty() || HasUnsafeCharacters(link)) return false;
  if (StartsWith(link, "https://")) return link.size() > 8;
  if (StartsWith(link, "market://")) return link.size() > 9;
  if (StartsWith(link, "file://")) return AllowsFile(link.substr(7));
  return false;
}

bool LinkPolicy::AllowsFile(const std::string& encodedPath) const {
  auto path = PercentDecode(encodedPath);
  if (!path || path->empty() || path->front() != '/') return false;
  const std::string normal = Normalise(*path);
  return !normal.empty() && std::find(allowedFiles_.begin(), allowedFiles_.end(), normal) != allowedFiles_.end();
}

std::string LinkPolicy::FileLink(const std::string& absolutePath) {
  static const char* hex = "0123456789ABCDEF";
  std::string link = "file://";
  for (unsigned char c : absolutePath) {
    if (IsUnreservedInPath(c)) {
      link += static_cast<char>(c);
    } else {
      // A space is 0x20: high half 2, low half 0, written "%20". A "%" in the path is escaped too,
      // so it cannot be read back as an escape.
      link += '%';
      link += hex[c >> 4];
      link += hex[c & 15];
    }
  }
  return link;
}

}  // namespace Plumwick
