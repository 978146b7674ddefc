// Printing through a real print service: the test starts a CUPS scheduler of its own, with a
// private configuration in a temporary folder (no system service is assumed or touched), adds
// a queue whose printer writes PDF files, prints from the coloring book of the running app
// through the real `lp`, and reads the page that came out. Skipped only where no scheduler
// can be started here.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

#include "engine/render/Texture.h"
#include "share/PrintTestSupport.h"
#include "share/ShareManager.h"
#include "support/AppHarness.h"
#include "support/GateAnswer.h"
#include "support/Spawn.h"
#include "ui/Toast.h"

using namespace Plumwick;
using namespace printtest;

namespace {

// A printer that takes PDF and keeps what CUPS made of the job, after its own filters (page
// fitting, copies), as the file its device names.
constexpr const char* kPdfPrinter = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PLUMPDF.PPD"
*Manufacturer: "Plumwick"
*Product: "(PDF file)"
*ModelName: "Plumwick test PDF file"
*ShortNickName: "Plumwick test PDF file"
*NickName: "Plumwick test PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

std::string Program(const std::string& name) {
  std::string path = ProgramLauncher::Resolve(name);
  if (path.empty() && ProgramLauncher::Resolve("/usr/sbin/" + name) != "") path = "/usr/sbin/" + name;
  return path;
}

// cupsd in the foreground on a socket in its folder; stopped when this goes.
class PrivateCups {
 public:
  PrivateCups() {
    // The scheduler's filters run as another user: they must reach the folders.
    fs::permissions(root(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    for (const char* folder : {"spool", "cache", "state", "log", "ppd"}) fs::create_directories(root() / folder);
    for (const char* open : {"tmp", "out"}) {
      fs::create_directories(root() / open);
      fs::permissions(root() / open, fs::perms::all | fs::perms::sticky_bit);
    }
    const std::string r = root().string();
    sharetest::WriteFile(root() / "cupsd.conf", "Listen " + socket() +
                                                    "\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                                    "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                                                    "  </Limit>\n</Policy>\n");
    std::string files = "ServerRoot " + r + "\nRequestRoot " + r + "/spool\nTempDir " + r + "/tmp\nCacheDir " + r +
                        "/cache\nStateDir " + r + "/state\nErrorLog " + r + "/log/error_log\nAccessLog " + r +
                        "/log/access_log\nPageLog " + r + "/log/page_log\nPrintcap " + r + "/printcap\nFileDevice Yes\n";
    sharetest::WriteFile(root() / "cups-files.conf", files);
    sharetest::WriteFile(root() / "pdf.ppd", kPdfPrinter);
  }
  ~PrivateCups() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      testsupport::Wait(pid_);
    }
  }
  PrivateCups(const PrivateCups&) = delete;

  // Starts the scheduler and waits for its socket; false, with what it said, when it cannot.
  bool Start(const std::string& cupsd, std::string& why) {
    pid_ = testsupport::Spawn({cupsd, "-f", "-c", (root() / "cupsd.conf").string(), "-s", (root() / "cups-files.conf").string()});
    for (int i = 0; i < 500 && !fs::exists(socket()); ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (fs::exists(socket())) return true;
    why = "cupsd did not start: " + sharetest::ReadFile(root() / "log" / "error_log").value_or("(no log)");
    return false;
  }
  std::string socket() const { return (root() / "cups.sock").string(); }
  fs::path output() const { return root() / "out" / "page.pdf"; }
  fs::path ppd() const { return root() / "pdf.ppd"; }
  std::string log() const { return sharetest::ReadFile(root() / "log" / "error_log").value_or(""); }

 private:
  const fs::path& root() const { return dir_.path(); }
  testsupport::TempDir dir_;
  pid_t pid_ = 0;
};

TEST(CupsPrint, APageWithThePictureComesOutOfARealQueue) {
  const std::string cupsd = Program("cupsd"), lpadmin = Program("lpadmin");
  if (cupsd.empty() || lpadmin.empty() || Program("lp").empty() || !HavePoppler())
    GTEST_SKIP() << "CUPS (cupsd, lpadmin, lp) or poppler-utils are not installed";
  PrivateCups cups;
  std::string why;
  if (!cups.Start(cupsd, why)) GTEST_SKIP() << why;
  sharetest::ScopedEnv server("CUPS_SERVER", cups.socket().c_str());
  sharetest::ScopedEnv destination("PRINTER", nullptr), lpdest("LPDEST", nullptr);
  std::string said;
  ASSERT_EQ(ProgramLauncher::Run({lpadmin, "-p", "plumwick-test", "-E", "-v", "file://" + cups.output().string(), "-P",
                                  cups.ppd().string()},
                                 ProgramLauncher::RunLimit, nullptr, &said),
            0)
      << said;
  ASSERT_EQ(ProgramLauncher::Run({lpadmin, "-d", "plumwick-test"}, ProgramLauncher::RunLimit, nullptr, &said), 0) << said;

  testsupport::AppHarness app({.scene = "Coloring", .selectKind = "full", .selectId = 2});
  app.Seconds(2);
  app.Click("Valide");
  app.Seconds(0.6f);
  app.Click("Share");
  app.Seconds(0.3f);
  app.Click("ShareChooser/PrintButton");
  app.Seconds(0.3f);
  testsupport::AnswerGate(app);
  for (int i = 0; i < 500 && !Toast::current(); ++i) {
    app.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(Toast::current());
  ASSERT_EQ(Toast::current()->message(), ShareManager::PrintedMessage) << cups.log();

  // The scheduler prints in its own time: the page is whole once poppler reads it.
  std::string info;
  for (int i = 0; i < 300; ++i) {
    if (fs::exists(cups.output()) && (info = PdfInfo(cups.output())).find("Pages:") != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_NE(info.find("Pages:           1"), std::string::npos) << "pdfinfo: " << info << (fs::exists(cups.output()) ? "" : "(no page came out)") << cups.log();
  EXPECT_NE(info.find("A4"), std::string::npos) << info;
  ASSERT_TRUE(ShareManager::instance && ShareManager::instance->SharedTexture);
  const engine::Image page = Rendered(cups.output(), 72);
  ASSERT_FALSE(page.empty());
  EXPECT_LT(DifferenceFromPicture(page, ShareManager::instance->SharedTexture->image()), 24)
      << "the page shows the picture, fitted and centred";
}

}  // namespace
