#include "engine/app/Script.h"

#include <cstdlib>
#include <map>

#include "engine/core/NumberText.h"

namespace engine {
namespace {

// Argument kinds: w = word (key, file...), O = object name or path (may hold spaces,
// "ScrollRectImage/Image 3/playButton"), t = rest of the line as text, a = optional word
// "absent", s = active state, p = touch phase; the rest are numbers (NumberKinds).
struct Signature {
  const char* kinds;
};

// A line longer than this is refused before it is split: no command needs more, and a
// runaway line must never cost more than its bytes.
constexpr size_t kLongestLine = 4096;

const std::map<std::string, Signature, std::less<>>& Signatures() {
  static const std::map<std::string, Signature, std::less<>> table = {
      {"wait", {"d"}},        {"frames", {"N"}},          {"tap", {"xx"}},
      {"press", {"xx"}},      {"move", {"xx"}},           {"release", {"xx"}},
      {"drag", {"xxxxd"}},    {"touch", {"fpxx"}},        {"wheel", {"y"}},
      {"key", {"w"}},         {"key-down", {"w"}},        {"key-up", {"w"}},
      {"click", {"O"}},       {"tap-in", {"Orr"}},
      {"drag-in", {"Orrrrd"}}, {"screenshot", {"w"}},     {"dump", {"w"}},
      {"lowmemory", {""}},    {"pause", {""}},            {"resume", {""}},
      {"quit", {""}},         {"expect-scene", {"w"}},    {"expect-object", {"Os"}},
      {"expect-pref", {"wt"}}, {"expect-file", {"wa"}},   {"expect-pixel", {"xxccco"}},
      {"expect-pixel-in", {"Orrccco"}}, {"expect-log", {"t"}},
      {"expect-text", {"wt"}},
  };
  return table;
}

// x = window pixels, d = seconds, N = frames, f = finger, r = fraction of an object (past
// its edges too, for drags that leave it), c = colour channel, o = optional tolerance,
// y = wheel steps.
std::optional<NumberLimits> NumberKind(char kind) {
  switch (kind) {
    case 'x': return NumberLimits{-100000, 100000};
    case 'd': return NumberLimits{0, 1000000};
    case 'N': return NumberLimits{0, 1000000, true};
    case 'f': return NumberLimits{0, 9, true};
    case 'r': return NumberLimits{-10, 10};
    case 'c': case 'o': return NumberLimits{0, 255, true};
    case 'y': return NumberLimits{-1000, 1000};
    default: return std::nullopt;
  }
}

// "0.5" is a coordinate, never part of an object's name.
bool IsFraction(const std::string& word) {
  return word.find('.') != std::string::npos && ReadNumber(word, {-1e300, 1e300}).has_value();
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

// Joins the leading words that make up the object so that the words after it fit the rest
// of the signature: the longest object first (the optional argument left out), then one
// word shorter for the optional argument. Only those two splits can fit, so a line is read
// in time linear in its length. A number with a decimal point always starts the arguments
// (write fractions as 0.5, 1.0). When none fits, why says what was wrong with the first.
bool JoinObjectWords(const Signature& sig, std::vector<std::string>& words, std::string& why) {
  const std::string_view after(sig.kinds + 1);
  const size_t optional = after.empty() || (after.back() != 'o' && after.back() != 'a') ? 0 : 1;
  for (size_t trailing = after.size() - optional; trailing <= after.size(); ++trailing) {
    if (words.size() < trailing + 2) return false;
    const size_t last = words.size() - 1 - trailing;  // the object is words[1..last]
    bool fraction = false;
    std::string object = words[1];
    for (size_t i = 2; i <= last && !fraction; ++i) {
      fraction = IsFraction(words[i]);
      object += " " + words[i];
    }
    if (fraction) continue;
    std::vector<std::string> trial{words[0], std::move(object)};
    trial.insert(trial.end(), words.begin() + static_cast<long>(last) + 1, words.end());
    ScriptCommand probe;
    std::string trialWhy;
    if (Check(sig, trial, {}, probe, trialWhy)) {
      words = std::move(trial);
      return true;
    }
    if (why.empty()) why = trialWhy;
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
    if (const auto limits = NumberKind(kind)) {
      if (!ReadNumber(word, *limits)) {
        why = "bad argument '" + word + "' (wants " + DescribeLimits(*limits) + ")";
        return false;
      }
    }
    switch (kind) {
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
    if (line.size() > kLongestLine) {
      error = Where(lineNumber) + "the line is longer than " + std::to_string(kLongestLine) + " characters";
      return std::nullopt;
    }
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
    if (it->second.kinds[0] == 'O' && !JoinObjectWords(it->second, words, why)) {
      error = Where(lineNumber) + words[0] + ": " + (words.size() < 2 ? "missing object" : why.empty() ? "bad arguments" : why);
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
