#pragma once
// What the share tests have in common: a local time, files in and out, captured log lines,
// environment variables set for one test, frames of a fixed step.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace sharetest {

namespace fs = std::filesystem;

inline std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

inline void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every entry of a folder, hidden ones too, by name.
inline std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The file a program started elsewhere writes, waited for up to five seconds.
inline std::optional<std::string> AwaitFile(const fs::path& path) {
  for (int i = 0; i < 500; ++i) {
    if (fs::exists(path)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let the writer finish
      return ReadFile(path);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

class LogLines {
 public:
  LogLines() : id_(engine::Log::AddSink([this](engine::LogLevel, std::string_view l) { lines.emplace_back(l); })) {}
  ~LogLines() { engine::Log::RemoveSink(id_); }
  LogLines(const LogLines&) = delete;
  bool Contains(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

// Sets (or, with nullptr, unsets) an environment variable until the object goes.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
    else ::unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

inline void Frames(engine::Engine& engine, int count, float step = 0.02f) {
  for (int i = 0; i < count; ++i) {
    engine.BeginFrame(step);
    engine.EndFrame();
    engine::Input::state().BeginFrame();
  }
}

}  // namespace sharetest
