#pragma once
// An app script: one command per line, '#' starts a comment, coordinates are window pixels
// from the top-left (as in a screenshot). Parse() checks every line up front, so a script
// with a typo fails before it runs, naming the line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;

  float Number(size_t i) const;  // args[i], already checked to be a number by Parse
  const std::string& Text(size_t i) const { return args.at(i); }
};

class Script {
 public:
  // Returns nullopt and sets error to "script:LINE: reason" for the first bad line.
  static std::optional<Script> Parse(std::string_view text, std::string& error);
  const std::vector<ScriptCommand>& commands() const { return commands_; }

 private:
  std::vector<ScriptCommand> commands_;
};

}  // namespace engine
