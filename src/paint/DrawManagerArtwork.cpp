// DrawManager: the finished picture, the share panel, the saved painting (read at set-up,
// written on Back and when the app is paused or quits) and the low-memory pause.
#include "ads/AdManager.h"
#include "common/CreationPath.h"
#include "common/SetDisablePanel.h"
#include "common/SoundManager.h"
#include "common/Translate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/io/TextureRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "paint/ArtworkFile.h"
#include "paint/CameraZoom.h"
#include "paint/DrawManager.h"
#include "share/ShareManager.h"
#include "ui/Toast.h"

namespace Plumwick {
namespace {

constexpr float kLowMemoryPause = 0.3f;


}  // namespace

std::optional<std::string> DrawManager::ArtworkPath() const {
  const SetDisablePanel* handover = SetDisablePanel::instance.get();
  if (!handover) return std::nullopt;
  return ArtworkFile::PathFor(handover->ImageType, handover->SelectedImageID);
}

// A file that is there but cannot be read is kept aside and the canvas starts from the picture.
engine::Routine DrawManager::LoadSavedImage(std::string FilePath,
                                            std::function<void(std::shared_ptr<engine::Texture>)> action) {
  const auto request = engine::TextureRequest::Get("file://" + FilePath);
  co_await request;
  if (request->succeeded() && request->texture()) {
    action(request->texture());
    co_return;
  }
  SetAsideUnreadableCreation(FilePath, request->error());
  action(nullptr);
}

void DrawManager::FinishedPicture() {
  engine::Image picture;
  _FinalMaterial.Blit(picture);
  ShareTexture = std::make_shared<engine::Texture>(std::move(picture));
  if (ShareRawimage) ShareRawimage->SetTexture(ShareTexture);
}

bool DrawManager::SaveArtwork(const char* failureMessage) {
  const auto path = ArtworkPath();
  if (!path) {
    engine::Log::Warn("Coloring: the picture is not from a coloring catalog; its painting is not saved");
    return true;
  }
  FinishedPicture();
  std::string error;
  if (!ArtworkFile::Write(*path, ShareTexture->image(), error)) {
    engine::Log::Warn("Coloring: the painting could not be saved to " + *path + ": " + error);
    Toast::Show(_(failureMessage), Toast::LongSeconds);
    return false;
  }
  engine::Log::Info("File Saved : " + *path);
  return true;
}

void DrawManager::Valide() {
  SoundManager::Play(SoundManager::Sound::ScreenShots);
  if (!setupDone_) return;
  FinishedPicture();
  if (SharePanel) SharePanel->SetActive(true);
}

void DrawManager::SaveToGallery() {
  if (ShareManager::instance) ShareManager::instance->SaveToGallery(ShareTexture);
}

void DrawManager::Share() {
  if (!ShareManager::instance) return;
  ShareManager::instance->ShareYourArt(ShareTexture);
  SoundManager::Play(SoundManager::Sound::ScreenshotShared);
}

void DrawManager::Back() {
  if (leaving_) return;
  StartRoutine(RenderYourArt());
}

// The store's way to coins: the painting is kept exactly as Back keeps it.
void DrawManager::EarnCoins() {
  if (leaving_) return;
  leaveFor_ = "MemoryGame";
  if (StorePopup) StorePopup->SetActive(false);
  StartRoutine(RenderYourArt());
}

engine::Routine DrawManager::RenderYourArt() {
  const bool saved = !setupDone_ || SaveArtwork(NotSavedOnBackMessage);
  if (!saved && !backFailed_) {
    backFailed_ = true;
    co_return;
  }
  leaving_ = true;
  Drawing = false;
  if (AdManager* ads = AdManager::instance.get()) {
    ads->bannerFreeScreen = nullptr;  // the menu has room for the banner
    ads->ShowInterstitial();
    ads->LoadBanner();
    ads->ShowBanner();
  }
  ResetCamera();
  if (saved) SoundManager::Play(SoundManager::Sound::SaveDraw);
  co_await engine::EndOfFrame{};
  const auto load = [scene = leaveFor_] { engine::SceneManager::LoadScene(scene); };
  if (SetDisablePanel::instance) SetDisablePanel::instance->FadeOut(load);
  else load();
}

// Zoom and pan are undone for the next scene, which shares nothing else with this camera.
void DrawManager::ResetCamera() {
  if (engine::Camera* camera = engine::Camera::main()) {
    camera->orthographicSize = restingSize_;
    camera->gameObject()->SetPosition(restingPosition_);
  }
  if (cameraZoom) cameraZoom->ResetZoom();
}

// A phone may end a paused app without another word: the painting is written now.
void DrawManager::OnApplicationPause(bool paused) {
  if (paused && setupDone_ && !leaving_) SaveArtwork(NotSavedMessage);
}

void DrawManager::OnApplicationQuit() {
  if (setupDone_ && !leaving_) SaveArtwork(NotSavedMessage);
}

void DrawManager::Application_lowMemory() {
  Drawing = false;
  // The runtime frees an asset as soon as nothing references it; dropped snapshots are gone
  // already, so there is nothing more to unload here.
  if (restart_) StopRoutine(restart_);
  restart_ = StartRoutine(RestartLater());
}

engine::Routine DrawManager::RestartLater() {
  co_await engine::Seconds{kLowMemoryPause};
  Restart();
}

void DrawManager::Restart() { Drawing = setupDone_ && !leaving_; }

}  // namespace Plumwick
