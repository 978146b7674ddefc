/*
 * Prints log lines at or above the current level to stderr and hands each line, printed or not, to
 * the registered sinks. One mutex guards the level, the sinks and the next id, so several threads
 * may log at once. Sinks run while it is held and it is not recursive, so a sink must not log or
 * add or remove sinks itself.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {
struct LogState {
  std::mutex mutex;
  LogLevel level = LogLevel::Info;
  int nextId = 1;
  std::vector<std::pair<int, Log::Sink>> sinks;
};
// Built on first use, so that logging works even while other files' statics are being initialised.
LogState& State() {
  static LogState state;
  return state;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warn";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Tagged(LogLevel level, std::string_view tag, std::string_view text) {
  std::string line;
  line.reserve(tag.size() + text.size() + 3);
  line.append("[").append(tag).append("] ").append(text);
  Write(level, line);
}

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (level >= s.level) {
    // The precision is passed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
  for (auto& [id, sink] : s.sinks) sink(level, text);
}

void Log::SetLevel(LogLevel level) { std::lock_guard lock(State().mutex); State().level = level; }
LogLevel Log::Level() { std::lock_guard lock(State().mutex); return State().level; }

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.emplace_back(s.nextId, std::move(sink));
  // Ids only count up, so a removed sink's id is not handed out again.
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](auto& entry) { return entry.first == id; });
}

// Matches the exact lower-case names; without a match, out keeps its value.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
  for (auto level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error}) {
    if (name == LevelName(level)) { out = level; return true; }
  }
  return false;
}

}  // namespace engine
