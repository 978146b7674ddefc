#pragma once
// A single-instance component whose state the SaveManager keeps (CRTP over T).
//
// Lifecycle: the subclass calls InitSave() from its Awake once its own fields are set up:
// it registers, then receives LoadSaveData(exists, saveData) with its saved document, or with
// exists false. On destruction it is saved one last time through Unregister (when the save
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
  virtual void LoadSaveData(bool exists, const nlohmann::json& saveData) = 0;

 protected:
  void InitSave() {
    std::optional<nlohmann::json> saveData;
    if (SaveManager* manager = SaveManager::Instance()) {
      manager->Register(this);
      saveData = manager->LoadSave(this);
    }
    LoadSaveData(saveData.has_value(), saveData ? *saveData : nlohmann::json::object());
  }
  void OnDestroy() override {
    SingletonComponent<T>::OnDestroy();
    if (SaveManager::Exists()) SaveManager::Instance()->Unregister(this);
  }
};

}  // namespace Plumwick
