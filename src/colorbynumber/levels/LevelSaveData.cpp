#include "colorbynumber/levels/LevelSaveData.h"

#include <charconv>
#include <string>

#include "colorbynumber/framework/JsonReader.h"
#include "colorbynumber/framework/TextList.h"

namespace Plumwick::PictureColoring {

nlohmann::ordered_json LevelSaveData::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["colored_regions"] = TextList::Join(coloredRegions, [](int32_t id) { return std::to_string(id); });
  json["is_completed"] = isCompleted;
  return json;
}

void LevelSaveData::FromJson(const nlohmann::json& json) {
  const std::string text = JsonReader::Text(json, "colored_regions");
  for (std::string_view part : TextList::Split(text)) {
    int32_t id = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
    if (error == std::errc() && end == part.data() + part.size() && !part.empty()) coloredRegions.Add(id);
  }
  isCompleted = JsonReader::Bool(json, "is_completed");
}

}  // namespace Plumwick::PictureColoring
