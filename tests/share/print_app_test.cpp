// Printing as a parent meets it, in the running app with a fake `lp` on PATH: "Print" in the
// coloring book's share chooser sends one job with the picture once a grown-up passed the
// gate; a picture of the coloring book's lists prints its lines alone on a whole page (its
// printer button, or a long press); without `lp`, or with no printer, a toast with a
// crossed-out printer and a log line say why; a slow print service never holds the app.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "platform/RecordingLinkOpener.h"
#include "share/PrintPage.h"
#include "share/PrintTestSupport.h"
#include "share/ShareManager.h"
#include "support/AppHarness.h"
#include "support/GateAnswer.h"
#include "ui/GrownUpGate.h"
#include "ui/Toast.h"

using namespace Plumwick;
using namespace printtest;

namespace {

bool Shows(testsupport::AppHarness& app, const std::string& name) {
  engine::Object* object = app.Find(name);
  return object && object->activeInHierarchy();
}

// The coloring book on picture 2, its share chooser open.
std::unique_ptr<testsupport::AppHarness> ChooserOpen() {
  auto app = std::make_unique<testsupport::AppHarness>(testsupport::HarnessOptions{.scene = "Coloring", .selectKind = "full", .selectId = 2});
  app->Seconds(2);
  app->Click("Valide");
  app->Seconds(0.6f);
  app->Click("Share");
  app->Seconds(0.3f);
  return app;
}

void PassGate(testsupport::AppHarness& app) {
  app.Seconds(0.3f);
  ASSERT_TRUE(GrownUpGate::current()) << "printing waits for a grown-up";
  testsupport::AnswerGate(app);
}

// Frames until a toast shows (the job's outcome), a few seconds of wall time at most.
const Toast* AwaitToast(testsupport::AppHarness& app) {
  for (int i = 0; i < 500 && !Toast::current(); ++i) {
    app.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return Toast::current();
}

// A finger held a second on a visible object, then lifted; false when it is not shown.
bool LongPressOn(testsupport::AppHarness& app, const std::string& object) {
  const auto rect = app.RectOf(object);
  if (!rect) return false;
  app.Press(rect->center().x, rect->center().y);
  app.Seconds(1);
  app.Release(rect->center().x, rect->center().y);
  app.Seconds(0.5f);
  return true;
}

// Frames until lp has the job (the app hands the page over once it is written), then its
// arguments.
std::optional<std::vector<std::string>> AwaitJob(testsupport::AppHarness& app, const FakeLp& lp) {
  for (int i = 0; i < 500 && !lp.Ran(); ++i) {
    app.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return lp.Arguments();
}

bool ToastHasIcon() {
  engine::Object* toast = engine::Object::FindGlobal("Toast");
  return toast && toast->FindDescendant("Icon");
}

TEST(PrintApp, PrintInTheColoringBooksChooserSendsOneJobWithThePicture) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils (pdftoppm, pdfinfo) are not installed";
  FakeLp lp;
  auto app = ChooserOpen();
  ASSERT_TRUE(Shows(*app, "ShareChooser/PrintButton"));
  app->Click("ShareChooser/PrintButton");
  EXPECT_FALSE(lp.Ran()) << "nothing is printed before the grown-up gate";
  PassGate(*app);
  const auto arguments = AwaitJob(*app, lp);
  ASSERT_TRUE(arguments);
  ASSERT_EQ(arguments->size(), 7u);
  EXPECT_EQ(std::vector<std::string>(arguments->begin(), arguments->end() - 1),
            (std::vector<std::string>{"-t", "Plumwick Art", "-n", "1", "-o", "fit-to-page"}));
  const fs::path sent = arguments->back();
  EXPECT_TRUE(sent.is_absolute()) << sent;
  const Toast* toast = AwaitToast(*app);
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->message(), ShareManager::PrintedMessage);
  EXPECT_TRUE(ToastHasIcon());
  EXPECT_TRUE(app->LogContains("Printed: the page went to the printer"));
  EXPECT_FALSE(fs::exists(sent)) << "the page leaves the cache once lp has it";

  // The page shows the picture the parent shared, fitted and centred.
  ASSERT_TRUE(ShareManager::instance && ShareManager::instance->SharedTexture);
  const engine::Image& picture = ShareManager::instance->SharedTexture->image();
  const engine::Image page = Rendered(lp.page(), 72);
  ASSERT_FALSE(page.empty());
  EXPECT_LT(DifferenceFromPicture(page, picture), 24) << "the page shows the picture, the right way up";
}

TEST(PrintApp, APictureOfTheListsPrintsItsLinesAloneOnAWholePage) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils (pdftoppm, pdfinfo) are not installed";
  FakeLp lp;
  testsupport::AppHarness app({.scene = "New"});
  app.Seconds(2);
  app.Click("FullColoring");
  app.Seconds(1.5f);
  EXPECT_FALSE(Shows(app, "ScrollRectImage/Image 3/PrintButton")) << "a locked picture prints once unlocked";
  EXPECT_FALSE(Shows(app, "ScrollRectImage/Image 6/PrintButton")) << "a promotion prints nothing";
  app.Click("ScrollRectImage/Image 0/PrintButton");
  PassGate(app);
  ASSERT_TRUE(AwaitJob(app, lp));
  ASSERT_TRUE(AwaitToast(app));
  EXPECT_EQ(Toast::current()->message(), ShareManager::PrintedMessage);
  EXPECT_EQ(app.SceneName(), "New") << "the list stays";

  const engine::Image page = Rendered(lp.page(), 72);
  ASSERT_FALSE(page.empty());
  EXPECT_NE(PdfInfo(lp.page()).find("595.28 x 841.89 pts"), std::string::npos) << "a square picture: portrait";
  for (const engine::Color32 c : page.pixels())
    ASSERT_LT(std::max({std::abs(c.r - c.g), std::abs(c.g - c.b), std::abs(c.r - c.b)}), 16) << "black lines on white, no colour";
  // The lines reach across the page's printable width (the ground runs edge to edge)...
  const engine::RectInt area = PictureOnPage(page, 1024, 1024);
  const engine::RectInt ink = DarkBounds(page);
  EXPECT_GE(ink.width, area.width * 9 / 10);
  EXPECT_GE(ink.x, area.x - 2);
  EXPECT_LE(ink.xMax(), area.xMax() + 2);
  // ...and the blue sky is paper.
  const engine::Color32 sky = page.GetPixel(area.x + area.width / 2, area.y + area.height * 9 / 10);
  EXPECT_GT(sky.r, 240);

  // A long press on a picture asks the same, and does not open the picture.
  ASSERT_TRUE(LongPressOn(app, "ScrollRectImage/Image 1/playButton"));
  EXPECT_TRUE(GrownUpGate::current());
  EXPECT_EQ(app.SceneName(), "New");

  // A long press on a picture that prints nothing is its ordinary tap: a promotion opens its link.
  app.Key("Escape");
  app.Seconds(0.3f);
  RecordingLinkOpener links;
  LinkOpener::SetCurrent(&links);
  app.Drag(270, 700, 270, 500, 0.6f);
  app.Seconds(1.5f);
  const bool pressed = LongPressOn(app, "ScrollRectImage/Image 6/playButton");
  LinkOpener::SetCurrent(nullptr);
  ASSERT_TRUE(pressed);
  EXPECT_FALSE(GrownUpGate::current());
  EXPECT_EQ(links.opened.size(), 1u);
}

struct RefusalCase {
  const char* name;
  std::string lp;  // the fake's behaviour; empty: no lp on PATH
  std::string logged;
};

TEST(PrintApp, WithoutLpOrAPrinterAToastWithACrossedOutPrinterAndALogLineSayWhy) {
  const RefusalCase cases[] = {
      {"no lp", "", "Not printed: lp is not installed"},
      {"no printer", "echo 'lp: Error - No default destination.' >&2; exit 1",
       "Not printed: lp exited with status 1: lp: Error - No default destination."},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir nothing;
    std::unique_ptr<FakeLp> lp;
    std::unique_ptr<sharetest::ScopedEnv> path;
    if (c.lp.empty()) path = std::make_unique<sharetest::ScopedEnv>("PATH", nothing.str().c_str());
    else lp = std::make_unique<FakeLp>(c.lp);
    auto app = ChooserOpen();
    app->Click("ShareChooser/PrintButton");
    PassGate(*app);
    const Toast* toast = AwaitToast(*app);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message(), ShareManager::NotPrintedMessage);
    EXPECT_TRUE(ToastHasIcon()) << "a child who cannot read sees the crossed-out printer";
    EXPECT_TRUE(app->LogContains(c.logged));
    EXPECT_EQ(app->SceneName(), "Coloring");
  }
}

TEST(PrintApp, ASlowPrintServiceNeverHoldsTheApp) {
  FakeLp lp("touch \"$0.started\"; sleep 1");
  auto app = ChooserOpen();
  app->Click("ShareChooser/PrintButton");
  PassGate(*app);
  for (int i = 0; i < 500 && !fs::exists(lp.folder() / "lp.started"); ++i) {
    app->Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(fs::exists(lp.folder() / "lp.started"));
  EXPECT_FALSE(lp.Ran()) << "lp is still at work";
  EXPECT_FALSE(Toast::current());
  app->Click("CloseSharePanel");  // the app answers meanwhile
  app->Seconds(0.5f);
  EXPECT_FALSE(Shows(*app, "SharePanel"));
  ASSERT_TRUE(AwaitJob(*app, lp));
  ASSERT_TRUE(AwaitToast(*app));
  EXPECT_EQ(Toast::current()->message(), ShareManager::PrintedMessage);
}

}  // namespace
