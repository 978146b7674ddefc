#pragma once
// Logging: levels, an optional tag, to stderr. Tests capture lines through a sink.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view line)>;

  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warn(std::string_view text) { Write(LogLevel::Warn, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  // Tagged lines read "[Tag] text", the way color by number tags its lines.
  static void Tagged(LogLevel level, std::string_view tag, std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lines below this level are not printed (they still reach a sink).
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  // Adds a listener (scripts' expect-log, tests); returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static bool ParseLevel(std::string_view name, LogLevel& out);
};

}  // namespace engine
