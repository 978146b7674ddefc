// The desktop share sheet and bridge: each target hands the file to its tool as separate
// arguments (no shell reads the name), a missing tool is logged and the in-app chooser says
// so, the chooser sends through the target picked, and toasts show in the app for an Android toast's time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/DesktopNativeShare.h"
#include "platform/DesktopShinecraft.h"
#include "platform/RecordingMediaGallery.h"
#include "share/ShareChooser.h"
#include "support/GateAnswer.h"
#include "ui/GrownUpGate.h"
#include "share/ShareTestSupport.h"
#include "ui/Toast.h"
#include "support/TestPaths.h"

using namespace Plumwick;
using namespace sharetest;

namespace {

// A folder of fake xdg-email and xdg-open first on PATH (before the system's tools, so a
// shell reading a name could run them), each writing the arguments it got, one per line, to
// "<tool>.args" beside itself.
class FakeTools {
 public:
  // The folder member is built before the PATH member, so bin() can already be read here. The
  // system folders stay on PATH because the scripts themselves call mv.
  FakeTools() : path_("PATH", (bin() + ":/usr/bin:/bin").c_str()) {
    for (const char* tool : {"xdg-email", "xdg-open"}) {
      const fs::path script = dir_.path() / tool;
      // The arguments go to a ".part" file that is then renamed in the same folder, so a test
      // waiting for "<tool>.args" never reads a half-written list. Quoting "$@" and "$a" keeps an
      // argument with spaces on one line: "--attach" and "/a/My Art.png" give two lines, not
      // three.
      WriteFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.part\"\n"
                        "mv \"$0.args.part\" \"$0.args\"\n");
      // A lookup on PATH passes over a file without the execute bit, and the system's own tool
      // could then be found instead.
      fs::permissions(script, fs::perms::owner_all);
    }
  }
  std::string bin() const { return dir_.str(); }
  // Waits up to about five seconds for the tool to be run; nullopt means it never was, while an
  // empty list means it ran without arguments.
  std::optional<std::vector<std::string>> ArgumentsOf(const std::string& tool) const {
    const auto text = AwaitFile(dir_.path() / (tool + ".args"));
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Looks once and does not wait, so false only says that the tool has not finished writing its
  // arguments so far.
  bool Ran(const std::string& tool) const { return fs::exists(dir_.path() / (tool + ".args")); }

 private:
  // Order matters: members go in reverse, so PATH is put back before the folder it names is
  // removed.
  testsupport::TempDir dir_;
  ScopedEnv path_;
};

TEST(DesktopShareTargetsTest, EachTargetHandsTheFileOverAsSeparateArguments) {
  const auto targets = DesktopNativeShare::Targets("/home/kid/.local/share/plumwick/04-03-2025_13:05:09_My Shared Art.png");
  ASSERT_EQ(targets.size(), 3u);
  const std::string file = "/home/kid/.local/share/plumwick/04-03-2025_13:05:09_My Shared Art.png";
  EXPECT_EQ(targets[0].command, (std::vector<std::string>{"xdg-email", "--attach", file}));
  EXPECT_EQ(targets[1].command, (std::vector<std::string>{"xdg-open", file}));
  // The third target gets the folder holding the file, not the file, so the picture's name is
  // absent from its command.
  EXPECT_EQ(targets[2].command, (std::vector<std::string>{"xdg-open", "/home/kid/.local/share/plumwick"}));
}

TEST(DesktopShareTargetsTest, NoCharacterOfTheFileNameIsReadAsACommand) {
  FakeTools tools;
  testsupport::TempDir data;
  // Only the name matters, so no such file is created. It mixes both kinds of quotes, a space,
  // ";", "&" and two forms of command substitution, each of which a shell would act on.
  const std::string file = (data.path() / "it's \"my\" $(touch PWNED); `touch PWNED` art & more.png").string();
  const auto targets = DesktopNativeShare::Targets(file);
  ASSERT_TRUE(DesktopNativeShare::Send(targets[0]));
  EXPECT_EQ(tools.ArgumentsOf("xdg-email"), (std::vector<std::string>{"--attach", file}));
  ASSERT_TRUE(DesktopNativeShare::Send(targets[1]));
  EXPECT_EQ(tools.ArgumentsOf("xdg-open"), (std::vector<std::string>{file}));
  // A shell's touch would leave its file in the working directory it ran in, so the test's own
  // directory is checked as well as the picture's.
  EXPECT_FALSE(fs::exists("PWNED"));
  EXPECT_FALSE(fs::exists(data.path() / "PWNED"));
}

TEST(DesktopShareTargetsTest, AMissingToolIsLoggedAndNothingElseHappens) {
  testsupport::TempDir empty;
  // PATH holds nothing but an empty folder, so an xdg-email installed on the machine cannot be
  // found either.
  ScopedEnv path("PATH", empty.str().c_str());
  LogLines log;
  EXPECT_FALSE(DesktopNativeShare::Send(DesktopNativeShare::Targets("/tmp/picture.png")[0]));
  EXPECT_TRUE(log.Contains("No handler for Send by e-mail (xdg-email)"));
}

// Searches afresh on each call, since every Share opens a new chooser; null when no chooser is
// open or it has no such descendant.
engine::Object* Child(const char* path) {
  engine::Object* chooser = engine::Object::FindGlobal("ShareChooser");
  return chooser ? chooser->FindDescendant(path) : nullptr;
}

TEST(ShareChooserTest, TheChooserSendsTheFileThroughTheTargetPickedAsAnAbsolutePathOnceAGrownUpSaysSo) {
  engine::Engine engine;
  FakeTools tools;
  DesktopNativeShare share(ShareChooser::Show);
  // A relative path with a ".." in it: the tool must receive the working directory followed by
  // "pictures/share.png", with "data/.." folded away.
  share.Share("data/../pictures/share.png", "Select sharing app");
  ASSERT_TRUE(ShareChooser::current());
  engine::Object* title = Child("Title");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->GetComponent<engine::ui::Text>()->text(), "Select sharing app");
  for (const char* name : {"Send by e-mail", "Open in the picture viewer", "Show in its folder", "Cancel"})
    EXPECT_TRUE(Child(name) && Child(name)->GetComponent<engine::ui::Button>()) << name;

  Child("Open in the picture viewer")->GetComponent<engine::ui::Button>()->onClick.Invoke();
  // The chooser is looked for one frame after the click, when the object it closed has gone.
  Frames(engine, 1);
  EXPECT_FALSE(engine::Object::FindGlobal("ShareChooser")) << "picking closes the chooser";
  EXPECT_FALSE(tools.Ran("xdg-open")) << "nothing leaves the app before the grown-up gate";
  testsupport::AnswerGate();
  Frames(engine, 1);
  EXPECT_FALSE(GrownUpGate::current());
  EXPECT_EQ(tools.ArgumentsOf("xdg-open"), (std::vector<std::string>{(fs::current_path() / "pictures/share.png").string()}));

  share.Share("/tmp/share.png", "Select sharing app");
  Child("Cancel")->GetComponent<engine::ui::Button>()->onClick.Invoke();
  Frames(engine, 1);
  EXPECT_FALSE(engine::Object::FindGlobal("ShareChooser"));
  // Asked of xdg-email because xdg-open's record from the first half of the test is still in the
  // folder.
  EXPECT_FALSE(tools.Ran("xdg-email"));
}

// The parent answered the gate for a program this desktop lacks: a toast says so, rather
// than nothing at all. The print choice, which tells how it went itself, adds none.
TEST(ShareChooserTest, AChoiceNoProgramTakesSaysSoOnceAGrownUpHasAnswered) {
  engine::Engine engine;
  testsupport::TempDir empty;
  ScopedEnv path("PATH", empty.str().c_str());
  DesktopNativeShare share(ShareChooser::Show);
  for (const char* name : {"Send by e-mail", "Open in the picture viewer", "Show in its folder"}) {
    share.Share("/tmp/share.png", "Select sharing app");
    ASSERT_TRUE(Child(name)) << name;
    Child(name)->GetComponent<engine::ui::Button>()->onClick.Invoke();
    Frames(engine, 1);
    EXPECT_FALSE(Toast::current()) << "nothing is tried before the gate: " << name;
    testsupport::AnswerGate();
    Frames(engine, 1);
    ASSERT_TRUE(Toast::current()) << name;
    EXPECT_EQ(Toast::current()->message(), "Sorry, no program here can take the picture.") << name;
    // The toast must be gone before the next round, which expects none to show until its own gate
    // is answered.
    engine::Object::Destroy(Toast::current()->gameObject());
    Frames(engine, 1);
  }
}

TEST(DesktopShinecraftTest, ToastsShowInTheAppForAnAndroidToastsTime) {
  engine::Engine engine;
  auto gallery = std::make_shared<RecordingMediaGallery>();
  DesktopShinecraft bridge([](const std::string& m, float s) { Toast::Show(m, s); }, gallery);
  bridge.callToast("Image Saved", Shinecraft::LENGTH_SHORT);
  ASSERT_TRUE(Toast::current());
  engine::Object* message = engine::Object::FindGlobal("Toast")->FindDescendant("Message");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->GetComponent<engine::ui::Text>()->text(), "Image Saved");
  Frames(engine, 95);  // 1.9 s
  EXPECT_TRUE(engine::Object::FindGlobal("Toast"));
  // 105 frames of 0.02 s make 2.1 s, just past the short toast's 2 s.
  Frames(engine, 10);
  EXPECT_FALSE(engine::Object::FindGlobal("Toast")) << "gone after 2 s";

  bridge.callToast("Sorry", Shinecraft::LENGTH_LONG);
  // Called with no frame in between, so the second toast has to replace one that has only just
  // been made; the frame after it lets the old object go before the count.
  bridge.callToast("Sorry, again", Shinecraft::LENGTH_LONG);
  Frames(engine, 1);
  EXPECT_EQ(engine::Object::FindObjectsOfType<Toast>().size(), 1u) << "a new toast replaces the one showing";
  EXPECT_EQ(Toast::current()->message(), "Sorry, again");
  EXPECT_FLOAT_EQ(Toast::current()->seconds(), 3.5f);
}

TEST(DesktopShinecraftTest, AddImageToGalleryCopiesTheFileIntoMyArt) {
  testsupport::TempDir data;
  // Plain text will do as content, because the test compares the bytes handed to the gallery and
  // never decodes them.
  WriteFile(data.path() / "04-03-2025_13:05:09_My Shared Art.png", "png bytes");
  auto gallery = std::make_shared<RecordingMediaGallery>();
  // No toast function is given, as this test never calls callToast.
  DesktopShinecraft bridge(nullptr, gallery);
  EXPECT_EQ(bridge.addImageToGallery((data.path() / "04-03-2025_13:05:09_My Shared Art.png").string()), 1);
  ASSERT_EQ(gallery->saved.size(), 1u);
  EXPECT_EQ(gallery->saved[0].album, "My Art");
  // The gallery gets the name without its folder and without ".png".
  EXPECT_EQ(gallery->saved[0].fileName, "04-03-2025_13:05:09_My Shared Art");
  EXPECT_EQ(std::string(gallery->saved[0].png.begin(), gallery->saved[0].png.end()), "png bytes");
  // Listens only from here on, so the line found below comes from the failing call and not from
  // the successful one above.
  LogLines log;
  EXPECT_EQ(bridge.addImageToGallery((data.path() / "missing.png").string()), 0);
  EXPECT_TRUE(log.Contains("addImageToGallery"));
}

}  // namespace
