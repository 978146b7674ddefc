// The command-line contract: every option, and clear errors for bad ones.
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/CommandLine.h"

using namespace Plumwick;
using Action = CommandLineResult::Action;

// One long command line, so the options must also work side by side. Values with two parts are
// split: 1080x1920 into width and height, full:2 into the kind "full" and the id 2. Here
// --fresh-data is accepted because --data-dir is given too; alone it is an error.
TEST(CommandLine, ReadsEveryOption) {
  auto r = ParseCommandLine({"--headless", "--window", "1080x1920", "--data-dir", "/tmp/d", "--fresh-data",
                             "--assets", "a", "--scene", "Coloring", "--select", "full:2", "--fixed-dt", "0.02",
                             "--seed", "7", "--script", "s.script", "--screenshot", "out.png", "--quit-after", "3",
                             "--ads", "off", "--log-level", "debug", "--fullscreen", "--lang", "pt_BR.UTF-8",
                             "--check-texts"});
  // Stops the test when parsing fails, before the step, seed and quit time are dereferenced below.
  ASSERT_EQ(r.action, Action::Run) << r.message;
  const AppOptions& o = r.options;
  EXPECT_TRUE(o.headless && o.fullscreen && o.freshData);
  EXPECT_EQ(o.width, 1080);
  EXPECT_EQ(o.height, 1920);
  EXPECT_EQ(o.scene, "Coloring");
  EXPECT_EQ(o.selectKind, "full");
  EXPECT_EQ(o.selectId, 2);
  EXPECT_FLOAT_EQ(*o.fixedDt, 0.02f);
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_FLOAT_EQ(*o.quitAfter, 3.f);
  EXPECT_EQ(o.ads, "off");
  EXPECT_EQ(o.logLevel, "debug");
  // The encoding suffix is cut off, so a locale written as pt_BR.UTF-8 selects pt_BR.
  EXPECT_EQ(o.language, "pt_BR");
  EXPECT_TRUE(o.checkTexts);
}

// With no arguments the mode is house; a mode that is named is stored as typed.
TEST(CommandLine, AdvertisingIsOurOwnHouseNetworkUnlessChosen) {
  EXPECT_EQ(ParseCommandLine({}).options.ads, "house");
  for (const char* mode : {"house", "off", "sim", "sim-nofill"})
    EXPECT_EQ(ParseCommandLine({"--ads", mode}).options.ads, mode);
}

TEST(CommandLine, HelpAndVersion) {
  EXPECT_EQ(ParseCommandLine({"--help"}).action, Action::Help);
  EXPECT_EQ(ParseCommandLine({"--version"}).action, Action::Version);
  // The scene names are passed in from App, so a new scene is checked without touching this test,
  // while a new option has to be added to the list by hand.
  const std::string usage = UsageText(App::SceneNames());
  for (const char* option : {"--headless", "--window", "--data-dir", "--assets", "--scene", "--select",
                             "--fixed-dt", "--seed", "--script", "--screenshot", "--quit-after", "--ads",
                             "--log-level", "--fullscreen", "--version", "--lang", "--check-texts"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  for (const std::string& scene : App::SceneNames()) EXPECT_NE(usage.find(scene), std::string::npos) << scene;
  // Keeps the loop above from passing on an empty or shortened scene list.
  EXPECT_GE(App::SceneNames().size(), 8u);
}

// Messages are compared whole, so a change to a range, an example or the language list in the
// parser must be repeated here. The cases differ in how they fail: 1x1 is well formed but below
// 64, 720.5 is not whole, glow has no colon, and level: has a colon but no id.
TEST(CommandLine, BadOptionsAreClearErrors) {
  struct Case { std::vector<std::string> args; const char* message; };
  const Case cases[] = {
      {{"--fly"}, "unknown option '--fly' (see --help)"},
      {{"--scene"}, "--scene needs a value (see --help)"},
      {{"--window", "big"}, "--window wants WIDTHxHEIGHT, each a whole number from 64 to 16384, e.g. 1080x1920"},
      {{"--window", "1x1"}, "--window wants WIDTHxHEIGHT, each a whole number from 64 to 16384, e.g. 1080x1920"},
      {{"--window", "720.5x1280"}, "--window wants WIDTHxHEIGHT, each a whole number from 64 to 16384, e.g. 1080x1920"},
      {{"--select", "glow"}, "--select wants KIND:ID with KIND full, empty, glow or level, e.g. full:2 or level:fish"},
      {{"--select", "neon:1"}, "--select wants KIND:ID with KIND full, empty, glow or level, e.g. full:2 or level:fish"},
      {{"--select", "level:"}, "--select wants KIND:ID with KIND full, empty, glow or level, e.g. full:2 or level:fish"},
      {{"--fixed-dt", "-1"}, "--fixed-dt wants seconds per frame, a number from 0.0001 to 1, e.g. 0.02"},
      {{"--seed", "-3"}, "--seed wants a whole number from 0 to 4294967295"},
      {{"--quit-after", "-1"}, "--quit-after wants seconds, a number from 0 to 1000000"},
      {{"--ads", "always"}, "--ads wants house, off, sim or sim-nofill"},
      {{"--lang", "sv"}, "--lang wants one of en fr es de it pt_BR nl pl qps (qps: every text in brackets)"},
      {{"--fresh-data"}, "--fresh-data needs --data-dir, so that it never empties your own data folder"},
  };
  for (const Case& c : cases) {
    auto r = ParseCommandLine(c.args);
    EXPECT_EQ(r.action, Action::Error) << c.args[0];
    EXPECT_EQ(r.message, c.message);
  }
}

// Numbers that once slipped through the range checks and hung the run (not a number, an
// infinity, a step too small to ever reach the end) and text that only starts with digits.
TEST(CommandLine, NumbersThatCannotEndARunAreRefused) {
  // NaN compares false with both ends of a range, so a check for "too small or too large" lets it
  // pass. 1e999 is beyond a double and can turn into infinity. A step of 1e-30 is positive, yet
  // five seconds would take 5e30 frames. For the seed, 0x10 and 1e3 are refused because only plain
  // whole numbers count.
  const std::pair<const char*, const char*> refused[] = {
      {"--fixed-dt", "nan"}, {"--fixed-dt", "inf"}, {"--fixed-dt", "1e-30"}, {"--fixed-dt", "0"},
      {"--fixed-dt", "0.02s"}, {"--fixed-dt", ""}, {"--quit-after", "nan"}, {"--quit-after", "NaN"},
      {"--quit-after", "1e999"}, {"--quit-after", "-inf"}, {"--seed", "0x10"}, {"--seed", "1e3"},
      {"--window", "nanxnan"}, {"--window", "720x"}};
  for (const auto& [option, value] : refused)
    EXPECT_EQ(ParseCommandLine({option, value}).action, Action::Error) << option << " '" << value << "'";
  // The lower bounds themselves are allowed. Zero is fine for --quit-after, since such a run ends
  // at once, but refused for --fixed-dt, since time would never advance.
  EXPECT_EQ(ParseCommandLine({"--fixed-dt", "0.0001"}).action, Action::Run) << "the smallest step";
  EXPECT_EQ(ParseCommandLine({"--quit-after", "0"}).action, Action::Run);
}
