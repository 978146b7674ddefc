/*
 * Reads a saved painting into a texture and writes the finished one back. The artwork path comes
 * from the picture handed over in `SetDisablePanel`, and saving goes through the same
 * `ShareTexture` that the preview shows, so each write to disk also renews the preview.
 */
#include "paint/PaintingSaver.h"

#include "common/CreationPath.h"
#include "common/SetDisablePanel.h"
#include "common/Translate.h"
#include "engine/core/Log.h"
#include "engine/io/TextureRequest.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "paint/ArtworkFile.h"
#include "paint/PaintLayer.h"
#include "ui/Toast.h"

namespace Plumwick {

std::optional<std::string> PaintingSaver::ArtworkPath() {
  const SetDisablePanel* handover = SetDisablePanel::instance.get();
  if (!handover) return std::nullopt;
  return ArtworkFile::PathFor(handover->ImageType, handover->SelectedImageID);
}

// A file that is there but cannot be read is kept aside and the canvas starts from the picture.
engine::Routine PaintingSaver::LoadSavedImage(std::string FilePath,
                                              std::function<void(std::shared_ptr<engine::Texture>)> action) {
  // `FilePath` is taken by value so that the coroutine still owns it after the wait, when the
  // error path needs it.
  const auto request = engine::TextureRequest::Get("file://" + FilePath);
  co_await request;
  if (request->succeeded() && request->texture()) {
    action(request->texture());
    co_return;
  }
  SetAsideUnreadableCreation(FilePath, request->error());
  // `action` is called on the failure path as well, so a caller waiting for it can go on with an
  // empty result.
  action(nullptr);
}

void PaintingSaver::FinishedPicture(const PaintLayer& layer) {
  ShareTexture = std::make_shared<engine::Texture>(layer.FinishedPicture());
  if (ShareRawimage) ShareRawimage->SetTexture(ShareTexture);
}

bool PaintingSaver::SaveArtwork(const PaintLayer& layer, const char* failureMessage) {
  const auto path = ArtworkPath();
  if (!path) {
    engine::Log::Warn("Coloring: the picture is not from a coloring catalog; its painting is not saved");
    // Having no artwork path counts as success, so no failure toast appears for a picture that has
    // nowhere to be saved.
    return true;
  }
  FinishedPicture(layer);
  std::string error;
  if (!ArtworkFile::Write(*path, ShareTexture->image(), error)) {
    engine::Log::Warn("Coloring: the painting could not be saved to " + *path + ": " + error);
    Toast::Show(_(failureMessage), Toast::LongSeconds);
    return false;
  }
  engine::Log::Info("File Saved : " + *path);
  return true;
}

}  // namespace Plumwick
