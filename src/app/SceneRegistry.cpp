#include "app/SceneRegistry.h"

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "colorbynumber/library/ColorByNumberScene.h"
#include "engine/io/Resources.h"
#include "paint/ColoringScene.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/LinkOpener.h"
#include "shell/HomeScene.h"
#include "shell/ImageManager.h"
#include "shell/ModeScenes.h"
#include "shell/RunLongObjects.h"
#include "shell/SetDisablePanel.h"
#include "ui/Theme.h"
#include "shell/SplashScene.h"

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

engine::SceneBuilder Minimal(ModeSceneLook look) {
  return WithRunLongObjects([look = std::move(look)](engine::Scene& scene) { BuildMinimalModeScene(scene, look); });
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
  engine::SceneManager::Register("Glow", Minimal({"Glow", "glow", Theme::Night, true}));
  engine::SceneManager::Register("Neon", Minimal({"Neon", "glow", Theme::Violet}));
  engine::SceneManager::Register("FireWorks", Minimal({"Fireworks", "fireworks", Theme::Sky}));
  engine::SceneManager::Register("ColorByNumber", WithRunLongObjects(PictureColoring::BuildColorByNumberScene));
  engine::SceneManager::Register("MemoryGame", Minimal({"Memory", "memory", Theme::Pink}));
}

// For --select KIND:ID: the catalog is made here (the splash is skipped), then the handover
// gets the picture as if the child had chosen it from that list.
void SelectPicture(const std::string& kind, int id) {
  EnsureRunLongObjects();
  if (!ImageManager::instance) engine::Object::Instantiate(engine::Resources::LoadPrefab(ImageManager::ResourceName));
  SetDisablePanel* panel = SetDisablePanel::instance.get();
  ImageManager* catalog = ImageManager::instance.get();
  if (!panel || !catalog) return;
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
  if (!panel->SelectedImage) engine::Log::Warn("--select " + kind + ":" + std::to_string(id) + ": no such picture");
}

}  // namespace Plumwick
