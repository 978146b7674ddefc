// The folder graph points one way: a file may include its own folder and the folders below
// it, never one above it or beside it. Read from every #include under src/, so an arrow
// against the order fails here with the file and line that drew it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Lowest first. Folders of one level are beside each other and may not include each other:
// the activities (the shell's menus among them) never name one another, nor do ads and share;
// both of those name no activity.
const std::vector<std::vector<std::string>> kLevels = {
    {"engine"},
    {"platform"},
    {"common"},
    {"ui"},
    {"ads", "share"},
    {"shell", "paint", "glow", "fireworks", "pairs", "colorbynumber"},
    {"app"},
};

// Inside color by number the same holds one folder deeper, lowest first.
const std::vector<std::string> kColorByNumberOrder = {"framework", "levels", "game", "library"};

std::optional<size_t> LevelOf(const std::string& folder) {
  for (size_t i = 0; i < kLevels.size(); ++i)
    if (std::ranges::find(kLevels[i], folder) != kLevels[i].end()) return i;
  return std::nullopt;
}

std::optional<size_t> ColorByNumberLevelOf(const std::string& folder) {
  const auto it = std::ranges::find(kColorByNumberOrder, folder);
  if (it == kColorByNumberOrder.end()) return std::nullopt;
  return static_cast<size_t>(it - kColorByNumberOrder.begin());
}

// "paint/DrawManager.h" -> {"paint", "DrawManager.h"}.
std::vector<std::string> Folders(const fs::path& path) {
  std::vector<std::string> parts;
  for (const auto& part : path) parts.push_back(part.string());
  return parts;
}

// Why `from` (a path under src/) may not include `target`, or nothing when it may.
std::optional<std::string> Refusal(const fs::path& from, const std::string& target) {
  const auto a = Folders(from);
  const auto b = Folders(target);
  if (a.size() < 2) return std::nullopt;
  const auto fromLevel = LevelOf(a[0]);
  if (!fromLevel) return a[0] + "/ has no place in the folder order";
  if (b.size() < 2) return std::nullopt;  // a file beside src/'s own: none today
  const auto toLevel = LevelOf(b[0]);
  if (!toLevel) return "includes " + target + ", outside the folder order";
  if (a[0] == b[0]) {
    if (a[0] != "colorbynumber" || a.size() < 3 || b.size() < 3) return std::nullopt;
    const auto inner = ColorByNumberLevelOf(a[1]);
    const auto innerTarget = ColorByNumberLevelOf(b[1]);
    if (!inner || !innerTarget) return "colorbynumber/" + (inner ? b[1] : a[1]) + "/ has no place in its order";
    if (*innerTarget > *inner || (*innerTarget == *inner && a[1] != b[1]))
      return "colorbynumber/" + a[1] + " includes " + target + ", which is above it";
    return std::nullopt;
  }
  if (*toLevel > *fromLevel) return a[0] + " includes " + target + ", which is above it";
  if (*toLevel == *fromLevel) return a[0] + " includes " + target + ", which is beside it";
  return std::nullopt;
}

bool IsSource(const fs::path& path) {
  const auto ext = path.extension();
  return ext == ".h" || ext == ".cpp";
}

// Every arrow against the order under root, as "src/FILE:LINE: why".
std::vector<std::string> Violations(const fs::path& root) {
  static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  static const std::regex angled(R"re(^\s*#\s*include\s*<(SDL[^>]*)>)re");
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    const fs::path relative = fs::relative(entry.path(), root);
    const bool inBackend = relative.string().starts_with("engine/backend/");
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      std::optional<std::string> why;
      if (std::regex_search(line, m, quoted))
        why = Refusal(relative, m[1].str());
      else if (std::regex_search(line, m, angled) && !inBackend)
        why = "includes <" + m[1].str() + ">: only engine/backend/ talks to SDL";
      if (why) found.push_back("src/" + relative.string() + ":" + std::to_string(number) + ": " + *why);
    }
  }
  std::ranges::sort(found);
  return found;
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

}  // namespace

TEST(architecture, include_order) {
  const std::vector<std::string> found = Violations(PLUMWICK_SOURCE_DIR);
  std::string all;
  for (const auto& v : found) all += v + "\n";
  EXPECT_TRUE(found.empty()) << all;
}

// The reader itself: each kind of wrong arrow is caught and named; the right ones pass.
TEST(architecture, include_order_catches_each_wrong_arrow) {
  testsupport::TempDir dir;
  const fs::path src = dir.path();
  Write(src / "paint/Good.cpp",
        "#include \"paint/Good.h\"\n#include \"ui/UiFactory.h\"\n#include \"common/Line.h\"\n"
        "#include <SDL2/SDL.h>\n");
  Write(src / "engine/backend/sdl/Window.cpp", "#include <SDL2/SDL.h>\n#include \"engine/core/Object.h\"\n");
  Write(src / "ui/Kit.cpp", "// a kit file\n#include \"shell/GameManager.h\"\n");
  Write(src / "glow/Pen.cpp", "#include \"fireworks/Line.h\"\n");
  Write(src / "ads/Reward.cpp", "#include \"paint/DrawManager.h\"\n");
  Write(src / "colorbynumber/levels/LevelData.cpp",
        "#include \"colorbynumber/framework/Singleton.h\"\n#include \"colorbynumber/game/GameManager.h\"\n");
  Write(src / "engine/io/Paths.cpp", "#include \"platform/AppIdentity.h\"\n");
  Write(src / "toys/Ball.cpp", "#include \"engine/core/Object.h\"\n");
  const std::vector<std::string> expected = {
      "src/ads/Reward.cpp:1: ads includes paint/DrawManager.h, which is above it",
      "src/colorbynumber/levels/LevelData.cpp:2: colorbynumber/levels includes colorbynumber/game/GameManager.h, which is above it",
      "src/engine/io/Paths.cpp:1: engine includes platform/AppIdentity.h, which is above it",
      "src/glow/Pen.cpp:1: glow includes fireworks/Line.h, which is beside it",
      "src/paint/Good.cpp:4: includes <SDL2/SDL.h>: only engine/backend/ talks to SDL",
      "src/toys/Ball.cpp:1: toys/ has no place in the folder order",
      "src/ui/Kit.cpp:2: ui includes shell/GameManager.h, which is above it",
  };
  EXPECT_EQ(Violations(src), expected);
}
