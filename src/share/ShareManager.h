#pragma once
// Saves a finished picture to the device gallery, shares it through the share sheet or
// prints it. The paint mode, the glow canvas and the color-by-number game screen hand it a
// texture, the home menu's picture lists a picture to print, and get nothing back; what
// happened is told to the child's parent in a toast.
//
// Lifecycle (one per scene that saves, shares or prints; the scene builder may set the
// scene-data fields before Awake):
//   Awake   `instance` = this; a gallery, share plugin or printer the scene did not give is
//           this build's own (SharePlatform: on desktop the pictures folder, the in-app
//           chooser "Select sharing app" over the desktop targets and Print, and CUPS).
//   Start   SetContext: the bridge `obj` (on desktop its toasts show in the app).
//   Update  takes in the pages written and the outcomes of print jobs (Printer::Poll).
//
// Files: a gallery picture "My Art <hh-mm-ss_dd-MM-yy>" (12-hour clock, no day period) in
// the album "My Art"; one share file "<dd-MM-yyyy_HH:mm:ss>_My Shared Art.png" in the share
// folder (ShareFolder, a folder of its own in the cache), from which every share first
// deletes the older share files, and only files of that name: whatever else is put there is
// never touched. Every write is atomic. A save or share that fails is logged and told in a
// friendly toast; nothing is thrown.
//
// Printing: the share sheet's chooser offers "Print" (PrintButton) beside the share targets,
// behind the same grown-up gate. A print lays the picture (or, for a page to colour in, its
// lines alone) on a page of its own (PrintPage) and writes it to the print folder on a
// worker thread, then hands it to the printer (SharePlatform: the desktop's CUPS); both run
// while the app goes on, and Update takes their outcomes in: a toast with a printer icon, or
// with a crossed-out printer and a log line saying why ("Not printed: lp is not installed").
#include <ctime>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "common/Translate.h"
#include "engine/core/Ref.h"
#include "platform/DesktopNativeShare.h"

namespace engine {
class Image;
class Texture;
}

namespace Plumwick {

class MediaGallery;
class NativeShare;
class Printer;
class Shinecraft;
struct PrintOutcome;

class ShareManager : public engine::Component {
 public:
  static constexpr const char* Album = "My Art";
  static constexpr const char* ChooserTitle = N_("Select sharing app");
  static constexpr const char* SavedMessage = N_("Image Saved");
  static constexpr const char* NotSavedMessage = N_("Sorry, the picture could not be saved. Please try again.");
  static constexpr const char* NotSharedMessage = N_("Sorry, the picture could not be shared. Please try again.");
  static constexpr const char* PrintLabel = N_("Print");
  static constexpr const char* PrintedMessage = N_("Off to the printer!");
  static constexpr const char* NotPrintedMessage = N_("Sorry, no printer is ready.");
  static constexpr const char* PrintTitle = "Plumwick Art";  // the job's name in the print queue
  // The names ShareFileName gives, as a glob: the only files a share ever deletes.
  static constexpr const char* ShareFilePattern =
      "[0-9][0-9]-[0-9][0-9]-[0-9][0-9][0-9][0-9]_[0-9][0-9]:[0-9][0-9]:[0-9][0-9]_My Shared Art.png";

  static inline engine::Ref<ShareManager> instance;

  ShareManager();
  ~ShareManager() override;  // out of line: users need not see the bridge's class

  std::shared_ptr<engine::Texture> SharedTexture;  // the picture last saved or shared
  std::unique_ptr<Shinecraft> obj;                 // the bridge
  // Scene data.
  std::shared_ptr<MediaGallery> gallery;
  std::shared_ptr<NativeShare> nativeShare;
  std::shared_ptr<Printer> printer;
  std::function<std::tm()> localTime = LocalTimeNow;  // the clock the file names are read from

  // A new gallery picture, with the sound ScreenshotSaved and the toast "Image Saved". A
  // texture whose pixels cannot be read is saved through a readable copy (DeCompress).
  void SaveToGallery(std::shared_ptr<engine::Texture> texture2D);
  // Plays Click, writes the share file and opens the share sheet on it.
  void ShareYourArt(std::shared_ptr<engine::Texture> texture2D);
  // Plays Click and prints the picture on a page of its own.
  void PrintYourArt(std::shared_ptr<engine::Texture> texture2D);
  // Plays Click and prints the picture's lines alone on a page of their own, to colour in.
  void PrintOutline(engine::Image picture);

  // Makes the bridge (unless the scene gave one) and hands it its context.
  void SetContext();
  // The bridge's "addImageToGallery" for the file at path: 1 added, 0 not.
  int MSaveImage(const std::string& path);
  void ImageSaved();
  // The gallery plugin's save of the texture under fileName; false (with the reason) when
  // its pixels cannot be read or the gallery refuses it.
  bool SaveImage(const engine::Texture* texture, const std::string& fileName, std::string& error);
  // A readable copy of any texture (a render target read back); null when it cannot be made.
  static std::shared_ptr<engine::Texture> DeCompress(engine::Texture& source);
  // Writes the share file of SharedTexture and opens the share sheet on it.
  void Save_Temporarily();
  // Deletes the share files of earlier shares (ShareFilePattern) from the share folder, and
  // those earlier versions left at the top of the data folder.
  void Clear_SavedScreenShots();
  void OpenShareSheet(const std::string& screenShotPath);

  static std::string GalleryName(const std::tm& now);
  static std::string ShareFileName(const std::tm& now);
  // "<temporary cache>/share": the share files live apart from the child's paintings and
  // anything else in the data folder, so clearing them can reach nothing but them.
  static std::string ShareFolder();
  // "<temporary cache>/print": pages on their way to the printer, each removed once printed.
  static std::string PrintFolder();
  static std::tm LocalTimeNow();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Shinecraft& bridge();
  void TellParent(const char* message);
  // The share sheet's choices with Print added, shown in the app's chooser.
  void ShowChooser(const std::string& title, std::vector<ShareChoice> choices);
  void SendToPrinter(engine::Image picture, bool outline);
  void HandOver(const std::string& pagePath);
  static void Printed(const PrintOutcome& outcome, bool tell);

  // A page being laid out and written: the error, empty once written.
  struct PageInProgress {
    std::future<std::string> written;
    std::string path;
  };
  std::vector<PageInProgress> pages_;
  int pagesPrinted_ = 0;
};

}  // namespace Plumwick
