// App script parsing: every command's shape, comments, and errors naming the line.
#include <gtest/gtest.h>

#include "engine/app/Script.h"

using engine::Script;

TEST(ScriptParse, ReadsCommandsCommentsAndFreeText) {
  std::string error;
  auto script = Script::Parse(
      "# a walk through the home menu\n"
      "wait 0.5\n"
      "\n"
      "tap 540 960   # the play button\n"
      "click ScrollRectImage/Image 3/playButton\n"
      "expect-log Fill New Area\n"
      "expect-pref SoundStatut True\n"
      "expect-file MyCreation/image_full_2.png absent\n"
      "expect-pixel 10 10 255 255 255\n"
      "drag 10 10 200 200 0.5\r\n"
      "expect-text ParentsPanel/Card/Title Für Eltern\n",
      error);
  // The script is dereferenced from here on, so a failed parse must end the test, with the
  // parser's own message as the reason.
  ASSERT_TRUE(script) << error;
  auto& c = script->commands();
  // The text has eleven lines, but the comment line and the blank one make no command. The exact
  // count also guards the indexing below.
  ASSERT_EQ(c.size(), 9u);
  EXPECT_EQ(c[0].verb, "wait");
  EXPECT_FLOAT_EQ(c[0].Number(0), 0.5f);
  EXPECT_EQ(c[1].line, 4);
  // The log text is one argument with its spaces kept, not three words.
  EXPECT_EQ(c[3].Text(0), "Fill New Area");
  EXPECT_EQ(c[4].Text(0), "SoundStatut");
  EXPECT_EQ(c[4].Text(1), "True");
  EXPECT_EQ(c[5].args.size(), 2u);
  EXPECT_EQ(c[6].args.size(), 5u) << "tolerance is optional";
  // This line ends in \r\n. A carriage return split off as a word of its own would make a sixth
  // argument.
  EXPECT_EQ(c[7].args.size(), 5u);
  EXPECT_EQ(c[8].Text(0), "ParentsPanel/Card/Title");
  // Only the first space divides the object from the wanted text; the later one belongs to the
  // text.
  EXPECT_EQ(c[8].Text(1), "Für Eltern");
}

// A name with spaces can only be told from what follows it by the arguments at the end of the
// line. However many words it has, it must come back as argument 0, with the numbers counted on
// from 1.
TEST(ScriptParse, ObjectNamesMayHoldSpaces) {
  std::string error;
  auto script = Script::Parse(
      "click Image 3\n"
      "tap-in ScrollRectImage/Image 3/playButton 0.5 0.25\n"
      "expect-object Glow line 2 inactive\n"
      "expect-pixel-in Image 3 0.5 0.5 255 255 255\n"
      "expect-pixel-in Canvas 0.5 1.0 255 255 255 8\n",
      error);
  ASSERT_TRUE(script) << error;
  auto& c = script->commands();
  EXPECT_EQ(c[0].Text(0), "Image 3");
  EXPECT_EQ(c[1].Text(0), "ScrollRectImage/Image 3/playButton");
  EXPECT_FLOAT_EQ(c[1].Number(2), 0.25f);
  EXPECT_EQ(c[2].Text(0), "Glow line 2");
  // The line could also be read as an object "Image" followed by six numbers, 3 0.5 0.5 255 255
  // 255, the last being the tolerance. That would make 0.5 a colour value, so the 3 has to stay in
  // the name.
  EXPECT_EQ(c[3].Text(0), "Image 3") << "without a tolerance the name keeps its number";
  // The name, two position numbers, three colour values and the tolerance of 8 make seven.
  EXPECT_EQ(c[4].args.size(), 7u);
}

TEST(ScriptParse, ErrorsNameTheLine) {
  struct Case { const char* text; const char* error; };
  const Case cases[] = {
      {"wait 1\nfly 2 3\n", "script:2: unknown command 'fly'"},
      {"tap 10\n", "script:1: tap: missing argument 2"},
      {"wait soon\n", "script:1: wait: bad argument 'soon' (wants a number from 0 to 1000000)"},
      {"\n\nexpect-object playButton visible\n", "script:3: expect-object: bad argument 'visible'"},
      {"touch 1.5 down 3 4\n", "script:1: touch: bad argument '1.5' (wants a whole number from 0 to 9)"},
      {"expect-log\n", "script:1: expect-log: missing text"},
      {"frames 2 3\n", "script:1: frames: too many arguments"},
      {"tap-in playButton 0.5\n", "script:1: tap-in: bad arguments"},
      {"click\n", "script:1: click: missing object"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Script::Parse(c.text, error)) << c.text;
    // The whole message is compared, so any change to the parser's wording or to a stated range
    // has to be made in these tables too.
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// Numbers that once ran a script past its own end at once (frames 1e30 overflowed, NaN
// passed every comparison) or never let it end: refused up front, naming what would do.
TEST(ScriptParse, NumbersOutsideTheirLimitsAreRefused) {
  // The limits belong to the argument, not to numbers in general: tap takes coordinates up to
  // 100000 either way, while tap-in takes only -10 to 10. In the last case -inf must be taken as
  // the tolerance and refused there, not pushed back into the object's name.
  struct Case { const char* text; const char* error; };
  const Case cases[] = {
      {"frames 1e30\n", "script:1: frames: bad argument '1e30' (wants a whole number from 0 to 1000000)"},
      {"frames nan\n", "script:1: frames: bad argument 'nan' (wants a whole number from 0 to 1000000)"},
      {"wait inf\n", "script:1: wait: bad argument 'inf' (wants a number from 0 to 1000000)"},
      {"wait -1\n", "script:1: wait: bad argument '-1' (wants a number from 0 to 1000000)"},
      {"tap nan 10\n", "script:1: tap: bad argument 'nan' (wants a number from -100000 to 100000)"},
      {"drag 0 0 10 10 1e9\n", "script:1: drag: bad argument '1e9' (wants a number from 0 to 1000000)"},
      {"expect-pixel 1 1 256 0 0\n", "script:1: expect-pixel: bad argument '256' (wants a whole number from 0 to 255)"},
      {"tap-in Canvas nan 0.5\n", "script:1: tap-in: bad argument 'nan' (wants a number from -10 to 10)"},
      {"expect-pixel-in Canvas 0.5 0.5 0 0 0 -inf\n",
       "script:1: expect-pixel-in: bad argument '-inf' (wants a whole number from 0 to 255)"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Script::Parse(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// A long line is refused at once with its length named; the longest allowed one, a name of
// many words, is read whole (bench/script_bench shows the time stays linear in its length).
TEST(ScriptParse, OverlongLinesAreRefusedAndLongNamesStillRead) {
  std::string error;
  // The valid first line does not save the script: one bad line fails the whole parse. The second
  // line holds over a million characters, and the message gives the limit without quoting any of
  // them.
  EXPECT_FALSE(Script::Parse("wait 1\nclick " + std::string(1 << 20, 'a') + "\n", error));
  EXPECT_EQ(error, "script:2: the line is longer than 4096 characters");

  // The 15 characters set aside are "tap-in " (7) and " 0.5 0.5" (8). The name starts at 1 and
  // grows by 2, so it stays odd and ends at exactly 4081, which is 2041 words; 4081 + 15 = 4096,
  // with the newline not counted.
  std::string name = "w";
  while (name.size() + 2 <= 4096 - 15) name += " w";  // the line is exactly 4096 long
  auto script = Script::Parse("tap-in " + name + " 0.5 0.5\n", error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->commands()[0].Text(0), name);
  EXPECT_FLOAT_EQ(script->commands()[0].Number(2), 0.5f);
}
