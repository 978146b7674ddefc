#pragma once
// An object whose state the SaveManager writes as one JSON file named after SaveId.
// An ISaveable registered with the SaveManager must unregister before it is destroyed.
#include <string>

#include <nlohmann/json.hpp>

namespace Plumwick {

class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual std::string SaveId() const = 0;
  virtual bool ShouldSave() const = 0;
  virtual void SetShouldSave(bool value) = 0;
  // The state as a document; objects keep their key order in the file.
  virtual nlohmann::ordered_json Save() = 0;
};

}  // namespace Plumwick
