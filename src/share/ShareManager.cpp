/*
 * Takes a finished picture down one of three paths: into the gallery, out through the share sheet,
 * or onto a printed page. Saving and sharing do their work inside the call, while printing queues
 * an entry in pages_ that a worker writes and Update later passes to the printer. SharedTexture
 * ties the paths together, as the chooser's Print choice prints whatever it holds when picked.
 * Awake has to settle the gallery before SetContext builds the bridge with it. Failures travel as
 * an error text for the log, while the parent sees a general toast.
 */
#include "share/ShareManager.h"

#include <chrono>

#include "common/SoundManager.h"
#include "common/Translate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "platform/MediaGallery.h"
#include "platform/NativeShare.h"
#include "platform/Printer.h"
#include "platform/SharePlatform.h"
#include "platform/Shinecraft.h"
#include "share/PrintPage.h"
#include "share/ShareChooser.h"
#include "ui/Toast.h"

namespace Plumwick {
namespace {

void PlaySfx(SoundManager::Sound sound) {
  SoundManager::Play(sound);
}

std::string Format(const std::tm& time, const char* format) {
  char text[64];
  const size_t length = std::strftime(text, sizeof text, format, &time);
  return {text, length};
}

// A texture's CPU pixels. None (with the reason) for a render target, whose pixels live on
// the GPU, or a texture whose CPU copy was not kept.
const engine::Image* PicturePixels(const engine::Texture* texture, std::string& error) {
  // The pointer is borrowed from the texture, so it is good only while that texture lives.
  const engine::Image* image = texture && !texture->isRenderTarget() ? &texture->image() : nullptr;
  if (!image || image->empty() || image->width() != texture->width() || image->height() != texture->height()) {
    error = "the picture's pixels cannot be read";
    return nullptr;
  }
  return image;
}

// The PNG of a texture's CPU pixels; none (with the reason) when they cannot be read.
std::vector<uint8_t> EncodePicture(const engine::Texture* texture, std::string& error) {
  const engine::Image* image = PicturePixels(texture, error);
  if (!image) return {};
  std::vector<uint8_t> png = engine::EncodePng(*image);
  if (png.empty()) error = "the picture cannot be encoded";
  return png;
}

}  // namespace

ShareManager::ShareManager() = default;
ShareManager::~ShareManager() = default;

void ShareManager::Awake() {
  instance = this;
  if (!gallery) gallery = SharePlatform::Gallery();
  if (!nativeShare) {
    // The share plugin is held by shared_ptr and can outlive this component, so its callback keeps
    // a Ref and tests it instead of capturing this.
    engine::Ref<ShareManager> self(this);
    nativeShare = SharePlatform::Share([self](const std::string& title, std::vector<ShareChoice> choices) {
      if (self) self->ShowChooser(title, std::move(choices));
    });
  }
  if (!printer) printer = SharePlatform::DefaultPrinter();
}

void ShareManager::Start() { SetContext(); }

// Pages and jobs finish while the app goes on: frames keep coming until they have.
void ShareManager::Update() {
  // A finished page is erased and the next one slides into index i, so i moves on only past pages
  // still being written. The zero wait merely asks, and a slow page does not hold up those behind
  // it.
  for (size_t i = 0; i < pages_.size();) {
    if (pages_[i].written.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++i;
      continue;
    }
    const std::string error = pages_[i].written.get();
    const std::string path = std::move(pages_[i].path);
    pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(i));
    if (error.empty()) HandOver(path);
    else Printed({false, error}, true);
  }
  const bool jobsOut = printer && printer->Poll();
  if ((jobsOut || !pages_.empty()) && engine::Engine::Exists()) engine::Engine::Current().RequestFrameIn(0.05f);
}

std::tm ShareManager::LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string ShareManager::GalleryName(const std::tm& now) {
  return "My Art " + Format(now, "%I-%M-%S_%d-%m-%y");
}

std::string ShareManager::ShareFileName(const std::tm& now) {
  // Has to keep matching ShareFilePattern, or Clear_SavedScreenShots would no longer find the
  // files of earlier shares.
  return Format(now, "%d-%m-%Y_%H:%M:%S") + "_My Shared Art.png";
}

std::string ShareManager::ShareFolder() { return engine::AppPaths::temporaryCachePath() + "/share"; }

std::string ShareManager::PrintFolder() { return engine::AppPaths::temporaryCachePath() + "/print"; }

void ShareManager::SetContext() {
  if (!obj) {
    auto showToast = [](const std::string& message, float seconds) { Toast::Show(message, seconds); };
    obj = SharePlatform::Bridge(showToast, gallery);
  }
  obj->setContext();
}

Shinecraft& ShareManager::bridge() {
  // Covers a call that comes before Start has made the bridge.
  if (!obj) SetContext();
  return *obj;
}

int ShareManager::MSaveImage(const std::string& path) { return bridge().addImageToGallery(path); }

void ShareManager::ImageSaved() { bridge().callToast(_(SavedMessage), Shinecraft::LENGTH_SHORT); }

// message is a text marked with N_ and is translated here, so callers pass it untranslated.
void ShareManager::TellParent(const char* message) { bridge().callToast(_(message), Shinecraft::LENGTH_LONG); }

void ShareManager::SaveToGallery(std::shared_ptr<engine::Texture> texture2D) {
  const std::string name = GalleryName(localTime());
  SharedTexture = std::move(texture2D);
  std::string error;
  bool saved = SaveImage(SharedTexture.get(), name, error);
  // Any failure of the first try leads here, a refusal by the gallery included, not just
  // unreadable pixels. When no copy can be made, the first error stands. A null texture skips the
  // retry.
  if (!saved && SharedTexture) {
    if (auto copy = DeCompress(*SharedTexture)) {
      SharedTexture = std::move(copy);
      saved = SaveImage(SharedTexture.get(), name, error);
    }
  }
  if (!saved) {
    engine::Log::Warn("Gallery save failed: " + error);
    TellParent(NotSavedMessage);
    return;
  }
  PlaySfx(SoundManager::Sound::ScreenshotSaved);
  ImageSaved();
}

bool ShareManager::SaveImage(const engine::Texture* texture, const std::string& fileName, std::string& error) {
  const std::vector<uint8_t> png = EncodePicture(texture, error);
  if (png.empty()) return false;
  if (!gallery) {
    error = "there is no gallery";
    return false;
  }
  const auto path = gallery->SaveImage(png, Album, fileName, &error);
  if (path) engine::Log::Info("Saved to the gallery: " + *path);
  return path.has_value();
}

std::shared_ptr<engine::Texture> ShareManager::DeCompress(engine::Texture& source) {
  auto copy = std::make_shared<engine::Texture>(source.width(), source.height());
  if (!engine::Graphics::CopyTexture(source, *copy)) return nullptr;
  return copy;
}

void ShareManager::ShareYourArt(std::shared_ptr<engine::Texture> texture2D) {
  PlaySfx(SoundManager::Sound::Click);
  SharedTexture = std::move(texture2D);
  Save_Temporarily();
}

void ShareManager::Save_Temporarily() {
  // Comes before the write, since the new file's name matches the pattern too.
  Clear_SavedScreenShots();
  const std::string folder = ShareFolder();
  const std::string path = folder + "/" + ShareFileName(localTime());
  std::string error;
  const std::vector<uint8_t> png = EncodePicture(SharedTexture.get(), error);
  // From here the text in error is the status: a failed encoding skips both the folder and the
  // write, and keeps its own reason.
  if (!png.empty() && !engine::Files::CreateDirectory(folder)) error = "cannot create " + folder;
  if (error.empty()) engine::Files::WriteAllBytes(path, png, &error);
  if (!error.empty()) {
    engine::Log::Warn("Share file not written: " + error);
    TellParent(NotSharedMessage);
    return;
  }
  // The write is complete when it returns (atomic), so the sheet opens at once.
  OpenShareSheet(path);
}

void ShareManager::Clear_SavedScreenShots() {
  // The pattern alone keeps other files in the data folder from being deleted, so loosening it
  // would reach them too.
  for (const std::string& folder : {ShareFolder(), engine::AppPaths::persistentDataPath()})
    for (const std::string& name : engine::Files::List(folder, ShareFilePattern)) engine::Files::Delete(folder + "/" + name);
}

void ShareManager::ShowChooser(const std::string& title, std::vector<ShareChoice> choices) {
  engine::Ref<ShareManager> self(this);
  // Printing tells the parent how it went itself.
  choices.push_back({PrintLabel, [self] {
                       // SharedTexture is read when Print is picked, not when the chooser opens.
                       // Returning true keeps the chooser from showing its own toast about no
                       // program taking the picture.
                       if (self) self->PrintYourArt(self->SharedTexture);
                       return true;
                     }, "PrintButton", "printer"});
  ShareChooser::Show(title, std::move(choices));
}

void ShareManager::PrintYourArt(std::shared_ptr<engine::Texture> texture2D) {
  PlaySfx(SoundManager::Sound::Click);
  SharedTexture = std::move(texture2D);
  std::string error;
  const engine::Image* pixels = PicturePixels(SharedTexture.get(), error);
  if (!pixels && SharedTexture) {
    if (auto copy = DeCompress(*SharedTexture)) {
      SharedTexture = std::move(copy);
      pixels = PicturePixels(SharedTexture.get(), error);
    }
  }
  if (!pixels) {
    Printed({false, error}, true);
    return;
  }
  SendToPrinter(*pixels, false);
}

void ShareManager::PrintOutline(engine::Image picture) {
  PlaySfx(SoundManager::Sound::Click);
  SendToPrinter(std::move(picture), true);
}

// The page takes a few frames' work to lay out: a worker does it, with its own copy of the
// picture, and Update hands the file to the printer.
void ShareManager::SendToPrinter(engine::Image picture, bool outline) {
  if (!printer) {
    Printed({false, "there is no printer"}, true);
    return;
  }
  const std::string folder = PrintFolder();
  // The counter keeps two prints within the same second apart: the first file ends in _page_1.pdf,
  // the next in _page_2.pdf.
  std::string path = folder + "/" + Format(localTime(), "%Y-%m-%d_%H-%M-%S") + "_page_" +
                     std::to_string(++pagesPrinted_) + ".pdf";
  // Captures values and not this, so the worker shares no state with the component and needs no
  // lock.
  auto write = [picture = std::move(picture), outline, folder, path]() -> std::string {
    const std::vector<uint8_t> pdf = PrintPage::Pdf(outline ? PrintPage::Outline(picture) : picture);
    if (pdf.empty()) return "the page cannot be laid out";
    if (!engine::Files::CreateDirectory(folder)) return "cannot create " + folder;
    std::string error;
    // An empty string means success to Update, so a failed write that gives no reason is given one
    // here.
    if (!engine::Files::WriteAllBytes(path, pdf, &error) && error.empty()) error = "cannot write " + path;
    return error;
  };
  // launch::async matters: a deferred task would never report ready to the zero wait in Update.
  // Destroying such a future waits for its worker, so removing the component with a page under way
  // blocks until the worker is done, and that page is not handed over.
  pages_.push_back({std::async(std::launch::async, std::move(write)), std::move(path)});
  if (engine::Engine::Exists()) engine::Engine::Current().RequestFrameIn(0.05f);
}

void ShareManager::HandOver(const std::string& pagePath) {
  engine::Log::Info("Printing " + pagePath);
  engine::Ref<ShareManager> self(this);
  // SendToPrinter turns prints away when there is no printer, so printer has to stay set while
  // pages are in progress. Printed is static, so an outcome can still be logged after the
  // component is gone; self is tested when the outcome arrives.
  printer->Print(pagePath, PrintTitle, [self](const PrintOutcome& outcome) { Printed(outcome, static_cast<bool>(self)); });
}

// Logged whatever screen shows by then; told only on the screen that printed.
void ShareManager::Printed(const PrintOutcome& outcome, bool tell) {
  if (outcome.sent) engine::Log::Info("Printed: the page went to the printer");
  else engine::Log::Warn("Not printed: " + outcome.reason);
  // Goes to Toast directly: callToast takes no icon, and a static method has no bridge to call.
  if (tell)
    Toast::Show(_(outcome.sent ? PrintedMessage : NotPrintedMessage), Toast::LongSeconds,
                outcome.sent ? "printer" : "no_printer");
}

void ShareManager::OpenShareSheet(const std::string& screenShotPath) {
  if (nativeShare) nativeShare->Share(screenShotPath, ChooserTitle);
  else engine::Log::Warn("No handler for sharing " + screenShotPath);
}

}  // namespace Plumwick
