#pragma once
// A single-instance component whose state the SaveManager keeps (CRTP over T).
//
// Lifecycle: the subclass calls InitSave() from its Awake once its own fields are set up:
// it registers, then receives LoadSaveData(exists, saveData) with its saved document, or with
// exists false. A document that LoadSaveData finds misshapen (it answers false) is kept aside
// before anything can overwrite it, as an unreadable one is. On destruction it is saved one last time through Unregister (when the save
// manager is still there). Subclasses that override OnDestroy call this one.
#include <nlohmann/json.hpp>

#include "colorbynumber/framework/ISaveable.h"
#include "colorbynumber/framework/SaveManager.h"
#include "colorbynumber/framework/SingletonComponent.h"

namespace Plumwick {

template <class T>
class SaveableManager : public SingletonComponent<T>, public ISaveable {
 public:
  bool ShouldSave() const final { return true; }
  void SetShouldSave(bool) final {}
  // Takes what is sound; false when the document is not of the shape Save writes.
  virtual bool LoadSaveData(bool exists, const nlohmann::json& saveData) = 0;

 protected:
  void InitSave() {
    std::optional<nlohmann::json> saveData;
    if (SaveManager* manager = SaveManager::Instance()) {
      manager->Register(this);
      saveData = manager->LoadSave(this);
    }
    const bool sound = LoadSaveData(saveData.has_value(), saveData ? *saveData : nlohmann::json::object());
    if (saveData && !sound) SaveManager::Instance()->KeepAside(this->SaveId(), "is not of the shape this app writes");
  }
  void OnDestroy() override {
    SingletonComponent<T>::OnDestroy();
    if (SaveManager::Exists()) SaveManager::Instance()->Unregister(this);
  }
};

}  // namespace Plumwick
