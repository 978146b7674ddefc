#include "engine/app/Script.h"

#include <charconv>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

// Argument kinds: n = number, w = word (key, file...), O = object name or path (may hold
// spaces, "ScrollRectImage/Image 3/playButton"), t = rest of the line as text,
// f = whole number, o = optional number, a = optional word "absent", s = active state,
// p = touch phase.
struct Signature {
  const char* kinds;
};

const std::map<std::string, Signature, std::less<>>& Signatures() {
  static const std::map<std::string, Signature, std::less<>> table = {
      {"wait", {"n"}},        {"frames", {"n"}},          {"tap", {"nn"}},
      {"press", {"nn"}},      {"move", {"nn"}},           {"release", {"nn"}},
      {"drag", {"nnnnn"}},    {"touch", {"fpnn"}},        {"wheel", {"n"}},
      {"key", {"w"}},         {"key-down", {"w"}},        {"key-up", {"w"}},
      {"click", {"O"}},           {"tap-in", {"Onn"}},
      {"drag-in", {"Onnnnn"}}, {"screenshot", {"w"}},     {"dump", {"w"}},
      {"lowmemory", {""}},    {"pause", {""}},            {"resume", {""}},
      {"quit", {""}},         {"expect-scene", {"w"}},    {"expect-object", {"Os"}},
      {"expect-pref", {"wt"}}, {"expect-file", {"wa"}},   {"expect-pixel", {"nnnnno"}},
      {"expect-pixel-in", {"Onnnnno"}}, {"expect-log", {"t"}},
  };
  return table;
}

bool IsNumber(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return end && *end == '\0';
}

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

// The line after its first n words, without the blanks that lead it.
std::string_view RestAfterWords(std::string_view line, size_t n) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  size_t i = 0;
  for (size_t word = 0; word <= n; ++word) {
    while (i < line.size() && blank(line[i])) ++i;
    if (word == n) break;
    while (i < line.size() && !blank(line[i])) ++i;
  }
  return line.substr(i);
}

bool Check(const Signature& sig, const std::vector<std::string>& words, std::string_view rest,
           ScriptCommand& cmd, std::string& why);

// Joins the leading words that make up the object, longest first, so that the words after
// it fit the rest of the signature; when both fit, the optional argument is left out. A
// number with a decimal point always starts the arguments (write fractions as 0.5, 1.0).
bool JoinObjectWords(const Signature& sig, std::vector<std::string>& words) {
  for (size_t count = words.size() - 1; count >= 1 && words.size() > 1; --count) {
    std::vector<std::string> trial{words[0]};
    std::string object = words[1];
    bool fraction = false;  // "0.5" is a coordinate, never part of a name
    for (size_t i = 2; i <= count; ++i) {
      fraction |= IsNumber(words[i]) && words[i].find('.') != std::string::npos;
      object += " " + words[i];
    }
    if (fraction) continue;
    trial.push_back(object);
    trial.insert(trial.end(), words.begin() + static_cast<long>(count) + 1, words.end());
    ScriptCommand probe;
    std::string why;
    if (Check(sig, trial, {}, probe, why)) {
      words = std::move(trial);
      return true;
    }
  }
  return false;
}

std::string Where(int line) { return "script:" + std::to_string(line) + ": "; }

// Checks words against a signature; on success fills the command's arguments.
bool Check(const Signature& sig, const std::vector<std::string>& words, std::string_view rest,
           ScriptCommand& cmd, std::string& why) {
  std::string_view kinds = sig.kinds;
  size_t w = 1;
  for (size_t k = 0; k < kinds.size(); ++k) {
    char kind = kinds[k];
    if (kind == 't') {
      if (rest.empty()) { why = "missing text"; return false; }
      cmd.args.emplace_back(rest);
      return true;
    }
    bool optional = kind == 'o' || kind == 'a';
    if (w >= words.size()) {
      if (optional) return true;
      why = "missing argument " + std::to_string(k + 1);
      return false;
    }
    const std::string& word = words[w++];
    bool ok = true;
    switch (kind) {
      case 'n': case 'o': ok = IsNumber(word); break;
      case 'f': ok = IsNumber(word) && word.find('.') == std::string::npos; break;
      case 's': ok = word == "active" || word == "inactive" || word == "absent"; break;
      case 'a': ok = word == "absent"; break;
      case 'p': ok = word == "down" || word == "move" || word == "up"; break;
      default: break;
    }
    if (!ok) { why = "bad argument '" + word + "'"; return false; }
    cmd.args.push_back(word);
  }
  if (w < words.size()) { why = "too many arguments"; return false; }
  return true;
}

}  // namespace

float ScriptCommand::Number(size_t i) const { return std::strtof(args.at(i).c_str(), nullptr); }

std::optional<Script> Script::Parse(std::string_view text, std::string& error) {
  Script script;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    auto words = SplitWords(line);
    if (words.empty()) continue;
    auto it = Signatures().find(words[0]);
    if (it == Signatures().end()) {
      error = Where(lineNumber) + "unknown command '" + words[0] + "'";
      return std::nullopt;
    }
    ScriptCommand cmd{lineNumber, words[0], {}};
    // Free text (expect-log TEXT, expect-pref KEY VALUE) keeps its inner spaces.
    std::string_view rest;
    if (size_t textAt = std::string_view(it->second.kinds).find('t'); textAt != std::string_view::npos)
      rest = RestAfterWords(line, textAt + 1);
    std::string why;
    if (it->second.kinds[0] == 'O' && !JoinObjectWords(it->second, words)) {
      error = Where(lineNumber) + words[0] + ": " + (words.size() < 2 ? "missing object" : "bad arguments");
      return std::nullopt;
    }
    if (!Check(it->second, words, rest, cmd, why)) {
      error = Where(lineNumber) + words[0] + ": " + why;
      return std::nullopt;
    }
    script.commands_.push_back(std::move(cmd));
  }
  return script;
}

}  // namespace engine
