/*
 * Turns the argument list into an AppOptions, or into a request for help, the version or an error
 * message. Plain switches are handled in the loop of ParseCommandLine; options that take a value
 * are looked up in one table, whose setters check the text, store it and return an empty string or
 * the reason for refusing. The first refusal ends the parsing. The same limits and language list
 * feed the checks, the error texts and parts of the usage text, so they stay in step.
 */
#include "app/CommandLine.h"

#include <functional>
#include <map>

#include "common/Language.h"
#include "engine/core/NumberText.h"

namespace Plumwick {
namespace {

// The limits are part of each option's error, so a refused value says what would do.
constexpr engine::NumberLimits kWindowSide{64, 16384, true};
constexpr engine::NumberLimits kFrameStep{0.0001, 1};  // a smaller step never reaches a second
constexpr engine::NumberLimits kRunSeconds{0, 1000000};
// The top is 2^32 - 1, the largest 32-bit unsigned value, so the cast in --seed keeps the number
// as given.
constexpr engine::NumberLimits kSeed{0, 4294967295.0, true};

// A double holds every whole number up to 1e15 exactly, as that is below 2^53, and a 64-bit long
// has room for it. On failure out keeps the caller's value.
bool ToInt(const std::string& s, long& out) {
  const auto value = engine::ReadNumber(s, {-1e15, 1e15, true});
  if (value) out = static_cast<long>(*value);
  return value.has_value();
}

// Each shipped code brings its own trailing space and the pseudo-language closes the list, so no
// space is left at the end.
std::string LanguageCodes() {
  std::string codes;
  for (const Language::Shipped& l : Language::All()) codes += std::string(l.code) + " ";
  return codes + Language::Pseudo;
}

using Setter = std::function<std::string(AppOptions&, const std::string&)>;  // "" = ok

// Built on the first call and shared after that. The setters capture nothing and write only to the
// AppOptions they are passed, so one parse leaves no trace in the next.
const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> options = {
      {"--window", [](AppOptions& o, const std::string& v) -> std::string {
         // For 1080x1920 the x is at 4, so the sides are characters 0 to 3 and those from 5 on.
         const size_t x = v.find('x');
         const auto w = engine::ReadNumber(v.substr(0, x), kWindowSide);
         // Without an x the height must not be read: npos + 1 wraps to 0, so 800 would pass as
         // 800x800.
         const auto h = x == std::string::npos ? std::nullopt : engine::ReadNumber(v.substr(x + 1), kWindowSide);
         if (!w || !h)
           return "--window wants WIDTHxHEIGHT, each " + engine::DescribeLimits(kWindowSide) + ", e.g. 1080x1920";
         // Stored only after both sides have passed, so width and height are set together.
         // App::Start relies on this when it tests the width alone.
         o.width = static_cast<int>(*w);
         o.height = static_cast<int>(*h);
         return "";
       }},
      {"--data-dir", [](AppOptions& o, const std::string& v) { o.dataDir = v; return std::string(); }},
      {"--assets", [](AppOptions& o, const std::string& v) { o.assetsDir = v; return std::string(); }},
      {"--scene", [](AppOptions& o, const std::string& v) { o.scene = v; return std::string(); }},
      {"--script", [](AppOptions& o, const std::string& v) { o.script = v; return std::string(); }},
      {"--screenshot", [](AppOptions& o, const std::string& v) { o.screenshot = v; return std::string(); }},
      {"--select", [](AppOptions& o, const std::string& v) -> std::string {
         // For full:2 the colon is at 4, the kind is full and the ID text is 2. Without a colon
         // the kind is the whole text, and the tests below refuse it.
         size_t colon = v.find(':');
         long id = -1;
         std::string kind = v.substr(0, colon);
         // A level ID is a name, so it is kept as text. With nothing after the colon this branch
         // is skipped, and level then fails as an unknown kind below.
         if (kind == "level" && colon != std::string::npos && colon + 1 < v.size()) {
           o.selectKind = kind;
           o.selectLevel = v.substr(colon + 1);
           return "";
         }
         // The colon is tested first, because the ID text is cut out behind it. The upper bound
         // keeps the cast to int in range; whether the list really has that picture is checked in
         // App::Start, once the catalog is read.
         if (colon == std::string::npos || (kind != "full" && kind != "empty" && kind != "glow") ||
             !ToInt(v.substr(colon + 1), id) || id < 0 || id > 100000)
           return "--select wants KIND:ID with KIND full, empty, glow or level, e.g. full:2 or level:fish";
         o.selectKind = kind;
         o.selectId = static_cast<int>(id);
         return "";
       }},
      {"--fixed-dt", [](AppOptions& o, const std::string& v) -> std::string {
         const auto dt = engine::ReadNumber(v, kFrameStep);
         if (!dt) return "--fixed-dt wants seconds per frame, " + engine::DescribeLimits(kFrameStep) + ", e.g. 0.02";
         o.fixedDt = static_cast<float>(*dt);
         return "";
       }},
      {"--seed", [](AppOptions& o, const std::string& v) -> std::string {
         const auto seed = engine::ReadNumber(v, kSeed);
         if (!seed) return "--seed wants " + engine::DescribeLimits(kSeed);
         o.seed = static_cast<unsigned>(*seed);
         return "";
       }},
      {"--quit-after", [](AppOptions& o, const std::string& v) -> std::string {
         const auto seconds = engine::ReadNumber(v, kRunSeconds);
         if (!seconds) return "--quit-after wants seconds, " + engine::DescribeLimits(kRunSeconds);
         o.quitAfter = static_cast<float>(*seconds);
         return "";
       }},
      {"--ads", [](AppOptions& o, const std::string& v) -> std::string {
         if (v != "house" && v != "off" && v != "sim" && v != "sim-nofill")
           return "--ads wants house, off, sim or sim-nofill";
         o.ads = v;
         return "";
       }},
      {"--lang", [](AppOptions& o, const std::string& v) -> std::string {
         // Match gives back the code to use, or an empty string when it knows none, which is
         // refused here.
         o.language = Language::Match(v);
         if (!o.language.empty()) return "";
         return "--lang wants one of " + LanguageCodes() + " (" + Language::Pseudo + ": every text in brackets)";
       }},
      {"--log-level", [](AppOptions& o, const std::string& v) -> std::string {
         if (v != "debug" && v != "info" && v != "warn" && v != "error")
           return "--log-level wants debug, info, warn or error";
         o.logLevel = v;
         return "";
       }},
  };
  return options;
}

}  // namespace

// Reads from left to right and stops at the first help, version or error: --help before an unknown
// option shows the help, after it the error. A repeated option keeps its last value. The list must
// not hold the program's name, since its first entry is already read as an option.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  auto fail = [&](std::string message) {
    result.action = CommandLineResult::Action::Error;
    result.message = std::move(message);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") { result.action = CommandLineResult::Action::Help; return result; }
    if (arg == "--version") { result.action = CommandLineResult::Action::Version; return result; }
    if (arg == "--headless") { result.options.headless = true; continue; }
    if (arg == "--fullscreen") { result.options.fullscreen = true; continue; }
    if (arg == "--fresh-data") { result.options.freshData = true; continue; }
    if (arg == "--check-texts") { result.options.checkTexts = true; continue; }
    auto it = ValueOptions().find(arg);
    if (it == ValueOptions().end()) return fail("unknown option '" + arg + "' (see --help)");
    // The next argument is the value whatever it looks like, so --scene --headless asks for a
    // scene called --headless.
    if (i + 1 >= args.size()) return fail(arg + " needs a value (see --help)");
    // The increment steps over the value, so the loop does not read it again as an option.
    if (std::string why = it->second(result.options, args[++i]); !why.empty()) return fail(why);
  }
  // Tested after the loop because the two options may come in either order.
  if (result.options.freshData && result.options.dataDir.empty())
    return fail("--fresh-data needs --data-dir, so that it never empties your own data folder");
  return result;
}

std::string UsageText(const std::vector<std::string>& sceneNames) {
  // The names, comma-separated, in lines that fit under the option's description.
  std::string scenes, line;
  for (size_t i = 0; i < sceneNames.size(); ++i) {
    std::string item = sceneNames[i] + (i + 1 < sceneNames.size() ? "," : "");
    // The comma is part of the item, so it cannot start a line. With 45 characters in the line,
    // "FireWorks," makes 45 + 1 + 10 = 56, over 52, and moves down. An item too long for any line
    // still goes onto an empty one whole.
    if (!line.empty() && line.size() + 1 + item.size() > 52) {
      scenes += line + "\n                          ";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + item;
  }
  // The loop moves a line out only when the next name does not fit, so the last one is still
  // waiting here.
  scenes += line;
  // The raw string is interrupted where the scene names and language codes go in. The rest is
  // fixed text: a changed option, default or limit has to be changed here by hand.
  return R"(Usage: plumwick [options]

Plumwick Art, a children's art app: coloring book, neon glow, fireworks,
color by number and a memory game.

  --headless              run without a window (software renderer, no sound device)
  --window WxH            window or off-screen size in pixels (default: headless
                          540x960; a window fits the screen and keeps its last size)
  --fullscreen            start in full screen
  --data-dir DIR          keep settings and paintings in DIR
                          (default $XDG_DATA_HOME/plumwick or ~/.local/share/plumwick)
  --fresh-data            empty the --data-dir folder first (for tests); refuses a
                          folder that holds anything but the app's own files
  --assets DIR            read the built content from DIR
  --scene NAME            start on the scene NAME instead of the splash, one of
                          )" + scenes + R"(
  --select KIND:ID        choose picture ID of the list KIND (full, empty or glow), or the
                          color-by-number level ID (level:fish opens its game screen)
                          before the first scene loads, e.g. --select full:2 --scene Coloring
  --fixed-dt SECONDS      advance every frame by exactly this step, without sleeping
  --seed N                seed every random choice
  --script FILE           run an app script (one command per line; see README)
  --screenshot FILE       save a PNG of the last frame when the run ends
  --quit-after SECONDS    end the run after this much app time
  --ads MODE              advertising: house (our own cards, the default), off (none),
                          sim (test ads that load at once) or sim-nofill (never fill)
  --lang CODE             show every text in this language: )" + LanguageCodes() + R"(
                          (default: the parents' choice, else the desktop's locale)
  --check-texts           log each text that overflows its box, or (with --lang qps)
                          that is shown without being translated (for tests)
  --log-level LEVEL       debug, info, warn or error (default info)
  --help                  show this text
  --version               print the version

Exit status: 0 on success, 1 when a script expectation fails, 2 for bad options,
a bad script or no display.
)";
}

}  // namespace Plumwick
