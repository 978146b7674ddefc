#pragma once
// Files and log lines of the platform tests: fixtures written to a folder, what a fake program
// recorded, and the log lines a step wrote.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace platformtest {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LogLines {
 public:
  LogLines() : id_(engine::Log::AddSink([this](engine::LogLevel, std::string_view l) { lines.emplace_back(l); })) {}
  ~LogLines() { engine::Log::RemoveSink(id_); }
  bool Has(const std::string& line) const {
    for (auto& l : lines)
      if (l == line) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

}  // namespace platformtest
