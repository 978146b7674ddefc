#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace Plumwick {
namespace {

bool ToFloat(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return !s.empty() && end && *end == '\0';
}

bool ToInt(const std::string& s, long& out) {
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

using Setter = std::function<std::string(AppOptions&, const std::string&)>;  // "" = ok

const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> options = {
      {"--window", [](AppOptions& o, const std::string& v) -> std::string {
         size_t x = v.find('x');
         long w = 0, h = 0;
         if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) || w < 64 || h < 64 ||
             w > 16384 || h > 16384)
           return "--window wants WIDTHxHEIGHT, e.g. 1080x1920";
         o.width = static_cast<int>(w);
         o.height = static_cast<int>(h);
         return "";
       }},
      {"--data-dir", [](AppOptions& o, const std::string& v) { o.dataDir = v; return std::string(); }},
      {"--assets", [](AppOptions& o, const std::string& v) { o.assetsDir = v; return std::string(); }},
      {"--scene", [](AppOptions& o, const std::string& v) { o.scene = v; return std::string(); }},
      {"--script", [](AppOptions& o, const std::string& v) { o.script = v; return std::string(); }},
      {"--screenshot", [](AppOptions& o, const std::string& v) { o.screenshot = v; return std::string(); }},
      {"--select", [](AppOptions& o, const std::string& v) -> std::string {
         size_t colon = v.find(':');
         long id = -1;
         std::string kind = v.substr(0, colon);
         if (kind == "level" && colon != std::string::npos && colon + 1 < v.size()) {
           o.selectKind = kind;
           o.selectLevel = v.substr(colon + 1);
           return "";
         }
         if (colon == std::string::npos || (kind != "full" && kind != "empty" && kind != "glow") ||
             !ToInt(v.substr(colon + 1), id) || id < 0 || id > 100000)
           return "--select wants KIND:ID with KIND full, empty, glow or level, e.g. full:2 or level:fish";
         o.selectKind = kind;
         o.selectId = static_cast<int>(id);
         return "";
       }},
      {"--fixed-dt", [](AppOptions& o, const std::string& v) -> std::string {
         float dt = 0;
         if (!ToFloat(v, dt) || dt <= 0 || dt > 1) return "--fixed-dt wants seconds per frame, e.g. 0.02";
         o.fixedDt = dt;
         return "";
       }},
      {"--seed", [](AppOptions& o, const std::string& v) -> std::string {
         long seed = 0;
         if (!ToInt(v, seed) || seed < 0 || seed > 0xffffffffL) return "--seed wants a whole number";
         o.seed = static_cast<unsigned>(seed);
         return "";
       }},
      {"--quit-after", [](AppOptions& o, const std::string& v) -> std::string {
         float s = 0;
         if (!ToFloat(v, s) || s < 0) return "--quit-after wants seconds";
         o.quitAfter = s;
         return "";
       }},
      {"--ads", [](AppOptions& o, const std::string& v) -> std::string {
         if (v != "off" && v != "sim" && v != "sim-nofill") return "--ads wants off, sim or sim-nofill";
         o.ads = v;
         return "";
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
    auto it = ValueOptions().find(arg);
    if (it == ValueOptions().end()) return fail("unknown option '" + arg + "' (see --help)");
    if (i + 1 >= args.size()) return fail(arg + " needs a value (see --help)");
    if (std::string why = it->second(result.options, args[++i]); !why.empty()) return fail(why);
  }
  if (result.options.freshData && result.options.dataDir.empty())
    return fail("--fresh-data needs --data-dir, so that it never empties your own data folder");
  return result;
}

std::string UsageText() {
  return R"(Usage: plumwick [options]

Plumwick Art, a children's art app: coloring book, neon glow, fireworks,
color by number and a memory game.

  --headless              run without a window (software renderer, no sound device)
  --window WxH            window or off-screen size in pixels (default 540x960)
  --fullscreen            start in full screen
  --data-dir DIR          keep settings and paintings in DIR
                          (default $XDG_DATA_HOME/plumwick or ~/.local/share/plumwick)
  --fresh-data            empty the --data-dir folder first (for tests)
  --assets DIR            read the built content from DIR
  --scene NAME            start on the scene NAME instead of the splash
  --select KIND:ID        choose picture ID of the list KIND (full, empty or glow), or the
                          color-by-number level ID (level:fish opens its game screen)
                          before the first scene loads, e.g. --select full:2 --scene Coloring
  --fixed-dt SECONDS      advance every frame by exactly this step, without sleeping
  --seed N                seed every random choice
  --script FILE           run an app script (one command per line; see README)
  --screenshot FILE       save a PNG of the last frame when the run ends
  --quit-after SECONDS    end the run after this much app time
  --ads off|sim|sim-nofill  advertising: none, simulated, or simulated with no fill
  --log-level LEVEL       debug, info, warn or error (default info)
  --help                  show this text
  --version               print the version

Exit status: 0 on success, 1 when a script expectation fails, 2 for bad options,
a bad script or no display.
)";
}

}  // namespace Plumwick
