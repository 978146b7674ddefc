/*
 * Turns a level's progress into a small JSON record and back, skipping damaged region ids one by
 * one so that the rest of the progress survives.
 */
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

bool LevelSaveData::FromJson(const nlohmann::json& json) {
  JsonReader read;
  const std::string text = read.Text(json, "colored_regions");
  if (!text.empty())
    for (std::string_view part : TextList::Split(text)) {
      int32_t id = 0;
      const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
      // The whole part has to be a number: "12x" yields 12 but stops at the x, and "-3" parses but
      // is negative, so both are skipped and noted.
      if (error == std::errc() && end == part.data() + part.size() && !part.empty() && id >= 0)
        coloredRegions.Add(id);
      else
        read.NoteMisshapen();
    }
  isCompleted = read.Bool(json, "is_completed");
  return !read.misshapen();
}

}  // namespace Plumwick::PictureColoring
