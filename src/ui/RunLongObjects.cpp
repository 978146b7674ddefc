/*
 * Creates the curtain and the sound manager on demand. Each is tested through its own instance
 * pointer, so calling again is harmless and a missing one is made without remaking the other.
 */
#include "ui/RunLongObjects.h"

#include "common/SetDisablePanel.h"
#include "common/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

void MakeHandover() {
  engine::Object* root = UiFactory::Canvas("SetDisablePanel", CurtainSortingOrder, false);
  // The curtain starts fully transparent, so making it does not cover the scene that is starting.
  auto* curtain = UiFactory::Image(root, "m_Image", Place::Fill(), nullptr, engine::Color::clear());
  auto* panel = root->AddComponent<SetDisablePanel>();
  panel->m_Image = curtain;
  panel->Speed = 0.35f;
}

void MakeSoundManager() {
  auto* sound = engine::Object::Create("SoundManager")->AddComponent<SoundManager>();
  sound->LoadClips(engine::Resources::PathOf("sounds"));
}

}  // namespace

void EnsureRunLongObjects() {
  engine::Engine::ConstructionScope scope;
  if (!SetDisablePanel::instance) MakeHandover();
  if (!SoundManager::instance) MakeSoundManager();
}

}  // namespace Plumwick
