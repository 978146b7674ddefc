#pragma once
// A font face: a font file, shared by every Text that uses it. Default() is the app's friendly
// rounded face (Quicksand, else DejaVu Sans, found through the system's font lookup).
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

class Font {
 public:
  explicit Font(std::string path);
  static std::shared_ptr<Font> Default();
  static std::shared_ptr<Font> DefaultBold();
  // The first family of the list the system has (e.g. {"Quicksand", "DejaVu Sans"}); null if
  // none.
  static std::shared_ptr<Font> FromFamilies(std::initializer_list<std::string_view> families, bool bold = false);

  const std::string& path() const { return path_; }
  int id() const { return id_; }  // distinct per face, for caches

 private:
  std::string path_;
  int id_;
};

}  // namespace engine::ui
