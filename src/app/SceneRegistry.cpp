#include "app/SceneRegistry.h"

#include <functional>
#include <memory>

#include "colorbynumber/library/ColorByNumberScene.h"
#include "common/ImageManager.h"
#include "common/SetDisablePanel.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "fireworks/FireworksScene.h"
#include "glow/GlowScene.h"
#include "glow/NeonScene.h"
#include "paint/ColoringScene.h"
#include "pairs/MemoryGameScene.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/LinkOpener.h"
#include "shell/HomeScene.h"
#include "shell/SplashScene.h"
#include "ui/RunLongObjects.h"
#include "ui/Theme.h"

namespace Plumwick {
namespace {

// Every scene starts with the run-long objects in place, so a scene opened directly from the
// command line has its curtain and sound manager like one reached from the home menu.
engine::SceneBuilder WithRunLongObjects(std::function<void(engine::Scene&)> build) {
  return [build = std::move(build)](engine::Scene& scene) {
    EnsureRunLongObjects();
    build(scene);
  };
}

// The desktop opener may open the privacy page the app ships, besides web and store links.
void InstallLinkOpener() {
  static std::unique_ptr<DesktopLinkOpener> opener;
  auto fresh = std::make_unique<DesktopLinkOpener>(LinkPolicy({engine::Resources::PathOf("privacy/privacy.html")}));
  LinkOpener::SetCurrent(fresh.get());
  opener = std::move(fresh);
}

}  // namespace

void RegisterScenes() {
  ImageManager::RegisterCatalogPrefab();
  InstallLinkOpener();
  engine::SceneManager::Register("Splash", WithRunLongObjects(BuildSplashScene));
  engine::SceneManager::Register("New", WithRunLongObjects(BuildHomeScene));
  engine::SceneManager::Register("Coloring", WithRunLongObjects(BuildColoringScene));
  engine::SceneManager::Register("Glow", WithRunLongObjects(BuildGlowScene));
  engine::SceneManager::Register("Neon", WithRunLongObjects(BuildNeonScene));
  engine::SceneManager::Register("FireWorks", WithRunLongObjects(BuildFireworksScene));
  engine::SceneManager::Register("ColorByNumber", WithRunLongObjects(PictureColoring::BuildColorByNumberScene));
  engine::SceneManager::Register("MemoryGame", WithRunLongObjects(TwoOfAKindGame::BuildMemoryGameScene));
}

// For --select KIND:ID: the catalog is made here (the splash is skipped), then the handover
// gets the picture as if the child had chosen it from that list.
bool SelectPicture(const std::string& kind, int id) {
  EnsureRunLongObjects();
  if (!ImageManager::instance) engine::Object::Instantiate(engine::Resources::LoadPrefab(ImageManager::ResourceName));
  SetDisablePanel* panel = SetDisablePanel::instance.get();
  ImageManager* catalog = ImageManager::instance.get();
  if (!panel || !catalog) return false;
  panel->SelectedImageID = id;
  if (kind == "glow") {
    panel->typeOfImage = TypeOfImage::Glow;
    const auto* glow = catalog->GlowImage(id);
    panel->SelectedImage = glow ? glow->GlowImage.texture() : nullptr;
  } else {
    const bool full = kind == "full";
    panel->typeOfImage = full ? TypeOfImage::Full : TypeOfImage::Empty;
    panel->ImageType = kind;
    const auto* picture = full ? catalog->FullImage(id) : catalog->EmptyImage(id);
    panel->SelectedImage = picture ? picture->OriginImage.texture() : nullptr;
  }
  return panel->SelectedImage != nullptr;
}

}  // namespace Plumwick
