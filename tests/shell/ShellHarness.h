#pragma once
// Shared steps of the shell's scene tests: start the app (splash -> home), reach a list,
// read what a child sees (coin label, entries), and prepare stored state for a restart.
#include <memory>
#include <string>

#include "common/SetDisablePanel.h"
#include "engine/core/Object.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "shell/SetImage.h"
#include "support/AppHarness.h"

namespace shelltest {

// Starts the app on the splash in a folder (fresh when empty) and waits for the home menu
// to take input.
inline std::unique_ptr<testsupport::AppHarness> StartHome(const std::string& dataDir = "", int width = 540,
                                                          int height = 960) {
  testsupport::HarnessOptions options;
  options.dataDir = dataDir;
  options.width = width;
  options.height = height;
  auto app = std::make_unique<testsupport::AppHarness>(options);
  app->Seconds(1.5f);
  return app;
}

inline std::string TextOf(testsupport::AppHarness& app, const std::string& path) {
  engine::Object* o = app.Find(path);
  auto* text = o ? o->GetComponent<engine::ui::Text>() : nullptr;
  return text ? text->text() : "<no text at " + path + ">";
}

inline Plumwick::SetImage* Entry(testsupport::AppHarness& app, const std::string& list, int id) {
  engine::Object* o = app.Find(list + "/Image " + std::to_string(id));
  return o ? o->GetComponent<Plumwick::SetImage>() : nullptr;
}

inline bool ActiveInHierarchy(testsupport::AppHarness& app, const std::string& path) {
  engine::Object* o = app.Find(path);
  return o && o->activeInHierarchy();
}

// Writes settings into a data folder before a run starts there (a store that already went
// through its first-run reset).
template <class Fill>
void PrepareStore(const std::string& dataDir, Fill fill) {
  engine::Settings::Open(dataDir);
  engine::Settings::SetInt("NewUpdate", 0);
  fill();
  engine::Settings::Close();
}

inline bool CurtainBlocks() {
  return Plumwick::SetDisablePanel::instance && Plumwick::SetDisablePanel::instance->isBlocking();
}

}  // namespace shelltest
